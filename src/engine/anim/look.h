#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/pose.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/draw/art.h"

/// One picture of the kit in a look's colours, and how it moves by itself.
struct Piece {
    explicit operator bool() const { return static_cast<bool>(art); }

    Art art;
    Art silhouette;
    /// How freely it trails and flutters: 0 is rigid, 1 is silk.
    float sway = 0;
    /// How far wings beat, as a share of their span.
    float beat = 0;
    /// Degrees a second.
    float spin = 0;
};

/// The proportions of a kind of body, from assets/fighters/rig.json.
struct Build {
    float shoulderSpread = 0;
    float hipSpread = 0;
    float armLength = 1;
    float armWidth = 1;
    float legWidth = 1;
    float bootScale = 1;
    float headScale = 1;
    /// The centre of the head, from the neck.
    Vec2 headOffset{};
    /// Degrees of stoop, and units of crouch, added to every pose.
    float hunch = 0;
    float crouch = 0;
    /// A head that juts forward hides the near shoulder.
    bool headInFront = false;
};

/// A fighter's appearance: a row of assets/fighters/looks.json, put together on first use.
struct Look {
    // clang-format off
    enum Slot : std::size_t {
        Halo, Back, Upper, Lower, Sleeve, Pad, Glove, Weapon, Pants, Greave, Boot,
        Pelvis, Torso, Belt, Collar, Crest, Head, Face, Hair, SlotCount
    };
    // clang-format on

    /// Throws if there is no such look or one of its pieces is missing.
    static const Look& Named(std::string_view name);
    /// The names of all looks, in the order of the file.
    static std::vector<std::string> Names();

    const Piece& operator[](Slot slot) const { return pieces[slot]; }
    /// The face for a pose. A mask, a visor or a beard stays as it is.
    const Piece& FaceFor(Eyes eyes) const;

    std::string name;
    Color main, trim, accent, glow;
    /// The lit colour behind its portrait.
    Color backdrop;
    /// Dark forms burn with a dark aura.
    bool dark = false;
    Palette palette;
    Build build;
    /// Widens the body.
    float bulk = 1;
    /// Scales the whole body about its soles.
    float size = 1;
    /// Scales the headgear's crest, which grows with rank.
    float crestSize = 1;
    Pose stance;
    std::array<Piece, SlotCount> pieces;
    std::vector<Piece> expressions;
};
