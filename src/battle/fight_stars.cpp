// The three star missions of a story level.
#include "battle/enemy/enemy_controller.h"
#include "battle/game_manager.h"
#include "battle/hero/char_controller.h"
#include "data/data_cache.h"
#include "data/variable_system.h"

namespace {
/// In the order of `SkillType`.
constexpr bool CharController::* kUsedSkill[] = {
    &CharController::isUsedMelee, &CharController::isUsedSkill1, &CharController::isUsedSkillPower1,
    &CharController::isUsedSkillPower2, &CharController::isUsedSkillTele};
}  // namespace

// Levels count from 1 and the array from 0, so level 1 reads entry 0. The result is a reference:
// marking a mission writes into the shared table, not into a copy.
DataLevelStar& GameManager::dataLevelStory() {
    return DataStarStoryMode::instance->arrDataLevel.at(VariableSystem::levelCurrent - 1);
}

// OnResultMission only ever sets the marks, so they have to be cleared here or those of an earlier
// try would remain.
void GameManager::LoadDataStar() {
    for (MisionData& mission : dataLevelStory().missions) mission.IsCompleted = false;
}

void GameManager::OnResultMission() {
    int stars = 0;
    for (MisionData& mission : dataLevelStory().missions) {
        if (!CheckCompletedMission(mission)) continue;
        mission.IsCompleted = true;
        ++stars;
    }
    // The key carries the array index, not the level number: the stars of level 5 are saved under
    // 4.
    const std::string key = KeyData::keyStarOnLevel + (VariableSystem::levelCurrent - 1);
    const int best = SavedCount(key);
    // An equal or worse result leaves the saved best alone, so neither it nor the total can fall.
    if (stars <= best) return;
    ObscuredPrefs::Set(key, stars);
    // Only the improvement is added: a best of 1 followed by 3 stars adds 2 to the total.
    VariableSystem::StarCollect += stars - best;
}

float GameManager::DamagePerSecond() const {
    // A foe that fell lost all its health; one that stands has lost only what it was dealt.
    const float health = enemyController->MaxHp;
    // With 1000 maximum health and 400 left, 600 was dealt. The clamp keeps health below zero or
    // above the maximum from pushing the result outside 0 to 1000.
    const float dealt =
        isWinMatched ? health : health - std::clamp(enemyController->Hp, 0.f, health);
    return Ratio(dealt, timePlaying);
}

// Judges the state at the moment of the call and changes nothing. Combo, damage-per-second and
// first-attack missions can be met in a lost match; the other types that can succeed need a win.
bool GameManager::CheckCompletedMission(const MisionData& mission) const {
    const CharController& hero = *charController;
    const CharacterData& record = *DataCache::charHeroSelected;
    const float health = Ratio(hero.Hp, hero.MaxHp);
    const bool won = isWinMatched;
    // A skill counts as used whether the hero or its giant used it.
    const auto hasUsed = [this](int skill) {
        // Any of the three bodies may be empty, so each is tested before its flag is read.
        return std::ranges::any_of(
            std::array{charController, charSaved, charOzaru},
            [skill](const auto& body) { return body && (*body).*kUsedSkill[skill]; });
    };

    using enum TypeMissionStar;
    switch (mission.typeMission) {
    case WinLevel: return won;
    case Win70PercentHP:
    case Make10Hit: return false;
    case CharType: return won && record.charId == mission.charId;
    case TagType: return won && std::ranges::count(record.lstTagLists, mission.tag) > 0;
    case TimeType: return won && timeDuration <= mission.timeToWin;
    case SkillType1: return won && mission.idSkill == ToIndex(hero.skillTypeUsing);
    case SkillType2:
        // This mission is met by not using the skill. The range check protects the table lookup
        // and also makes an id outside 0 to 4 fail, where it might otherwise pass as never used.
        return won && mission.idSkill >= 0 && mission.idSkill < std::ssize(kUsedSkill) &&
               !hasUsed(mission.idSkill);
    // Health exactly at percentHP passes here and fails HPType2, so the two never hold together.
    case HPType1: return won && health >= mission.percentHP;
    case HPType2: return won && health < mission.percentHP;
    case HitComboType: return hitComboHightest >= mission.hitCombo;
    case DpsType: return DamagePerSecond() >= static_cast<float>(mission.dps);
    case SpecialSkillType: return won && isWinMatchUsingSpecial;
    case FirstAttackType: return idFirstAtk == 0;
    }
    // Reached only by a value that matches no enumerator; such a mission is never completed.
    return false;
}
