// The gallery's sheets of skill templates, each caught on its way into a standing foe.

#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "data/fighter_ids.h"
#include "engine/assets/assets.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/pool.h"
#include "playtest/driver.h"
#include "playtest/fight_setup.h"
#include "playtest/gallery/sheet.h"
#include "playtest/registry.h"
#include "playtest/report.h"
#include "skills/beam.h"
#include "skills/dragon.h"
#include "skills/flyer.h"
#include "skills/great_skill_thanos69.h"
#include "skills/holding_ultimates.h"
#include "skills/skill_chum_to_nhen.h"
#include "skills/skill_sword.h"
#include "skills/skills_rotation.h"

namespace {
constexpr Caster kHero{TargetType::Player};
// Both stand on one line, nine units apart, with the hero on the left. Reset puts them back here
// before each skill.
constexpr Vec2 kHeroAt{-5, Field::kStandingY}, kFoeAt{4, Field::kStandingY};
constexpr Vec2 kAtHands = kHeroAt + Vec2{1.3f, 0.25f}, kOverhead = kHeroAt + Vec2{0, 2.8f};
constexpr int kDusk = 3;
constexpr float kNear = 3.5f;
constexpr View kView{{0, -2}, 9};
// The damage is tiny but must stay above zero, since Try knows a hit by the foe's Hp dropping
// below MaxHp.
constexpr HitSpec kTouch{
    .damage = 0.01f, .timeDesEffHit = 0, .isShake = false, .isHitFalling = false};

/// Where the powers put what does not start at the hands.
Vec2 PlaceOf(std::string_view name, const GameObject& object) {
    // The first ending that fits wins, and it is compared with the end of the name, without
    // ".xml". With the foe at x 4, "ebb" starts at x 14 and "flood" at x -6.
    const std::pair<std::string_view, Vec2> exceptions[] = {{"upheaval", kFoeAt - Vec2{0, 10}},
                                                            {"moonrise", kFoeAt - Vec2{0, 10}},
                                                            {"ebb", kFoeAt + Vec2{10, 0}},
                                                            {"flood", kFoeAt - Vec2{10, 0}},
                                                            {"stare", kFoeAt},
                                                            {"emergence", kFoeAt},
                                                            {"capstone", kFoeAt + Vec2{-2, 3}},
                                                            {"flare", kOverhead},
                                                            {"brandish", kOverhead},
                                                            {"pulse", kOverhead},
                                                            {"spur", kOverhead}};
    for (const auto& [ending, place] : exceptions) {
        if (name.ends_with(ending)) return place;
    }
    // Names that are not listed go by their components, so the template has to be spawned before
    // its place can be asked for.
    const bool isHeldUp = object.GetComponent<SkillSword>() || object.GetComponent<UltimateJiren>();
    return isHeldUp ? kOverhead : kAtHands;
}

/// It is held for a while before it is fired, and is worth a picture of its own then.
bool IsCharged(const GameObject& object) {
    return object.GetComponent<Flyer>() || object.GetComponent<UltimateVegeta>() ||
           object.GetComponent<SkillSword>() || object.GetComponent<SkillsRotation>() ||
           object.GetComponent<UltimateThanos68>();
}

/// Fires one template after another, and keeps the pictures.
class Range {
public:
    Range(Driver& own, std::string_view name)
        : driver(own), sheet{fmt::format("skills-{}", name), 4, 4} {}

