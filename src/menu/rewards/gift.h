#pragma once

#include <string>

#include "data/enums.h"
#include "engine/base/color.h"

/// Something that a menu screen hands to the player, whichever table promised it.
struct Gift {
    enum class Kind { None, Coins, Gems, Souls, Keys, Hero };

    static Gift Coins(int amount) { return {Kind::Coins, amount}; }
    static Gift Gems(int amount) { return {Kind::Gems, amount}; }
    static Gift Souls(SoulsID tier, int amount) { return {Kind::Souls, amount, ToIndex(tier)}; }
    static Gift Keys(KeyType chest, int amount) { return {Kind::Keys, amount, ToIndex(chest)}; }
    /// `picture` is the slot of the hero pop-up's picture that presents the hero; without one the
    /// pop-up finds the hero's own picture.
    static Gift Hero(int row, int picture = -1) { return {Kind::Hero, 1, row, picture}; }

    /// Makes it the player's, without a word.
    void Add() const;
    /// Opens its pop-up, which changes nothing.
    void Show() const;
    void Pay() const {
        Add();
        Show();
    }

    /// Empty for a hero, who has a portrait instead.
    std::string Icon() const;
    /// Of the cell that it lies in.
    Color Backing() const;

    Kind kind = Kind::None;
    int amount = 0;
    /// The tier of souls, the chest of keys or the row of a hero.
    int index = 0;
    int picture = -1;
};

/// Each takes the price, or else says that the player is short of it and takes nothing.
[[nodiscard]] bool TrySpendCoins(int price);
[[nodiscard]] bool TrySpendGems(int price);
/// The same for the soul shop and the league's hero shop, which show the notice of too few gems.
[[nodiscard]] bool TrySpendShopGems(int price);
