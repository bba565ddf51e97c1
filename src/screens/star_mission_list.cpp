/*
 * Puts each mission of a story level into words and lights its star. `Show` uses the completion
 * marks of the missions in memory, while `ShowBefore` reuses it for the words and then sets the
 * stars from the saved count. The words are a translated sentence with its "X" filled in by
 * `Subject`.
 */
#include "screens/star_mission_list.h"

#include "core/text/localization_manager.h"
#include "core/text/tr.h"
#include "data/data_extenstions.h"
#include "data/modes/story.h"
#include "data/save/key_data.h"
#include "data/save/saved.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "platform/prefs.h"

REGISTER_COMPONENT(StarMissionList);

namespace {
// Indexed by a mission's `idSkill`, so the order matters and ids run from 0 to 4.
constexpr Key kSkillNames[] = {Key::ControlMelee, Key::ControllSkill1, Key::ControlPower1,
                               Key::ControlPower2, Key::ControlTele};

/// What stands for the "X" of the mission's text, if it has one.
std::optional<std::string> Subject(const MisionData& mission) {
    using enum TypeMissionStar;
    switch (mission.typeMission) {
    case CharType: return DataExtenstions::GetCharData(mission.charId)->name;
    case TagType: return TrName(DataStarStoryMode::TagName(mission.tag));
    case TimeType: return FloatText(mission.timeToWin);
    case SkillType1:
    // The missions name the skills in the game's first language, whatever the player reads.
    case SkillType2:
        return LocalizationManager::GetDefaultValue(EnumName(kSkillNames[mission.idSkill]));
    // Stored as a fraction and shown as a percentage: 0.5 is passed on as 50.
    case HPType1:
    case HPType2: return FloatText(mission.percentHP * 100);
    case HitComboType: return std::to_string(mission.hitCombo);
    case DpsType: return std::to_string(mission.dps);
    default: return std::nullopt;
    }
}
}  // namespace

void StarMissionList::Bind(Binder& layout) {
    layout.Field("arrStarsOn", arrStarsOn);
    layout.Field("arrTxtMission", arrTxtMission);
}

std::string StarMissionList::GetTextMission(const MisionData& mission) {
    const std::string text = Tr(EnumName(mission.typeMission));
    const std::optional<std::string> subject = Subject(mission);
    // Types without a subject keep their sentence as it is.
    return subject ? ReplaceAll(text, "X", *subject) : text;
}

int StarMissionList::Show(int level, bool isWon) {
    // Levels count from 1, the table from 0.
    const auto& missions = DataStarStoryMode::instance->arrDataLevel.at(level - 1).missions;
    int lit = 0;
    for (size_t i = 0; i < missions.size(); ++i) {
        const bool isLit = missions[i].IsCompleted && (isWon || i > 0);
        arrStarsOn.at(i)->SetActive(isLit);
        arrTxtMission.at(i)->SetText(GetTextMission(missions[i]));
        lit += isLit;
    }
    return lit;
}

void StarMissionList::ShowBefore(int level) {
    Show(level);
    const int earned = SavedCount(KeyData::keyStarOnLevel + (level - 1));
    // Must follow `Show`, which has just lit stars by the marks in memory. With three stars, a
    // saved count of 2 lights none and 3 lights all.
    for (const auto& star : arrStarsOn) star->SetActive(earned == std::ssize(arrStarsOn));
}