    void Try(const std::string& name) {
        Reset();
        GameObject& spawned = Pool::Spawn(Blueprint::Load(name), {});
        // The skill may vanish once it is set off, so from then on only this Ref is used, which
        // tests false when the object is gone.
        const Ref<GameObject> object = spawned;
        const Vec2 start = PlaceOf(name, spawned);
        const std::string caption = name.substr(name.rfind('/') + 1);
        spawned.SetPosition(start);
        SetUp(spawned);
        // The held picture is taken before anything is fired, so a charged skill fills two cells
        // of the sheet.
        if (IsCharged(spawned)) {
            driver.Wait(1.5);
            Snap(caption + " (held)");
        }
        if (auto* book = spawned.GetComponent<SkillChumToNhen>()) book->Run();
        if (auto* skill = spawned.GetComponentInChildren<BaseSkill>()) skill->Action();

        // Reset makes Hp and MaxHp equal, so any drop since then means that this skill has struck.
        const auto isHit = [] { return kHero.Foe().Hp < kHero.Foe().MaxHp; };
        // Having left the start is part of the test because some skills begin at the foe: "stare"
        // starts at distance 0 and would count as arrived before it did anything.
        const auto isNear = [&] {
            return object && object->Position() != start &&
                   glm::distance(object->Position(), kFoeAt) < kNear;
        };
        // Waits for whichever comes first, but no longer than 0.9. A skill that neither hits nor
        // comes near is pictured all the same.
        driver.WaitUntil([&] { return isHit() || isNear(); }, 0.9);
        // A few steps more let the effect of the blow show in the picture.
        if (isHit()) driver.Step(5);
        Snap(caption);
        // Gives the skill time to end by itself, then recycles it whatever came of that, so that
        // it does not show in the next one's picture.
        driver.WaitUntil([&] { return !object; }, 5);
        Pool::Recycle(object);
    }

    // Runs after the last Try, since the pictures come from different moments of the fight and are
    // only put together here.
    void Draw() const {
        const int count = static_cast<int>(pictures.size());
        sheet.Draw(driver.TheRenderer(), count, [&](Painter& painter, int i) {
            painter.Draw(pictures[i].first, sheet.Cell());
            sheet.Caption(painter, pictures[i].second);
        });
    }

private:
    // The wait comes first, so that what the last skill left behind can fade before both sides are
    // moved back and healed.
    void Reset() {
        driver.Wait(1.5);
        for (const Caster side : {kHero, kHero.Other()}) {
            side.Self().SetPosition(side.IsHero() ? kHeroAt : kFoeAt);
            side.Self().Hp = side.Self().MaxHp = 1000;
        }
        driver.Step(2);
    }

    // The first kind that fits decides how the skill learns its caster. The test for a BaseSkill
    // also looks at the children, so it comes last, after the two kinds with a call of their own.
    // An object of none of these kinds stays as it was spawned.
    static void SetUp(GameObject& object) {
        if (auto* nest = object.GetComponent<SkillsPowerSnake>()) {
            nest->InitSkill(kHero, kTouch);
        } else if (auto* arsenal = object.GetComponent<GreatSkillThanos69>()) {
            arsenal->Action(kHero);
        } else if (object.GetComponentInChildren<BaseSkill>()) {
            if (object.GetComponent<SkillSword>()) object.localRotation = 90;
            SkillExtenstions::InitSkill(object, kHero, kTouch);
        }
    }

    // Draws the whole world from a fixed view into a texture the size of one cell, 480 by 270, so
    // that Draw can later place it without scaling.
    void Snap(std::string caption) {
        const Rect cell = sheet.Cell();
        const auto draw = [&](Painter& painter) {
            DrawList(World::Root(), kView, cell).Draw(painter);
        };
        Painter& painter = driver.TheRenderer().BeginFrame();
        pictures.emplace_back(painter.RenderToTexture(ToInt(cell.w), ToInt(cell.h), draw),
                              std::move(caption));
    }

    Driver& driver;
    Sheet sheet;
    std::vector<std::pair<Texture, std::string>> pictures;
};

void ShowSkills(Driver& driver, std::string_view folder) {
    StartFight(driver, {.mode = GameMode::Versus, .foe = CharacterID::Hit, .arena = kDusk});
    Fight().isTesting = true;
    // The range starts moving fighters and reading their Hp at once, so the match has to be
    // running before it is used.
    driver.WaitUntil(IsMatchRunning, Driver::kAwaitSeconds);
    Range range(driver, folder);
    for (const std::string& file : Assets::List(fmt::format("skills/{}", folder), ".xml")) {
        // Only the ending comes off. The folders stay, as Blueprint::Load needs them; Try shortens
        // the name for its caption.
        range.Try(file.substr(0, file.rfind('.')));
        Report::Add("skills");
    }
    range.Draw();
}

// The lambda copies the pointer and not the text, so `folder` must outlive the registry, as the
// literals below do.
GallerySection SectionOf(const char* folder) {
    return {fmt::format("skills-{}", folder), [=](Driver& driver) { ShowSkills(driver, folder); }};
}

const Register<GallerySection> sections{SectionOf("quick"), SectionOf("power1"),
                                        SectionOf("power2"), SectionOf("carried")};
}  // namespace
