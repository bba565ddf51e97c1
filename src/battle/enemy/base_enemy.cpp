/*
 * Prepares the opponent for a fight. `InitInfor` clears the state and flags, picks the poses, lets
 * one set-up function per game mode fill in maxima and damage, and then derives the starting
 * health, ki and ki gain from them. A new mode therefore has to set its maxima before that common
 * ending. The set-up functions read shared data of the current level, match, tower or raid, which
 * must be in place beforehand.
 */
#include "battle/enemy/base_enemy.h"

#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "battle/hero/character_config.h"
#include "core/random_by_weight.h"
#include "data/data_cache.h"
#include "data/heroes/data_ingame.h"
#include "data/modes/daily_challenge_data.h"
#include "data/modes/data_ape_planet_mode.h"
#include "data/modes/data_tower_mode.h"
#include "data/variable_system.h"
#include "engine/base/random.h"
#include "online/qx_interface.h"

using namespace CharacterConfig;

namespace {
constexpr float kMoveSpeed = 5;
constexpr float kVersusHealthPerDamage = 50;
constexpr float kTrainingHealth = 5'000'000, kTrainingKi = 500;
constexpr float kRaidKi = 9999;

struct Pose {
    int idCharge = 0;
    int idPunch = 0;
};

/// The forms that charge or punch in a way of their own, in the story and elsewhere.
Pose PoseOf(CharacterID form, bool isStory) {
    using enum CharacterID;
    // A bare number fills `idCharge` and leaves `idPunch` at 0. `SasukeMangekyoSharingan`, for
    // example, gets punch 1 in the story but charge 1 elsewhere.
    switch (form) {
    case Gohan1:
    case Gohan2: return {isStory ? 1 : 0};
    case ItachiAtkasuki: return {isStory ? 0 : 1};
    case SpeedSoundSonic: return {isStory ? 1 : 2};
    case SasukeMangekyoSharingan:
    case DarkSasukeMangekyoSharingan: return isStory ? Pose{.idPunch = 1} : Pose{1};
    case BankaiIchigo:
    case VastoLordeIchigo:
    case UchihaObito: return {1};
    case Zamasu:
    case ZamasuFused:
    case TienMaster:
    case NarutoTailBeastMode:
    case FGTIchigo:
    case Garou:
    case SasukeRinnegan:
    case DarkSasukeRinnegan: return {2};
    case DarkNarutoNormal: return {4};
    case NarutoKuramaLinkMode:
    case NarutoSixPathsSaga:
    case DarkNarutoSixPath:
    case DarkNarutoKuramaLinkMode: return {.idPunch = 1};
    default: return {};
    }
}

/// A bot's ki grows with its level as a hero's does, within the hero's limits.
float BotKi(const CharacterData& hero, float level) {
    // With a `levelMax` of 100, level 130 counts as 100 and level -3 as 0. The result is held to
    // at least 1, so a bot never ends up with no ki capacity.
    const float reached = std::clamp(level, 0.f, static_cast<float>(hero.levelMax));
    return std::max(GetMaxKI(hero, reached), 1.f);
}
}  // namespace

int BaseEnemy::GetRandom(std::span<const float> weights) {
    return RandomByWeight::SpawnByWeight(weights);
}

void BaseEnemy::SetState(AIState state) {
    if (aiState != AIState::DieState) aiState = state;
}

void BaseEnemy::InitInfor() {
    const bool isStory = IsMode(GameMode::Story);
    // In the story only these two forms count; in other modes any form of the character does.
    InitActiveSkill(isStory ? charID == CharacterID::TrunkNormal || charID == CharacterID::TrunkSSJ
                            : character == Characters::Trunks);
    ResetState();
    // Assigned directly because `SetState` would refuse to leave `DieState`, and a beaten opponent
    // may be set up again.
    aiState = AIState::NormalState;
    isFeeze = IsOnMeleeAtk = IsOnSkill1 = IsOnSkillPower1 = IsOnSkillPower2 = false;
    const Pose pose = PoseOf(charID, isStory);
    SetPoseVariants(pose.idCharge, pose.idPunch);

    switch (VariableSystem::gameMode) {
    case GameMode::Story: SetUpStory(); break;
    case GameMode::Tournament: break;
    case GameMode::Versus: SetUpVersus(); break;
    case GameMode::Pvp: SetUpLeague(); break;
    case GameMode::Challenge: SetUpChallenge(); break;
    case GameMode::PowerChallenge: SetUpTower(); break;
    case GameMode::ApePlanet: SetUpRaid(); break;
    case GameMode::Trainning:
        MaxHp = kTrainingHealth;
        MaxKi = kTrainingKi;
        break;
    }
    // A tournament fight keeps the health it was given; a raid boss keeps its wounds and its ki.
    if (!IsMode(GameMode::ApePlanet) && !IsMode(GameMode::Tournament)) Hp = MaxHp;
    // Half the maximum, without a fraction: 255 gives 127. This applies to tournament fights too.
    if (!IsMode(GameMode::ApePlanet)) Ki = std::trunc(MaxKi * 0.5f);
    MoveSpeed = kMoveSpeed;
    // Has to follow the lines that settle `MaxKi` and `Ki`, as it is worked out from both.
    incPowerKI = GetIncPowerKI(MaxKi, Ki + 10);
}

