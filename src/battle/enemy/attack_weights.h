#pragma once

#include <array>

enum class AIStyle : int;

/// How likely the opponent is to pick each of its five attacks.
struct AttackWeights {
    float melee = 20, skill1 = 20, power1 = 20, power2 = 20, teleport = 20;

    /// The weights of an ordinary style, and of a raid boss's.
    static AttackWeights OfStyle(AIStyle style);
    static AttackWeights OfRaidStyle(AIStyle style);

    struct Costs {
        float skill1, power1, power2, teleport;
    };
    /// Moves the shares of what `ki` cannot pay to the rest. From afar, melee is then the last
    /// resort.
    AttackWeights Affordable(float ki, const Costs& costs, bool isNear) const;

    std::array<float, 5> InOrder() const { return {melee, skill1, power1, power2, teleport}; }
};
