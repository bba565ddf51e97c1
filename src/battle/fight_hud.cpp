/*
 * Shows both fighters' health, ki, names and portraits, along with the timer, the combo counts and
 * the banners. Introduce sets up the widgets for the game mode, and RevealBars then lets the bars
 * fill in. After that, LateUpdate passes each fighter to its panel's Follow, which reads the
 * fighter and changes only widgets and its own timers. Until a panel is revealed its numbers are
 * kept up to date but its bars stand still. EnemyPanel decides which of the two opponent panels is
 * in use, so calls for the opponent go through it.
 */
#include "battle/fight_hud.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "core/text/tr.h"
#include "data/countries.h"
#include "data/data_cache.h"
#include "data/heroes/forms.h"
#include "data/modes/data_ape_planet_mode.h"
#include "data/modes/data_tower_mode.h"
#include "data/variable_system.h"
#include "engine/anim/portrait.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace {
/// A whole number as the panels show it, followed by `unit`, written into `buffer` rather than
/// into a new string every step.
std::string_view Whole(std::array<char, 16>& buffer, int value, std::string_view unit = {}) {
    // Room for the unit is held back, so the copy below cannot run past the buffer: with "%", 15
    // characters are left for the number, and an int needs at most 11.
    char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size() - unit.size(), value).ptr;
    end = std::ranges::copy(unit, end).out;
    // The view points into the caller's buffer, so it holds only until that buffer is written
    // again or goes out of scope.
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}
}  // namespace

REGISTER_COMPONENT(FighterPanel);
REGISTER_COMPONENT(FightHud);

namespace {
/// The bars fill in as the fighters enter.
constexpr float kRevealSeconds = 0.5f;
/// Shares of a bar in a second.
constexpr float kTrailSpeed = 0.6f;
// After a hit the trail stands still this long before it begins to shrink.
constexpr float kTrailHoldSeconds = 0.4f;

/// Only the raid's boss is named; outside the league the fighters go by their portraits.
std::string BossName() {
    if (!IsMode(GameMode::ApePlanet)) return {};
    return Utf8::ToUpper(Tr(DataApePlanetMode::instance->nameBoss));
}
}  // namespace

// The quoted names are the keys under which the layout holds these parts, so a rename must be made
// in both places.
void FighterPanel::Bind(Binder& layout) {
    layout.Value("roundsUp", roundsUp);
    layout.Field("avatar", avatar);
    layout.Field("imgHealth", imgHealth);
    layout.Field("imgTrail", imgTrail);
    layout.Field("imgKi", imgKi);
    layout.Field("imgNational", imgNational);
    layout.Field("txtName", txtName);
    layout.Field("txtKi", txtKi);
    layout.Field("txtPercentHp", txtPercentHp);
}

// Without a country the flag is hidden, which differs from country 0, whose flag is shown.
void FighterPanel::Introduce(std::string_view look, const std::string& name,
                             std::optional<int> country) {
    avatar->SetLook(look);
    txtName->SetText(name);
    imgNational->SetActive(country.has_value());
    if (country) imgNational->SetSprite(Countries::Flag(*country));
}

// The present fills are kept as starting points, so the bars run on from where they stand.
void FighterPanel::Reveal() {
    isRevealed = true;
    revealed = 0;
    healthFrom = imgHealth->fillAmount;
    kiFrom = imgKi->fillAmount;
}

void FighterPanel::ShowHealthPercent(bool shown) const {
    txtPercentHp->SetActive(shown);
}

void FighterPanel::Follow(const FighterBase& fighter) {
    const float health = Clamp01(Ratio(fighter.Hp, fighter.MaxHp));
    std::array<char, 16> buffer;
    // With roundsUp, a fighter at 0.4 percent shows 1%, so 0% appears only at zero health.
    txtPercentHp->SetText(
        Whole(buffer, roundsUp ? CeilToInt(health * 100) : ToInt(health * 100), "%"));
    txtKi->SetText(Whole(buffer, ToInt(fighter.Ki)));
    if (!isRevealed) return;

    // Must come before the health bar is set below, because a hit is noticed by the new health
    // being less than the bar still shows. Another hit starts the hold again.
    trailHold = health < imgHealth->fillAmount ? kTrailHoldSeconds : trailHold - Time::Delta();
    const float ki = Ratio(fighter.Ki, fighter.MaxKi);
    if (revealed < kRevealSeconds) {
        revealed = std::min(kRevealSeconds, revealed + Time::Delta());
        // Halfway through, at 0.25 seconds, share is 0.5, so a bar going from 0 to 0.8 stands at
        // 0.4. The target is read afresh each time, so a hit during the reveal is taken in.
        const float share = revealed / kRevealSeconds;
        imgHealth->SetFill(Lerp(healthFrom, health, share));
        imgKi->SetFill(Lerp(kiFrom, ki, share));
    } else {
        imgHealth->SetFill(health);
        imgKi->SetFill(ki);
    }
    const float drained = trailHold > 0 ? 0 : kTrailSpeed * Time::Delta();
    // The trail never falls below the health bar, and healing lifts it at once. After a drop from
    // 1 to 0.7 it holds for 0.4 seconds, then takes 0.5 seconds to catch up.
    imgTrail->SetFill(std::max(imgHealth->fillAmount, imgTrail->fillAmount - drained));
}

