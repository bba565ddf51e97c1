#include "data/data_cache.h"
#include "engine/anim/portrait.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"

/// On a portrait: flicks through heroes' faces for as long as it is shown.
class AvatarReel : public Component {
    void OnEnable() override { StartSequence(Spin()); }

    Sequence Spin() {
        constexpr float kFaceSeconds = 0.16f;
        // The same few come round again, as each new face has to be rasterised.
        constexpr int kFaces = 8, kRowsApart = 17;
        Portrait& portrait = *GetComponent<Portrait>();
        const auto& heroes = DataCache::HeroTable();
        const int first = Random::Looks().Range(0, static_cast<int>(heroes.size()));
        for (int face = 0;; face = (face + 1) % kFaces) {
            portrait.SetLook(ToIndex(heroes[(first + face * kRowsApart) % heroes.size()].charId));
            portrait.Widget::Play("Next");
            co_await Seconds{kFaceSeconds};
        }
    }
};

REGISTER_COMPONENT(AvatarReel);
