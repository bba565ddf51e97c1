/*
 * Keeps the set-up in the phase, the two picked rows and the dropdown's value, and redraws the
 * screen from them. A click changes a pick or moves the phase through Enter, and either way
 * ShowPicks places the tags and works out the reward again. Open starts from Init, which
 * CheckTutorial runs once more when the guide opens. OnClickFight copies the choices into
 * VariableSystem and DataCache before it opens the map picker and closes the form.
 */
#include "modes/versus/form_verus.h"

#include "core/text/tr.h"
#include "core/util/formats.h"
#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/variable_system.h"
#include "engine/base/log.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "modes/versus/form_select_map.h"
#include "modes/versus/form_tutorial_versus.h"
#include "modes/versus/versus_rules.h"
#include "modes/versus/versus_side.h"
#include "screens/hero_grid.h"

REGISTER_COMPONENT(FormVerus);

namespace {
using Step = FormTutorialVersus::Step;

/// The guide waits until the player owns this hero, and so has someone else to fight.
constexpr int kTutorialHero = 7;
constexpr float kTutorialDelay = 0.5f;

// The order has to be that of DifficultMode: the dropdown's value is an index into this list and
// is cast straight to the enum.
constexpr std::pair<Key, std::string_view> kDifficulties[] = {
    {Key::Easy, "#FFFFFF"}, {Key::Normal, "#15DA35"}, {Key::Hard, "#FF00E5"},
    {Key::Hell, "#FEF701"}, {Key::God, "#FE0000"},
};

std::vector<std::string> DifficultyOptions() {
    std::vector<std::string> options;
    for (const auto& [name, color] : kDifficulties) {
        options.push_back(fmt::format("<color='{}'>{}</color>", color, Utf8::ToUpper(Tr(name))));
    }
    return options;
}

// Takes a row of the table, not the charId stored in the hero it returns. The entry at that row
// must not be null.
const CharacterData& Hero(int row) {
    return *DataCache::arrCharData.at(row);
}
}  // namespace

void FormVerus::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("grid", grid);
    layout.Field("sidePlayer", sidePlayer);
    layout.Field("sideEnemy", sideEnemy);
    layout.Field("dropDownSelect", dropDownSelect);
    layout.Field("txtWhoSelect", txtWhoSelect);
    layout.Field("txtReward", txtReward);
    layout.Field("btnFight", btnFight);
    layout.Field("objHidebtnPlay", objHidebtnPlay);
    layout.Field("objSelected", objSelected);
    layout.Field("objSelectEnemy", objSelectEnemy);
    layout.Handler("OnClickSelectHero", &FormVerus::OnClickSelectHero);
    layout.Handler("OnClickLockSelected", &FormVerus::OnClickLockSelected);
    layout.Handler("DropdownValueChanged", &FormVerus::DropdownValueChanged);
    layout.Handler("OnClickFight", &FormVerus::OnClickFight);
}

void FormVerus::Open() {
    FormBase::Open();
    // Opening picks both sides afresh, and a pick clicks.
    PlaySoundClick();
    Init();
    After(kTutorialDelay, [this] { CheckTutorial(); });
}

// Enter comes last because it ends in ShowPicks, which reads both rows and, through Reward, the
// dropdown's value.
void FormVerus::Init() {
    grid->ShowUnlockedFirst();
    // Both sides start on the same hero, so the rank gap is 0 and the reward is the plain base for
    // Easy. The grid must have at least one row, since front() needs one.
    IdSelect = idSelectEnemy = grid->Rows().front();
    dropDownSelect->SetOptions(DifficultyOptions());
    dropDownSelect->SetValueSilently(ToIndex(DifficultMode::Easy));
    isRewardGrouped = false;
    sidePlayer->Show(Hero(IdSelect));
    ShowEnemy(idSelectEnemy);
    Enter(Phase::PickingHero);
}

void FormVerus::CheckTutorial() {
    // The flag is written only when the guide is about to open. While the hero is locked or the
    // guide is turned off it stays 0, so a later opening of the form tries again.
    if (ObscuredPrefs::GetInt(KeyData::keyTutorialVersus) != 0) return;
    if (!Hero(kTutorialHero).isUnlock || Menu().isTurnOffTutorial) return;
    ObscuredPrefs::SetInt(KeyData::keyTutorialVersus, 1);
    // A quick player may already be past the guide's first step.
    Init();
    dropDownSelect->SetValue(ToIndex(DifficultMode::Normal));
    Menu().formTutorialVersus->Open();
}

