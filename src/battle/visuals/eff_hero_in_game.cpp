/*
 * Turns a ki colour into a tint and puts it on every particle system found in the object's tree.
 */
#include "battle/visuals/eff_hero_in_game.h"

#include "engine/draw/particles.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(EffHeroInGame);

namespace {
Color ColorOf(TypeColorKI ki) {
    // Indexed by the value of `TypeColorKI`, so the order must follow that enum. A value beyond
    // the table gives a fully clear colour, which hides the particles' tint.
    constexpr std::array<std::uint32_t, 9> kColors{0x2579A1, 0x2EBC32, 0xFF3500, 0xBF1815, 0xB41C80,
                                                   0xE71210, 0x987575, 0xDBD116, 0x373039};
    const auto index = static_cast<size_t>(ki);
    return index < kColors.size() ? Color::Hex(kColors[index]) : Color{0, 0, 0, 0};
}
}  // namespace

void EffHeroInGame::SetColorEffect(TypeColorKI color) {
    Paint(ColorOf(color));
}

void EffHeroInGame::SetColorEffect(TypeColorKI color, bool isShield) {
    // Returns before the shield is considered, so black ki stays opaque even on a shield.
    if (color == TypeColorKI::Black) return Paint(ColorOf(TypeColorKI::Purple));
    Paint(ColorOf(color) * Color{1, 1, 1, isShield ? 0.5f : 1});
}

void EffHeroInGame::Paint(Color color) const {
    for (Particles* particles : Object().GetComponentsInChildren<Particles>()) {
        particles->tint = color;
    }
}
