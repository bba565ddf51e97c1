/*
 * Changes the surroundings that layers of an arena are drawn with. Arena::Enter puts in the sky's
 * tones and the current drama, and Parallax::Enter reads that drama for its tint and replaces the
 * transform with one from its own view.
 */
#include "engine/draw/arena.h"

#include "engine/scene/binder.h"

REGISTER_ELEMENT("arena", Arena);
REGISTER_ELEMENT("parallax", Parallax);

namespace {
constexpr float kDramaSeconds = 0.25f;
constexpr std::array kSkyTones{Tone::Top, Tone::Upper, Tone::Lower, Tone::Horizon};
constexpr float kClosestFieldOfView = 30;
}  // namespace

void Arena::Bind(Binder& layout) {
    layout.Value("sky", sky);
    if (sky.size() != kSkyTones.size()) layout.Fail("'sky' needs four colours");
}

float Arena::Drama() const {
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - changedAt);
    return Lerp(dramaAtChange, isDramatic ? 1.f : 0.f, elapsed / kDramaSeconds);
}

void Arena::SetDrama(bool on) {
    if (on == isDramatic) return;
    // Drama() reads all three fields, so its value must be kept before they change. Turned off
    // halfway, the ease back starts from about 0.5 and does not jump.
    dramaAtChange = Drama();
    changedAt = Time::UnscaledNow();
    isDramatic = on;
}

void Arena::Enter(Surroundings& around) const {
    // Pairs the colours with kSkyTones by position, hence the count asked for in Bind.
    for (std::size_t i = 0; i < sky.size(); ++i) around.tones[kSkyTones.at(i)] = sky[i];
    around.drama = Drama();
}

void Parallax::Bind(Binder& layout) {
    layout.Value("share", share);
    layout.Value("drama", dramaTint);
    layout.Value("order", order);
}

void Parallax::Enter(Surroundings& around) const {
    const float usual = Camera::HeightAt(Camera::kUsualFieldOfView);
    // A share of 0 gives the usual height, 1 the height itself. At 0.5, a view four times the
    // usual height counts as twice.
    const auto heightSeen = [&](float height) { return usual * std::pow(height / usual, share.x); };
    const View own{kRestingViewCentre + (around.view.centre - kRestingViewCentre) * share,
                   heightSeen(around.view.HeightIn(around.area)),
                   share == Vec2{} ? 0 : around.view.turn};
    around.transform = own.Onto(around.area) * Object().LocalTransform();
    around.detail = own.height / heightSeen(Camera::HeightAt(kClosestFieldOfView));
    around.tint = around.tint * Lerp(Colors::kWhite, dramaTint, around.drama);
    around.order = order;
}
