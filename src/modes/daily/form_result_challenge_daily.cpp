/*
 * Settles the daily challenge before the result is presented. Init branches on the outcome: a win
 * goes through PayGift, which credits the gift and fills in its texts, and is then recorded in
 * VariableSystem, while a loss only clears DailyChallengeData::IsFree. Both paths end in Present,
 * by which time the balances and texts are already set.
 */
#include "modes/daily/form_result_challenge_daily.h"

#include "core/util/formats.h"
#include "data/modes/daily_challenge_data.h"
#include "data/player.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "online/log_manager.h"

REGISTER_COMPONENT(FormResultChallengeDaily);

namespace {
constexpr int kWonToday = 2;
}

void FormResultChallengeDaily::Bind(Binder& layout) {
    ModeResult::Bind(layout);
    layout.Field("objFrameCoinPvp", objFrameCoinPvp);
    layout.Field("txtCoinAdd", txtCoinAdd);
    layout.Field("txtCoinPvpAdd", txtCoinPvpAdd);
    layout.Handler("OnClickClose", ReturnToMenu);
}

void FormResultChallengeDaily::Init(bool isWin) {
    if (isWin) {
        PayGift();
        // The popup stores 1 when it closes, and only over a 0, so opening it again does not undo
        // this mark of a win.
        VariableSystem::IsPlayedChallenge = kWonToday;
        ++VariableSystem::CountMatchWinChallenge;
        Player::ReportMission(MissionType::WinRaidBoss);
    } else {
        DailyChallengeData::IsFree = false;
    }
    Present(isWin);
}

void FormResultChallengeDaily::PayGift() {
    const auto& [coins, gems] = DailyChallengeData::instance->Tier().giftFree;
    VariableSystem::AddCoins(coins.valueAdd);
    LogManager::LogResource("source", "coinwinraidbossdaily", "", "coin", coins.valueAdd,
                            VariableSystem::LevelMax);
    VariableSystem::AddGems(gems.valueAdd);
    LogManager::LogResource("source", "coinpvpwinraidbossdaily", "", "coinpvp", gems.valueAdd,
                            VariableSystem::LevelMax);

    txtCoinAdd->SetText("+" + Utils::formatStringWithDot(coins.valueAdd));
    txtCoinPvpAdd->SetText("+" + Utils::formatStringWithDot(gems.valueAdd));
    // With a gem gift of 0 the frame is hidden, so no "+0" is shown.
    objFrameCoinPvp->SetActive(gems.valueAdd > 0);
}
