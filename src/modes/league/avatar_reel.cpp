#include "data/data_cache.h"
#include "engine/anim/portrait.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"

/// On a portrait: flicks through the heroes' faces for as long as it is shown.
class AvatarReel : public Component {
    void OnEnable() override { StartSequence(Spin()); }

    Sequence Spin() {
        constexpr float kFaceSeconds = 0.16f;
        Portrait& portrait = *GetComponent<Portrait>();
        const auto& heroes = DataCache::HeroTable();
        while (true) {
            const int row = Random::Looks().Range(0, static_cast<int>(heroes.size()));
            portrait.SetLook(ToIndex(heroes[row].charId));
            portrait.Widget::Play("Next");
            co_await Seconds{kFaceSeconds};
        }
    }
};

REGISTER_COMPONENT(AvatarReel);
