#pragma once

#include <optional>

#include "engine/draw/draw_list.h"
#include "engine/draw/motion.h"

/// Lends colours, a sort order and a motion to all below it: `<effect glow="gold" order="10">`, or
/// `<Effect/>` on an object that is something else too. What it leaves unsaid comes from above, so
/// one on a fighter colours all that fighter's effects.
class Effect : public DrawGroup {
public:
    /// Sets the bright tone, and the deep one that suits it.
    void SetGlow(Color glow) { SetTones(DeepOf(glow), glow); }
    void SetTones(Color deepTone, Color brightTone);

    void Bind(Binder& layout) override;
    void OnEnable() override;
    void Enter(Surroundings& around) const override;

    Color tint;

private:
    std::optional<Color> deep, bright;
    std::optional<int> order;
    /// Seconds after which it removes its object; 0 is never.
    float lasts = 0;
    SpriteMotion motion;
    double shownAt = 0;
    std::uint32_t seed = 0;
};