void BaseEnemy::SetUpStory() {
    const LevelData& level = *VariableSystem::levelStoryCurrent;
    Id = ToIndex(level.charId);
    MaxHp = level.hpMax;
    // Doubled, so the half that a fight starts with is the level's own figure: a `kiMax` of 150
    // gives a maximum of 300 and a start at 150.
    MaxKi = level.kiMax * 2;
    Damage = level.damesSkill;
}

void BaseEnemy::SetUpVersus() {
    // The numbers come from the player's selected hero, not from the opponent's own data, so the
    // opponent grows along with that hero.
    const CharacterData& hero = *DataCache::charHeroSelected;
    const auto level = static_cast<float>(hero.level);
    const float factor = VariableSystem::factorIncVerus;
    MaxKi = factor * GetUncappedKI(hero, level);
    Damage = factor * GetDamage(hero, level) *
             Fight().arrFactorVerus.at(ToIndex(VariableSystem::diffMode));
    // Taken from the finished damage, so difficulty raises health as well: a base of 100 with
    // factors 1.2 and 1.5 gives 180 damage and 9000 health.
    MaxHp = kVersusHealthPerDamage * Damage;
}

void BaseEnemy::SetUpLeague() {
    aiStyle = AIStyle::Style1;
    Id = VariableSystem::leagueMatch.IdBot;
    const auto& forms = DataIngame::dataBreakThrough();
    // The duration comes from a random entry, whichever bot is fighting. The list must not be
    // empty, or `at` throws.
    limitTimeBreak =
        static_cast<float>(forms.at(Random::Range(0, static_cast<int>(forms.size()))).timeDuring);

    const CharacterData& bot = *DataCache::arrCharData.at(Id);
    // The hero's card bonuses are read as they stand now, so they must be set before the bot is.
    const CharController& hero = *Fight().charController;
    const float level = VariableSystem::leagueMatch.LevelBot;
    MaxKi = BotKi(bot, level);
    // A bot made to match a weak hero has a level below 0.
    Damage = std::max(GetDamage(bot, level) + hero.damageAddByCards, 1.f);
    // Only the bot's own health is doubled: 5000 with a card bonus of 300 gives 10300.
    MaxHp = std::max(2 * GetMaxHP(bot, level) + hero.HPAddByCards, 1.f);
}

void BaseEnemy::SetUpChallenge() {
    aiStyle = AIStyle::Style1;
    Id = DailyChallengeData::IdBot;
    // `Id` says only who the opponent is; its strength is scaled from the player's strongest hero
    // at that hero's level.
    const CharacterData& strongest = *DataCache::arrCharData.at(VariableSystem::IdHeroStrongestAll);
    const auto level = static_cast<float>(strongest.level);
    MaxKi = BotKi(strongest, level);
    Damage = 1.5f * GetDamage(strongest, level);
    MaxHp = 3 * GetMaxHP(strongest, level);
}

void BaseEnemy::SetUpTower() {
    aiStyle = AIStyle::Style1;
    // Reads the tower's current values on each call, so a repeated set-up takes over a new floor's
    // numbers and, through `InitInfor`, refills health.
    const DataTowerMode& tower = *DataTowerMode::instance;
    Damage = static_cast<float>(tower.atkCurrent);
    MaxHp = static_cast<float>(tower.hpCurrent);
    MaxKi = tower.kiCurrent;
}

void BaseEnemy::SetUpRaid() {
    const DataApePlanetMode& raid = *DataApePlanetMode::instance;
    aiStyle = raid.aiStyle;
    Damage = QX_Interface::current->factorDameBossApeMode * static_cast<float>(raid.damage);
    const DataApePlanetMode::Health health = raid.ScaledHealth();
    // Set here because `InitInfor` does not refill a raid boss; current and maximum come from one
    // scaled pair, so they stay in proportion.
    Hp = health.current;
    MaxHp = health.max;
    MaxKi = kRaidKi;
    // With costs of 0, the boss's attacks pass their ki checks and take nothing from its ki.
    KiUsingTele = kiUsingSkill1 = kiUsingPower1 = kiUsingPower2 = 0;
}
