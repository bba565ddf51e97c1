/*
 * Settles a raid fight and shows what it did to the boss. `Init` reads the health from before the
 * fight, derives the damage from what is left, books it, pays for a win and draws the boss, all
 * before the raid saves the new health and is set up again. The labels filled after that use the
 * damage worked out earlier and the raid's running total. Either button uploads the record before
 * the menu loads.
 */
#include "modes/raid/form_result_ape_planet.h"

#include <algorithm>

#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "core/text/tr.h"
#include "core/util/formats.h"
#include "core/util/random_tools.h"
#include "data/modes/data_ape_planet_mode.h"
#include "data/variable_system.h"
#include "engine/anim/portrait.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/raid/item_gift_ape_planet.h"
#include "online/net_controller.h"

REGISTER_COMPONENT(FormResultApePlanet);

void FormResultApePlanet::Bind(Binder& layout) {
    ModeResult::Bind(layout);
    layout.Field("imgBoss", imgBoss);
    layout.Field("imgFillHpBoss", imgFillHpBoss);
    layout.Field("txtNameBoss", txtNameBoss);
    layout.Field("txtHpCollected", txtHpCollected);
    layout.Field("txtHpCollectAllTime", txtHpCollectAllTime);
    layout.Field("txtRemainingBoss", txtRemainingBoss);
    layout.Field("objRemainingBoss", objRemainingBoss);
    layout.Field("arrItemGiftApe", arrItemGiftApe);
    layout.Handler("OnClickClose", [] {
        SendDataServer();
        ReturnToMenu();
    });
    layout.Handler("OnClickContinue", [] {
        // Set before the menu loads; this is all that sets the button apart from closing.
        VariableSystem::isOpenApeMode = true;
        SendDataServer();
        ReturnToMenu();
    });
}

void FormResultApePlanet::Init(bool isWin) {
    DataApePlanetMode& raid = *DataApePlanetMode::instance;
    // Read before anything is booked, because saving the wounds below changes the raid's health.
    const DataApePlanetMode::Health before = raid.ScaledHealth();
    // A win counts as no health left, whatever the enemy still holds.
    const float left = isWin ? 0 : Fight().enemyController->Hp;
    // A boss that ends with more health than it began with counts as no damage; a negative value
    // must not reach the unsigned conversion. From 1,000 down to 350 gives 650.
    const auto hpCollect = static_cast<std::uint64_t>(std::max(before.current - left, 0.f));

    raid.AddHpSaved(hpCollect);
    if (isWin) raid.OnGetGiftReward();
    ItemGiftApePlanet::Fill(arrItemGiftApe, raid.rewards);
    const float healthShare = Ratio(left, before.max);
    if (!isWin) Log::Debug("percentHP : {}", healthShare);
    ShowBoss(healthShare);
    // Only a boss still standing has health left to show.
    objRemainingBoss->SetActive(!isWin);

    // This may move on to the next difficulty, so the one just fought is shown first.
    raid.SaveHPAttack(left);
    raid.Init();
    txtHpCollected->SetText(Utils::ToShortFormat(static_cast<float>(hpCollect)));
    txtHpCollectAllTime->SetText(Utils::ToShortFormat(raid.HpCollect));
    Present(isWin);
}

void FormResultApePlanet::ShowBoss(float healthShare) {
    const DataApePlanetMode& raid = *DataApePlanetMode::instance;
    imgBoss->SetLook(DataApePlanetMode::LookOf(raid.Boss()));
    txtNameBoss->SetText(
        fmt::format("{} ({})", Utf8::ToUpper(Tr(raid.nameBoss)), Tr(EnumName(raid.modeApe))));
    imgFillHpBoss->SetFill(healthShare);
    // Rounded up, so a boss with 0.4% left shows 1% and not 0%.
    txtRemainingBoss->SetText(fmt::format("{}%", CeilToInt(healthShare * 100)));
}

void FormResultApePlanet::SendDataServer() {
    if (ObscuredPrefs::Get<std::string>(KeyData::keyNamePlayer, {}).empty()) {
        // The name is stored, so later uploads keep it.
        ObscuredPrefs::Set(KeyData::keyNamePlayer, "Stick" + Utils::GetRandomNameStick());
    }
    NetController::instance->SendDataToServer();
}