void FightHud::Bind(Binder& layout) {
    layout.Field("heroPanel", heroPanel);
    layout.Field("objUIEnemyNormal", objUIEnemyNormal);
    layout.Field("objUIEnemyOzaru", objUIEnemyOzaru);
    layout.Field("objTimer", objTimer);
    layout.Field("objEmblem", objEmblem);
    layout.Field("txtTimer", txtTimer);
    layout.Field("imgPause", imgPause);
    layout.Field("btnStopAI", btnStopAI);
    layout.Field("objTxtStopAI", objTxtStopAI);
    layout.Field("objNotEnoughKI", objNotEnoughKI);
    layout.Field("objTxtHitPlayer", objTxtHitPlayer);
    layout.Field("objTxtHitEnemy", objTxtHitEnemy);
    layout.Field("objTextSerious", objTextSerious);
    layout.Field("objTextSeriousEnemy", objTextSeriousEnemy);
    layout.Field("txtHitPlayer", txtHitPlayer);
    layout.Field("txtHitEnemy", txtHitEnemy);
}

// Introduce shows and hides the two panels by the same test; if the two differed, a hidden panel
// would be the one kept up to date.
FighterPanel& FightHud::EnemyPanel() const {
    return IsMode(GameMode::ApePlanet) ? *objUIEnemyOzaru : *objUIEnemyNormal;
}

void FightHud::Introduce() {
    const bool isStory = IsMode(GameMode::Story);
    objTimer->SetActive(isStory);
    objEmblem->SetActive(!isStory);
    heroPanel->ShowHealthPercent(isStory);
    imgPause->SetActive(!IsRankedFight());
    // Where the stop-AI button stands is the scene's: ours has it in training alone, since
    // anywhere else it would let a player win a fight by stopping the foe.
    btnStopAI->SetActive(IsMode(GameMode::Trainning));
    objTxtStopAI->SetActive(IsMode(GameMode::Trainning));
    objUIEnemyNormal->SetActive(!IsMode(GameMode::ApePlanet));
    objUIEnemyOzaru->SetActive(IsMode(GameMode::ApePlanet));

    const CharacterData& hero = *DataCache::charHeroSelected;
    const EnemyData& enemy = *DataCache::enemyDataSelected;
    const std::string heroLook = std::to_string(ToIndex(hero.charId));
    const std::string enemyLook = Forms::OpponentLook(enemy.charId, VariableSystem::gameMode);
    // A league match gives both sides a name and a flag, the hero's from the saved settings and
    // the opponent's from the match. Elsewhere the hero's name is empty and no flags are shown.
    if (IsMode(GameMode::Pvp)) {
        const LeagueMatch& match = VariableSystem::leagueMatch;
        heroPanel->Introduce(heroLook, ObscuredPrefs::Get<std::string>(KeyData::keyNamePlayer, {}),
                             ObscuredPrefs::Get(KeyData::keyIDNational, 0));
        return EnemyPanel().Introduce(enemyLook, match.NameBot, match.IdNationalBot);
    }
    heroPanel->Introduce(heroLook, {}, {});
    EnemyPanel().Introduce(enemyLook, BossName(), {});
}

void FightHud::RevealBars() {
    heroPanel->Reveal();
    EnemyPanel().Reveal();
}

void FightHud::ShowCombo(TargetType side, bool shown) {
    const bool isHero = side == TargetType::Player;
    Widget& banner = isHero ? *objTxtHitPlayer : *objTxtHitEnemy;
    banner.SetActive(shown);
    // Played each time the banner is shown, while hiding it plays nothing.
    if (shown) banner.Play(isHero ? "animHitCombo" : "animHitComboR");
}

// Despite the name it works on the opponent's banner, whose number LateUpdate also writes from
// countHitDameEnemy. No animation is played here.
void FightHud::ShowHitPlayer(int hit, bool isActive) {
    objTxtHitEnemy->SetActive(isActive);
    if (isActive) txtHitEnemy->SetText(std::to_string(hit));
}

void FightHud::ShowSerious(TargetType side, bool shown) {
    Widget& stamp = side == TargetType::Player ? *objTextSerious : *objTextSeriousEnemy;
    stamp.SetActive(shown);
    if (shown) stamp.Play("animSerious");
}

void FightHud::LateUpdate() {
    const GameManager& fight = Fight();
    // Both fighters are needed, so nothing is updated until they exist.
    if (!fight.charController || !fight.enemyController) return;
    heroPanel->Follow(*fight.charController);
    // The opponent is looked up afresh each frame, so after HandOverTo the panel follows the giant
    // without being told.
    EnemyPanel().Follow(*fight.enemyController);
    std::array<char, 16> buffer;
    txtTimer->SetText(Whole(buffer, RoundToInt(fight.timePlaying)));
    txtHitPlayer->SetText(Whole(buffer, fight.countHitDamePlayer));
    txtHitEnemy->SetText(Whole(buffer, fight.countHitDameEnemy));
}
