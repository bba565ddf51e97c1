/*
 * Offers the opponent just beaten as a hero and, after a rewarded video, raises its level by one.
 * Open fills the title and the figure from the selection shared in VariableSystem; the video's
 * callback changes and saves the hero, then starts the celebration. OnClickClose hands the fight
 * over to its win popup before this form goes away.
 */
#include "modes/story/form_gift_free_heroes.h"

#include "battle/game_manager.h"
#include "core/text/tr.h"
#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/base/strings.h"
#include "engine/ui/text.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(FormGiftFreeHeroes);

using VariableSystem::charEnemySelected;

void FormGiftFreeHeroes::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtSuccess", txtSuccess);
    layout.Field("figure", figure);
    layout.Field("btnVideo", btnVideo);
    layout.Field("objBtnClose", objBtnClose);
    layout.Field("objLevel", objLevel);
    layout.Field("objTxtLevel", objTxtLevel);
    layout.Field("objBtnOk", objBtnOk);
    layout.Handler("OnClickWatchAds", &FormGiftFreeHeroes::OnClickWatchAds);
    layout.Handler("OnClickClose", &FormGiftFreeHeroes::OnClickClose);
}

void FormGiftFreeHeroes::Open() {
    FormBase::Open();
    txtSuccess->SetText(Tr(Key::TitleGiftFreeHeroes) + " " +
                        Utf8::ToUpper(VariableSystem::enemySelected->name));
    figure->SetLook(ToIndex(charEnemySelected));
    // Until this second is over the video offer stands alone, provided the layout starts with the
    // close button hidden.
    After(1, [this] { objBtnClose->SetActive(true); });
}

void FormGiftFreeHeroes::OnClickWatchAds() {
    QX_Interface::current->ShowRewardAds(
        *this, [this] { OnCallBackWatchAds(); }, "rewardads_addlevelfreehero",
        VariableSystem::levelCurrent);
}

// The check below works because IEShowUpgradeLevel hides btnVideo: a later reward finds it
// inactive and returns before the level rises again.
void FormGiftFreeHeroes::OnCallBackWatchAds() {
    // A second tap may have asked for a second video, but the gift is one level.
    if (!btnVideo->ActiveSelf()) return;
    const HeroPtr hero = DataExtenstions::GetCharData(charEnemySelected);
    ++hero->level;
    // Saved before the celebration starts, so the level does not depend on the animation reaching
    // its end.
    DataCache::SaveDataChar(hero->id);
    StartSequence(IEShowUpgradeLevel());
}

Sequence FormGiftFreeHeroes::IEShowUpgradeLevel() {
    objBtnClose->SetActive(false);
    btnVideo->SetActive(false);
    figure->Play("ki_charge_a");
    co_await Seconds{1};
    figure->Play("victory");
    // The gift is always one level, whatever level the hero has now.
    objTxtLevel->SetText(Tr(Key::Level) + " 1");
    objLevel->SetActive(true);
    co_await Seconds{1};
    objBtnOk->SetActive(true);
}

void FormGiftFreeHeroes::OnClickClose() {
    GameManager::Instance()->ShowTextAndPopupWin();
    Close();
}