// The two sides follow the phase: Picking and Waiting, then Confirmed and Picking, then Confirmed
// for both. Neither pick is touched, so going back to PickingHero keeps the opponent chosen
// earlier.
void FormVerus::Enter(Phase next) {
    using enum VersusSide::State;
    phase = next;
    const bool isReady = phase == Phase::Ready;
    if (phase == Phase::PickingHero) {
        sidePlayer->SetState(Picking);
        sideEnemy->SetState(Waiting);
        txtWhoSelect->SetText(Tr(Key::SelectYourCharacter));
    } else {
        sidePlayer->SetState(Confirmed);
        sideEnemy->SetState(isReady ? Confirmed : Picking);
        txtWhoSelect->SetText(isReady ? "" : Tr(Key::SelectEnemyCharacter));
    }
    objHidebtnPlay->SetActive(!isReady);
    btnFight->grey = !isReady;
    ShowPicks();
}

void FormVerus::ShowPicks() {
    grid->Select(phase == Phase::PickingHero ? IdSelect : idSelectEnemy);
    objSelected->SetParent(&grid->ButtonOf(IdSelect)->Object());
    objSelectEnemy->SetParent(&grid->ButtonOf(idSelectEnemy)->Object());
    objSelectEnemy->SetActive(phase != Phase::PickingHero);
    const int reward = Reward();
    txtReward->SetText(isRewardGrouped ? Utils::formatStringWithDot(reward)
                                       : std::to_string(reward));
}

void FormVerus::ShowEnemy(int id) {
    Log::Debug("========> ID: {}", ToIndex(Hero(id).charId));
    sideEnemy->Show(Hero(id));
}

int FormVerus::Reward() const {
    return VersusRules::Get().GetRewardRankEnemy(
        static_cast<DifficultMode>(dropDownSelect->Value()), Hero(IdSelect).rank,
        Hero(idSelectEnemy).rank);
}

void FormVerus::OnClickSelectHero(int id) {
    // Locked heroes cannot be picked for either side, and in Ready both picks are frozen until a
    // confirm button is pressed again.
    if (!Hero(id).isUnlock || phase == Phase::Ready) return;
    if (phase == Phase::PickingHero) {
        IdSelect = id;
        sidePlayer->Show(Hero(id));
        Menu().formTutorialVersus->CheckTutorial(Step::PickHero);
    } else {
        if (id == idSelectEnemy) return;
        idSelectEnemy = id;
        ShowEnemy(id);
        Menu().formTutorialVersus->CheckTutorial(Step::PickEnemy);
    }
    isRewardGrouped = phase == Phase::PickingHero;
    PlaySoundClick();
    ShowPicks();
}

// Each button toggles. The player's leads from PickingHero to PickingEnemy, and from either later
// phase back to PickingHero, so taking back the hero in Ready also takes back the opponent's
// confirmation. The opponent's swaps PickingEnemy and Ready, and during PickingHero it only
// clicks.
void FormVerus::OnClickLockSelected(bool isEnemy) {
    PlaySoundClick();
    if (!isEnemy) {
        Enter(phase == Phase::PickingHero ? Phase::PickingEnemy : Phase::PickingHero);
        Menu().formTutorialVersus->CheckTutorial(Step::ConfirmHero);
    } else if (phase != Phase::PickingHero) {
        Enter(phase == Phase::Ready ? Phase::PickingEnemy : Phase::Ready);
        Menu().formTutorialVersus->CheckTutorial(Step::ConfirmEnemy);
    }
}

void FormVerus::DropdownValueChanged() {
    isRewardGrouped = false;
    ShowPicks();
    txtReward->Play("bump");
}

void FormVerus::OnClickFight() {
    using namespace VariableSystem;
    PlaySoundClick();
    gameMode = GameMode::Versus;
    DataCache::charHeroSelected = DataCache::arrCharData.at(IdSelect);
    idEnemyVerus = idSelectEnemy;
    charEnemySelected = Hero(idSelectEnemy).charId;
    // GetEnemyData takes the charId set just above, so these two lines cannot change places.
    DataCache::enemyDataSelected = enemySelected = DataExtenstions::GetEnemyData(charEnemySelected);
    // Worked out by the same method as the figure on the screen, so the two agree.
    coinRewardVerus = Reward();
    // The fight applies the chosen difficulty by a factor of its own, so this one goes first.
    factorIncVerus = VersusRules::Get().GetFactorRankEnemy(diffMode, Hero(IdSelect).rank,
                                                           Hero(idSelectEnemy).rank);
    diffMode = static_cast<DifficultMode>(dropDownSelect->Value());

    Menu().formTutorialVersus->CheckTutorial(Step::Fight);
    Menu().formSelectMap->Open();
    Close();
}
