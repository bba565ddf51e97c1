/*
 * Lets the player pick an unlocked hero, shows its figure, stats and tags, and starts the fight.
 * Each accepted pick is written at once to IDSelected and charHeroSelected, so OnClickPlay has no
 * hero left to pass on. The shared gameMode decides whether the player may go back, where closing
 * leads, and which screen follows the play button.
 */
#include "modes/story/form_select_hero_story.h"

#include "core/text/tr.h"
#include "core/util/formats.h"
#include "data/cards/cards.h"
#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/ui/text.h"
#include "menu/hub/form_select_mode.h"
#include "menu/hub/form_vs.h"
#include "menu/menu_manager.h"
#include "modes/story/form_story.h"
#include "screens/form_loading.h"
#include "screens/hero_grid.h"

REGISTER_COMPONENT(FormSelectHeroStory);

using VariableSystem::gameMode;

namespace {
constexpr int kShownSpeedFactor = 1000;
constexpr float kCloseDelay = 0.2f;
}  // namespace

void FormSelectHeroStory::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("lstItems", lstItems);
    layout.Field("figure", figure);
    layout.Field("txtName", txtName);
    layout.Field("txtLevel", txtLevel);
    layout.Field("txtHp", txtHp);
    layout.Field("txtPower", txtPower);
    layout.Field("txtAttack", txtAttack);
    layout.Field("txtSpeed", txtSpeed);
    layout.Field("arrTxtTags", arrTxtTags);
    layout.Field("objbtnClose", objbtnClose);
    layout.Handler("OnClickSelectedHero", &FormSelectHeroStory::OnClickSelectedHero);
    layout.Handler("OnClickPlay", &FormSelectHeroStory::OnClickPlay);
    layout.Handler("OnClickClose", &FormSelectHeroStory::OnClickClose);
}

void FormSelectHeroStory::Open() {
    FormBase::Open();
    // These modes have taken their price by now, so there is no way back; a fight reloads the menu.
    if (gameMode == GameMode::Challenge || gameMode == GameMode::PowerChallenge ||
        gameMode == GameMode::ApePlanet) {
        objbtnClose->SetActive(false);
    }

    const int strongest = VariableSystem::IdHeroStrongestAll;
    Log::Debug("ID HERO STRONGEST: {}", strongest);
    lstItems->ShowUnlockedFirst();
    // The opening choice takes the same path as a tap, so it also plays the click sound. Were this
    // hero locked, the earlier selection would stay.
    OnClickSelectedHero(strongest);
    lstItems->ScrollTo(strongest);
}

void FormSelectHeroStory::OnClickSelectedHero(int id) {
    PlaySoundClick();
    const HeroPtr hero = DataCache::arrCharData.at(id);
    // A locked hero leaves the shared selection and the panel as they were; only the click is
    // heard.
    if (!hero->isUnlock) return;
    VariableSystem::IDSelected = id;
    DataCache::charHeroSelected = hero;

    lstItems->Select(id);
    figure->SetLook(ToIndex(hero->charId));
    figure->Play("taunt", false, 0);
    figure->Queue("stance");
    txtName->SetText(hero->name);
    ShowStats(*hero);
    GetTagListChar(*hero);
}

// Card lines are added to the base value first, and the set bonus then multiplies the sum: 1000 HP
// with 200 from cards and a set bonus of 0.1 gives about 1320. Speed takes no set bonus here. Its
// card part is multiplied by the same factor that GetSpeed receives, so a card speed of 0.05 adds
// 50 to the shown number.
void FormSelectHeroStory::ShowStats(const CharacterData& hero) {
    using namespace DataExtenstions;
    const Cards::Lines cards = Cards::LinesOf(hero);
    const SetBonus set = Cards::SetBonusOf(hero);
    const float speed = GetSpeed(hero, kShownSpeedFactor) + cards.speed * kShownSpeedFactor;
    txtLevel->SetText(std::to_string(hero.level));
    txtHp->SetText(std::to_string(ToInt((GetHP(hero) + cards.hp) * (1 + set.HP))));
    txtAttack->SetText(std::to_string(ToInt((GetDamage(hero) + cards.atk) * (1 + set.ATK))));
    txtSpeed->SetText(Utils::formatStringWithDot(ToInt(speed)));
    txtPower->SetText(FloatText(GetPower(hero)));
}

void FormSelectHeroStory::GetTagListChar(const CharacterData& hero) {
    for (size_t i = 0; i < arrTxtTags.size(); ++i) {
        const bool hasTag = i < hero.lstTagLists.size();
        // The label's parent is switched, so whatever frames the tag goes with it. With three
        // labels and two tags the third frame is hidden; tags beyond the last label are not shown.
        arrTxtTags[i]->ParentWidget()->SetActive(hasTag);
        if (hasTag) arrTxtTags[i]->SetText(TrName(DataStarStoryMode::TagName(hero.lstTagLists[i])));
    }
}

void FormSelectHeroStory::OnClickPlay() {
    PlaySoundClick();
    // Training takes its opponent from a fixed table row, replacing whatever was selected before.
    // This must happen before the next screen opens.
    if (gameMode == GameMode::Trainning)
        DataCache::enemyDataSelected = DataCache::lstEnemyData.at(DataCache::kTrainingEnemyRow);
    // The form stays for a fifth of a second while the next screen comes up over it.
    After(kCloseDelay, [this] { Close(); });
    if (gameMode == GameMode::PowerChallenge) {
        Menu().formLoading->Init("Gameplay", 0.6f);
    } else {
        Menu().formVS->Open();
    }
}

void FormSelectHeroStory::OnClickClose() {
    PlaySoundClick();
    // Training goes back to the mode choice; the other modes that keep their close button go back
    // to the story map.
    if (gameMode == GameMode::Trainning) {
        Menu().formSelectMode->Open();
    } else {
        Menu().formStory->Open();
    }
    Close();
}
