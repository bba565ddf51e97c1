// The hero's set-up: its numbers for this fight.
#include "battle/controls/button_skill_canvas.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "battle/hero/character_config.h"
#include "data/cards/cards.h"
#include "data/data_cache.h"
#include "data/heroes/data_ingame.h"
#include "data/modes/daily_challenge_data.h"
#include "data/player.h"
#include "engine/base/log.h"

namespace {
constexpr float kVersusHealthPerDamage = 30;
constexpr float kTrainingDamage = 10;

bool HasOwnPunch(CharacterID form) {
    using enum CharacterID;
    return form == NarutoKuramaLinkMode || form == NarutoSixPathsSaga ||
           form == DarkNarutoKuramaLinkMode;
}
}  // namespace

// The reset runs before GetStats, so it never lands on finished numbers. CloneShadowHero calls
// this on the double too, which then reads the same selected record.
void CharController::Init() {
    characterData = DataCache::charHeroSelected;
    const CharacterData& record = *characterData;
    heroID = record.id;
    InitActiveSkill();
    ResetState();
    GetStats(record);
    // Taken after cards, mode and passives, so it holds the full starting damage.
    damageSaved = Damage;
    SetPoseVariants(record.idCharge, HasOwnPunch(charID) ? 1 : 0);
    if (record.charId == CharacterID::Zeno) minY = -5;

    // The index counts from one and zero means no breakthrough: 1 reads entry 0.
    if (record.indexBreakthrough > 0) {
        dataBreak = &DataIngame::dataBreakThrough().at(record.indexBreakthrough - 1);
        limitUseBreak = dataBreak->limitUse;
        Fight().btnSkillCanvas->SetSkinSpecial(true, ToIndex(record.skillId));
    }
    Fight().btnSkillCanvas->Init();
}

// The steps build on each other: base numbers, cards, mode, passives. Hp and Ki come last because
// they follow the final maxima.
void CharController::GetStats(const CharacterData& record) {
    Log::Debug("----------GET STATS CHARACTER");
    const auto level = static_cast<float>(record.level);
    Damage = CharacterConfig::GetDamage(record, level);
    MaxHp = CharacterConfig::GetMaxHP(record, level);
    MaxKi = CharacterConfig::GetMaxKI(record, level);
    MoveSpeed = CharacterConfig::GetMoveSpeed(record, level);
    incPowerKI = incPowerKISaved = CharacterConfig::GetIncPowerKI(record);

    AddCards(record);
    ApplyModeFactors();
    ApplyPassives(record);
    Hp = MaxHp;
    // Half, without the fraction: a MaxKi of 125 starts with 62.
    Ki = std::trunc(MaxKi * 0.5f);
}

// Flat lines go in first, so the set's shares count them too. With Damage 100, an atk line of 20
// and a set ATK of 0.1, the set adds 12: Damage ends at 132 and damageAddByCards at 32.
// HPAddByCards leaves the set's share out.
void CharController::AddCards(const CharacterData& record) {
    const Cards::Lines lines = Cards::LinesOf(record);
    MaxHp += lines.hp;
    Damage += lines.atk;
    MaxKi += lines.energy;
    MoveSpeed = std::min(MoveSpeed + lines.speed, record.maxSpeed);

    const SetBonus set = Cards::SetBonusOf(record);
    const float setDamage = Damage * set.ATK;
    MaxHp += MaxHp * set.HP;
    Damage += setDamage;
    HPAddByCards = lines.hp;
    damageAddByCards = lines.atk + setDamage;
}

void CharController::ApplyModeFactors() {
    if (IsMode(GameMode::Versus)) {
        // Replaces the health built so far: Damage 132 gives 3960. PerfectForm is added later and
        // does not raise it.
        MaxHp = Damage * kVersusHealthPerDamage;
    } else if (IsMode(GameMode::Trainning)) {
        Damage = kTrainingDamage;
    } else if (IsMode(GameMode::Challenge) && !DailyChallengeData::IsFree) {
        MaxHp *= 3;
        Damage *= 3;
    } else if (IsRankedFight()) {
        MaxHp *= 2;
    }
}

void CharController::ApplyPassives(const CharacterData& record) {
    const PassiveStars passives = Player::GetPassiveSkill(record);
    const auto percent = [&](PassiveSkillType passive) {
        // A missing card's -1 becomes 0, so it cannot lower a number.
        return std::max(DataExtenstions::OnCheckPassive(passives, passive), 0.f);
    };
    damageAddByPassPerfectForm = percent(PassiveSkillType::PerfectForm) / 100 * Damage;
    Damage += damageAddByPassPerfectForm;
    // Reckoned with PerfectForm already in: from 100, with 20 and 10 percent, Damage becomes 120
    // and this 12. It stays out of Damage until PassiveComboOfGod lends it to damageBoost.
    dameByComboOfGod = percent(PassiveSkillType::ComboOfGod) / 100 * Damage;
    percentAngry = percent(PassiveSkillType::Angry);
    percentRegenKiByHurryUp = percent(PassiveSkillType::HurryUp);
    // Kept as it comes: -1 says the hero holds no such card.
    percentPassHakai = DataExtenstions::OnCheckPassive(passives, PassiveSkillType::Hakai);
}
