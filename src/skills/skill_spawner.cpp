/*
 * Builds skill objects from templates filled in with their caster's signature. The signature joins
 * the caster's form, family and glow colour with the family's row of the signatures table, and
 * goes to the blueprint as named parameters. Free skills come from the pool at a position, while
 * carried ones are instantiated as children of an anchor or a glow.
 */
#include "skills/skill_spawner.h"

#include <array>

#include <fmt/format.h>

#include "battle/fighter/fighter_base.h"
#include "data/fighter_ids.h"
#include "data/tables/resource_asset.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/pool.h"

namespace {
/// What sets a family's powers apart: four pictures and a clip.
struct SignatureRow {
    Characters family{};
    std::string motif, emblem, strip, weapon, sound;
};
BOOST_DESCRIBE_STRUCT(SignatureRow, (), (family, motif, emblem, strip, weapon, sound))

const Table<SignatureRow> kSignatures{"signatures"};

// Template names in the order of `Carried`, whose value is the index here: a strike added or moved
// there must be added or moved here too.
constexpr std::array kCarried{"dash", "dive", "burst", "fist", "barrage", "slash", "thrust"};

// Channels are clamped to 0..1 first, so each fits two hex digits; alpha is dropped. Red 1, green
// 0.2 and blue 0 give "#FF3300".
std::string HexOf(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// A caster without a skeleton has no glow colour to read and gets cyan.
Blueprint::Parameters SignatureOf(Caster caster) {
    const Ref<Skeleton> look = caster.Self().skeletonRig;
    return SkillSpawner::Signature(caster.Form(), caster.Family(),
                                   look ? look->GlowColor() : Colors::kCyan);
}

// Names are relative to the skills folder: "carried/dash" loads "skills/carried/dash". The
// caller's `extra` follows the signature in the list.
Blueprint Load(Caster caster, std::string_view name, const Blueprint::Parameters& extra = {}) {
    Blueprint::Parameters parameters = SignatureOf(caster);
    parameters.insert(parameters.end(), extra.begin(), extra.end());
    return Blueprint::Load(fmt::format("skills/{}", name), parameters);
}
}  // namespace

Blueprint::Parameters SkillSpawner::Signature(CharacterID form, Characters family, Color glow) {
    const auto row = std::ranges::find(kSignatures.Value(), family, &SignatureRow::family);
    if (row == kSignatures->end()) {
        // A family without a row stops the spawn here, so a new family needs its row before it can
        // cast.
        throw std::out_of_range(fmt::format("{} has no signature", EnumName(family)));
    }
    return {{"?look", std::to_string(ToIndex(form))},
            {"?glow", HexOf(glow)},
            {"?motif", row->motif},
            {"?emblem", row->emblem},
            {"?strip", row->strip},
            {"?weapon", row->weapon},
            {"?sound", row->sound}};
}

void SkillSpawner::Prepare() {
    kSignatures.Load();
}

GameObject& SkillSpawner::Spawn(Caster caster, const TemplateList& list, int index, Vec2 position) {
    return Pool::Spawn(list.Get(index, SignatureOf(caster)), position);
}

GameObject& SkillSpawner::Spawn(Caster caster, std::string_view name, Vec2 position,
                                const Blueprint::Parameters& extra) {
    return Pool::Spawn(Load(caster, name, extra), position);
}

GameObject& SkillSpawner::Carry(Caster caster, Carried strike, AnchorRole anchor) {
    const std::string name = fmt::format("carried/{}", kCarried.at(static_cast<size_t>(strike)));
    return Load(caster, name).Instantiate(&caster.Anchor(anchor));
}

GameObject& SkillSpawner::CarryOnGlow(Caster caster, FighterEffect glow) {
    return Load(caster, "carried/glow").Instantiate(&caster.Self().Effect(glow));
}
