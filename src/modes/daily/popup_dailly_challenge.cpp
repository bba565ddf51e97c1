/*
 * Shows the day's prize and poster, and on acceptance prepares the fight. Open reads the gift and
 * IsFree afresh each time; OnClickAccept puts the mode and the enemy into VariableSystem and
 * DataCache, opens the hero selection and leaves through Close. Close is the common way out, so
 * the click sound, the seen mark and the hub's check happen whether or not the challenge was
 * accepted.
 */
#include "modes/daily/popup_dailly_challenge.h"

#include "core/util/formats.h"
#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/heroes/data_avt_show_heroes.h"
#include "data/modes/daily_challenge_data.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "menu/hub/form_menu.h"
#include "menu/menu_manager.h"
#include "modes/story/form_select_hero_story.h"

REGISTER_COMPONENT(PopupDaillyChallenge);

namespace {
/// The heroes who pose for the poster, by their row. Who really comes is a surprise.
constexpr std::array kPosterHeroes{44, 136, 119, 55, 133, 54};
}  // namespace

void PopupDaillyChallenge::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("imgBoss", imgBoss);
    layout.Field("objForFree", objForFree);
    layout.Field("txtCoin", txtCoin);
    layout.Field("txtCoinPvp", txtCoinPvp);
    layout.Handler("OnClickAccept", &PopupDaillyChallenge::OnClickAccept);
}

void PopupDaillyChallenge::Open() {
    objForFree->SetActive(DailyChallengeData::IsFree);
    const auto& [coins, gems] = DailyChallengeData::instance->Tier().giftFree;
    txtCoin->SetText("+" + Utils::formatStringWithDot(coins.valueAdd));
    txtCoinPvp->SetText(fmt::format("+{}", gems.valueAdd));
    RandomAvt();
    FormBase::Open();
}

void PopupDaillyChallenge::RandomAvt() {
    const std::vector<CharacterID>& forms = DataAvtShowHeroes::lstSprAvtHeroes;
    const int row = kPosterHeroes[Random::Looks().Range(0, int{kPosterHeroes.size()})];
    // A row past the end of the list leaves the figure's look as it was: with 120 looks, rows 136
    // and 133 change nothing, while 119 is the last that fits.
    if (row < std::ssize(forms)) imgBoss->SetLook(ToIndex(forms[row]));
}

void PopupDaillyChallenge::OnClickAccept() {
    using namespace VariableSystem;
    gameMode = GameMode::Challenge;
    GetStrongestHeroBP();
    charEnemySelected = DailyChallengeData::instance->Bot();
    // Looked up by the character set just above, so the two lines cannot change places.
    DataCache::enemyDataSelected = enemySelected = DataExtenstions::GetEnemyData(charEnemySelected);
    Menu().formSelectHeroStory->Open();
    Close();
}

void PopupDaillyChallenge::Close() {
    PlaySoundClick();
    // Accepted or not, it has been seen, and the hub's button takes over.
    if (VariableSystem::IsPlayedChallenge == 0) VariableSystem::IsPlayedChallenge = 1;
    // Comes after the mark is stored, so that the hub's check can take it into account.
    Menu().formMenu->OnCheckShowDailyChangllenge();
    FormBase::Close();
}
