// The three lists of skill templates, and the families' signatures.
#include <map>
#include <numeric>

#include "battle/game_manager.h"
#include "data/fighter_ids.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/strings.h"
#include "playtest/content/content_check.h"
#include "skills/base_skill.h"
#include "skills/skill_spawner.h"

namespace {
/// The entries whose class the powers rely on. Any other may be of any class.
struct Demand {
    std::string_view className;
    // Positions in the template list, counted from 0.
    std::vector<int> entries;
};

// The key is the place in the list, so inserting a template in the middle shifts those after it
// and breaks these demands. New ones belong at the end, together with a higher count in
// `CheckTemplates`.
const std::vector<Demand> kFirstPowers{
    {"SkillKameGoku", {0, 1, 3, 5, 7, 8, 14, 15, 18, 22, 23, 42, 46}},
    {"SkillPower1Jiren", {4, 50}},
    {"UltimateGoku", {6, 10}},
    {"SkillPower1Kefla", {11}},
    {"SkillPower1SpiderMan", {19}},
    {"SkillPower1_Thor", {20, 43}},
    {"SkillsMovement", {13, 17, 27, 29, 44, 48, 49, 54, 55, 58}},
    {"BatmanLightning", {21}},
    {"GreatSkillThanos69", {24}},
    {"UltimatePlasmaIronMan", {26}},
    {"SkillSword", {40}},
    {"SkillsPowerSnake", {57}},
    {"IronManCallRobot", {30}},
    {"SkillSword2ThorBonus", {31, 32, 33, 34, 35, 36, 47}},
    {"DragonSkillShot", {37, 38}},
    {"Skeleton", {39, 45, 51, 53, 56}},
};

const std::vector<Demand> kSecondPowers{
    {"UltimateGoku", {0, 3, 5, 8, 16, 20, 22, 24, 39, 48, 50, 55}},
    {"UltimateVegeta", {1, 51}},
    {"UltimateJiren", {4, 6}},
    {"SkillSword", {7, 13, 14, 49, 53, 61}},
    {"SkillKameGoku", {11, 15, 44}},
    {"DragonSkillShot", {9, 42}},
    {"SkillsMovement", {10, 21, 32, 38, 40, 43, 45, 46, 47, 62, 64, 66}},
    {"SkillSword2ThorBonus", {25, 36, 52, 54, 57}},
    {"UltimateSpider", {27}},
    {"SkillsRotation", {28}},
    {"XoayBua", {56}},
    {"FindAndKillEnemy", {29}},
    {"UltimateHulk", {31}},
    {"UltimateRedSkull", {58}},
    {"UltimateThanos68", {34, 41, 60, 65}},
    {"UltimateThanos69", {35}},
    {"IronManCallRobot", {37}},
};

// Makes a hidden copy of the template and looks through its components by class name. One match is
// enough, so the object may carry others as well.
void RequireClass(const TemplateList& list, int entry, std::string_view className) {
    const GameObject& object = list[entry].InstantiateHidden();
    const auto isIt = [&](const auto& component) { return component->ClassName() == className; };
    Require(std::ranges::any_of(object.Components(), isIt), "entry {} must be a {}", entry,
            className);
    // For any class but `Skeleton` the first half is true and the search is skipped. A skeleton
    // must also have a `BaseSkill` on itself or somewhere below.
    Require(className != "Skeleton" || object.GetComponentInChildren<BaseSkill>(),
            "the copy {} carries no skill object", entry);
}

void CheckList(std::string_view name, const TemplateList& list, int count,
               const std::vector<Demand>& demands) {
    Report::context = fmt::format("skills/{}", name);
    // Comes before the loops because they index up to `count`.
    Require(list.Count() == count, "it needs {} templates, not {}", count, list.Count());
    // The result is dropped on purpose: the lookup itself is the test, and it reaches the entries
    // that no demand names.
    for (int entry = 0; entry < count; ++entry) list[entry];
    for (const auto& [className, entries] : demands) {
        for (const int entry : entries) RequireClass(list, entry, className);
    }
    Report::Add("skills", count);
}

void CheckTemplates() {
    // A quick shot is never fired, and only a mover starts by itself.
    Demand quickShots{"SkillsMovement", std::vector<int>(45)};
    std::iota(quickShots.entries.begin(), quickShots.entries.end(), 0);
    CheckList("quick", GameManager::arrPrefabSkill1, 45, {quickShots});
    CheckList("power1", GameManager::arrPrefabSkillPower1, 59, kFirstPowers);
    CheckList("power2", GameManager::arrPrefabSkillPower2, 67, kSecondPowers);
}

// Makes sure that no two families look the same. The pictures of a signature are strung together
// in order, and that text is the key under which the family is stored. Sounds and plain values
// stay out of it, so families that differ only in those still clash, as do two without any
// picture.
void CheckSignatures() {
    std::map<std::string, Characters> owners;
    for (const Characters family : EnumValues<Characters>()) {
        Report::context = fmt::format("tables/signatures.json: {}", EnumName(family));
        std::string pictures;
        for (const auto& [name, value] : SkillSpawner::Signature({}, family, {})) {
            if (name == "?sound") {
                // Loaded just to see that the clip can be; the result is not kept.
                AudioClip::Load(value);
            } else if (Contains(value, "/")) {
                RequirePicture(value);
                pictures += value;
            }
        }
        // `emplace` leaves an existing entry alone and returns it, so on a clash `owner` is the
        // earlier family, which the message then names.
        const auto [owner, isNew] = owners.emplace(pictures, family);
        Require(isNew, "it looks like {}", EnumName(owner->second));
    }
}

const Register<ContentCheck> checks{{"skills", CheckTemplates}, {"signatures", CheckSignatures}};
}  // namespace
