/*
 * Closes a tower run by showing the floor reached, the best floor, the coins and the souls won.
 * Open reads the run's totals from the fight and DataTowerMode, pays the coin bonus and passes on
 * to the base class whether the player got past the first floor. Since Open itself adds coins, it
 * must run once per run.
 */
#include "modes/tower/form_result_power_challenge.h"

#include "battle/fighter/fight.h"
#include "core/text/tr.h"
#include "core/util/formats.h"
#include "data/modes/data_tower_mode.h"
#include "data/rewards/shop_tables.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/tower/tower_run.h"

REGISTER_COMPONENT(ItemResultPowerMode);
REGISTER_COMPONENT(FormResultPowerChallenge);

void ItemResultPowerMode::Bind(Binder& layout) {
    layout.Field("imgSoul", imgSoul);
    layout.Field("txtCount", txtCount);
}

void ItemResultPowerMode::Init(SoulsID soulsId, int count) {
    imgSoul->SetSprite(SoulIcon(soulsId));
    txtCount->SetText(fmt::format("X{}", count));
    SetActive(true);
}

void FormResultPowerChallenge::Bind(Binder& layout) {
    ModeResult::Bind(layout);
    layout.Field("txtThisRecord", txtThisRecord);
    layout.Field("txtYourTopRecord", txtYourTopRecord);
    layout.Field("txtCoinEarn", txtCoinEarn);
    layout.Field("objX2", objX2);
    layout.Field("objLoot", objLoot);
    layout.Field("rectbtnRetry", rectbtnRetry);
    layout.Field("arrItemsResult", arrItemsResult);
    layout.Handler("OnClickHome", ReturnToMenu);
    layout.Handler("OnClickPlayMore", [] {
        // Set before leaving, so that the flag is already there when the menu comes up.
        VariableSystem::isOpenPowerChallengeMode = true;
        ReturnToMenu();
    });
}

void FormResultPowerChallenge::Open() {
    const int floor = DataTowerMode::instance->floorCurrent;
    txtThisRecord->SetText(TrNumbered(Key::Stage, floor));
    txtYourTopRecord->SetText(TrNumbered(Key::Stage, VariableSystem::IndexFloorSaved));

    const bool hasClimbed = floor > 1;
    const std::int64_t earned = Fight().coinAllPC;
    // Beyond floor 1 this adds coinAllPC once, while the label shows double: with 500 coins on
    // floor 4, 500 are added here and the text stands for 1000. On floor 1 nothing is added here
    // and the label shows 500.
    if (hasClimbed) VariableSystem::AddCoins(Fight().coinAllPC);
    txtCoinEarn->SetText(Utils::formatStringWithDot(hasClimbed ? 2 * earned : earned));
    objX2->SetActive(hasClimbed);

    ShowSouls();
    // The retry button is shown only while the count of joined runs is below the daily limit.
    rectbtnRetry->SetActive(VariableSystem::IndexJoinPowerMode < TowerRun::kRunsPerDay);
    Present(hasClimbed);
}

void FormResultPowerChallenge::ShowSouls() {
    const std::vector<GiftsInTower>& souls = Fight().lstGiftSoulsInTower;
    objLoot->SetActive(!souls.empty());
    for (const GiftsInTower& gift : souls) {
        // The soul's index picks its slot, so arrItemsResult must follow the order of SoulsID, and
        // at() throws if a slot is missing. Two entries with the same soul would not add up: the
        // later count replaces the earlier one. Slots without a gift are left as the layout has
        // them.
        arrItemsResult.at(ToIndex(gift.soulsID))->Init(gift.soulsID, gift.giftSouls);
    }
}
