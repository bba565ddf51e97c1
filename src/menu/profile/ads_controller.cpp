#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/prefs.h"

/// On a like-page button in the menu: says whether its reward was taken, and then disables it.
class AdsController : public Component {
    void OnEnable() override {
        if (Scenes::Current() != "menu") return;
        const bool isLiked = PlayerPrefs::GetInt("liked") == 1;
        Button& button = *GetComponent<Button>();
        button.Label()->SetText(isLiked ? "Claimed" : "LIKE");
        button.interactable = !isLiked;
    }
};

REGISTER_COMPONENT(AdsController);
