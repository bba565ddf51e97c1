/*
 * Turns rows of looks.json into finished looks, each built when it is first asked for by name and
 * then kept. A lookup that misses resolves the row with all that it inherits, reads colours, build
 * and stance from it, and fills the slots with pieces coloured by the look's palette. The parsed
 * files and the finished looks live in one function-local store, so nothing is read before the
 * first call that needs it.
 */
#include "engine/anim/look.h"

#include "engine/anim/fighter_files.h"
#include "engine/assets/assets.h"
#include "engine/base/parse.h"

namespace {
using Json = nlohmann::ordered_json;

constexpr std::string_view kFile = "fighters/looks.json";

/// A slot's field in a row, which is also how the names of its pictures begin.
constexpr std::array<const char*, Look::SlotCount> kSlotNames = {
    "halo", "back",   "upper", "lower", "sleeve", "pad",   "glove", "weapon", "pants", "greave",
    "boot", "pelvis", "torso", "belt",  "collar", "crest", "head",  "eyes",   "hair"};

struct Wardrobe {
    Json rig = ReadFighterFile("rig.json");
    Json rows = ReadFighterFile("looks.json");
    StringMap<Look> assembled;
};

Wardrobe& TheWardrobe() {
    static Wardrobe wardrobe;
    return wardrobe;
}

/// The row of that name laid over the one that it is like, and so on down to the rig's plain look.
Json FullRow(const std::string& name) {
    const Wardrobe& wardrobe = TheWardrobe();
    const auto row = wardrobe.rows.find(name);
    if (row == wardrobe.rows.end()) throw AssetError(kFile, 0, "no look " + name);
    // Each like recurses, so a chain must end at a row without one; the rig's plain row then lies
    // under them all.
    Json full = row->contains("like") ? FullRow(row->at("like")) : wardrobe.rig.at("plain");
    // Values are replaced whole, key by key: a row that changes one colour must still give all
    // five.
    full.update(*row);
    return full;
}

// Slot and kind together name both the picture and its motion: eyes and shout give
// fighter/eyes_shout, and eyes_shout is looked up in the rig. Motion that the rig does not list is
// 0.
Piece MakePiece(const std::string& slot, const std::string& kind, const Palette& palette) {
    if (kind.empty()) return {};
    const Json& rig = TheWardrobe().rig;
    const std::string name = slot + "_" + kind;
    const std::string file = "fighter/" + name;
    return {.art = Art(file, palette),
            .silhouette = Art(file).Silhouette(),
            .sway = rig.at("sway").value(name, 0.f),
            .beat = rig.at("beat").value(name, 0.f),
            .spin = rig.at("spin").value(name, 0.f)};
}

Build ReadBuild(const Json& row) {
    return {.shoulderSpread = row.at("shoulderSpread"),
            .hipSpread = row.at("hipSpread"),
            .armLength = row.at("armLength"),
            .armWidth = row.at("armWidth"),
            .legWidth = row.at("legWidth"),
            .bootScale = row.at("bootScale"),
            .headScale = row.at("headScale"),
            .headOffset = {row.at("headOffset").at(0), row.at("headOffset").at(1)},
            .hunch = row.at("hunch"),
            .crouch = row.at("crouch"),
            .headInFront = row.at("headInFront")};
}

Look Assemble(const std::string& name) {
    const Json& rig = TheWardrobe().rig;
    const Json row = FullRow(name);
    const auto colors = Parse<std::vector<Color>>(row.at("colors").get<std::string>());
    if (!colors || colors->size() != 5) throw AssetError(kFile, 0, name + " needs five colours");

    Look look{.name = name,
              .main = (*colors)[0],
              .trim = (*colors)[1],
              .accent = (*colors)[2],
              .glow = (*colors)[3],
              .backdrop = (*colors)[4],
              .dark = row.at("dark"),
              .build = ReadBuild(rig.at("builds").at(row.at("build").get<std::string>())),
              .bulk = row.at("bulk"),
              .size = row.at("size"),
              .crestSize = row.at("crestSize"),
              .stance = Pose::Named(row.at("stance").get<std::string>())};
    look.palette = Palette::Fighter(look.main, look.trim, look.accent, look.glow);
    for (std::size_t slot = 0; slot < Look::SlotCount; ++slot) {
        // The index serves both arrays, so the names must keep the order of Look::Slot. The Face
        // slot reads the field eyes.
        const char* field = kSlotNames[slot];
        look.pieces[slot] = MakePiece(field, row.value(field, ""), look.palette);
    }
    // Only the faces listed as bare can change. The order of the three matters, because FaceFor
    // uses the value of Eyes less one as its index: value 1 finds shout.
    if (const Json& bare = rig.at("bareFaces"); std::ranges::count(bare, row.at("eyes")) > 0) {
        for (const char* face : {"shout", "hurt", "calm"}) {
            look.expressions.push_back(MakePiece("eyes", face, look.palette));
        }
    }
    return look;
}
}  // namespace

const Look& Look::Named(std::string_view name) {
    StringMap<Look>& assembled = TheWardrobe().assembled;
    if (const auto found = assembled.find(name); found != assembled.end()) return found->second;
    const std::string key(name);
    // Assembly runs before the insertion, so a look that throws leaves no entry behind. Performer
    // keeps the address of the result, so a stored entry must stay where it is.
    return assembled.emplace(key, Assemble(key)).first->second;
}

std::vector<std::string> Look::Names() {
    std::vector<std::string> names;
    for (const auto& row : TheWardrobe().rows.items()) names.push_back(row.key());
    return names;
}

const Piece& Look::FaceFor(Eyes eyes) const {
    if (eyes == Eyes::own || expressions.empty()) return pieces[Face];
    return expressions[static_cast<std::size_t>(eyes) - 1];
}
