#pragma once

#include "engine/base/enum.h"

/// The side that a fighter, a slot or a skill object belongs to: the hero's or the opponent's.
NAMED_ENUM(TargetType, Player, Enemy);

constexpr TargetType Opposite(TargetType side) {
    return side == TargetType::Player ? TargetType::Enemy : TargetType::Player;
}

/// A value that may differ between the sides: `BySide<int>{7, 4}`, or just `7` for both.
template <class T>
struct BySide {
    constexpr BySide() = default;
    constexpr BySide(T both) : hero(both), opponent(both) {}
    constexpr BySide(T forHero, T forOpponent) : hero(forHero), opponent(forOpponent) {}

    constexpr const T& operator[](TargetType side) const {
        return side == TargetType::Player ? hero : opponent;
    }

    T hero{};
    T opponent{};
};
