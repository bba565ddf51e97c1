/*
 * Flies copies of one picture to the counter that bears the same icon. Launch finds the counter
 * and starts a sequence per piece, which scatters, waits its turn, flies, punches the counter and
 * destroys its picture.
 */
#include "menu/rewards/gift_flight.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "engine/scene/world.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(GiftFlight);

namespace {

// An amount of 5 sends 5 pieces, and 500 sends 12.
constexpr int kMostPieces = 12;
constexpr float kScatterSeconds = 0.45f;
constexpr float kFlightSeconds = 0.45f;
constexpr float kStagger = 0.045f;
constexpr float kLeastScatter = 130;
constexpr float kMostScatter = 260;

Image* FindCounter(const std::string& icon) {
    Image* topmost = nullptr;
    for (Image* image : World::Root().GetComponentsInChildren<Image>()) {
        const GameObject& object = image->Object();
        if (object.ActiveInHierarchy() && object.name == "counter" && image->Sprite() &&
            image->Sprite().Name() == icon) {
            // Each match replaces the one before, so the last in the traversal wins.
            topmost = image;
        }
    }
    return topmost;
}

}  // namespace

void GiftFlight::Bind(Binder& layout) {
    layout.Field("piece", piece);
}

void GiftFlight::Launch(const std::string& icon, int amount) {
    Image* counter = FindCounter(icon);
    if (!counter) return;
    for (int i = 0; i < std::min(amount, kMostPieces); ++i) {
        StartSequence(IEFly(icon, counter, static_cast<float>(i) * kStagger));
    }
}

// The icon is taken by value because the sequence outlives the call to Launch, and a reference
// could dangle after the first wait.
Sequence GiftFlight::IEFly(std::string icon, Ref<Widget> counter, float delay) {
    const Vec2 goal = counter->ScreenCentre() - GetComponent<Widget>()->ScreenCentre();
    const Ref<Image> image = piece.Instantiate<Image>(&Object());
    image->SetSprite(icon);

    RandomGenerator& dice = Random::Looks();
    const Vec2 away = Direction(dice.Range(0.f, 360.f));
    Tween::MoveLocal(image->Object(), away * dice.Range(kLeastScatter, kMostScatter),
                     kScatterSeconds);
    co_await Seconds{kScatterSeconds + delay};

    Tween::MoveLocal(image->Object(), goal, kFlightSeconds).SetEase(Ease::InQuad);
    co_await Seconds{kFlightSeconds};
    // The counter may have gone during the waits, so it is tested again; the piece is destroyed
    // either way.
    if (counter) counter->Play("punch");
    image->Object().Destroy();
}
