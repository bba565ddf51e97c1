/*
 * Shows the lost fight's damage per second and a line that depends on the mode, then hands over to
 * the shared result screen. Its buttons leave for a new fight or for the menu, with a flag set
 * that asks for the hero shop.
 */
#include "battle/screens/form_lose.h"

#include "battle/fighter/fight.h"
#include "battle/sound_control_in_game.h"
#include "core/text/tr.h"
#include "data/variable_system.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(FormLose);

namespace {
/// The share of players said to have passed the level.
float PercentPassing(int level) {
    if (level < 2) return 99;
    // Falls by 0.2 a level from level 2: level 52 gives 88.24. From level 494 on it stays at 0.01.
    return std::clamp(98.24f - 0.2f * static_cast<float>(level - 2), 0.01f, 98.24f);
}
}  // namespace

void FormLose::Bind(Binder& layout) {
    ResultScreen::Bind(layout);
    layout.Field("txtTitleNotPass", txtTitleNotPass);
    layout.Handler("OnClickRetry", [] { Leave("GamePlay"); });
    layout.Handler("OnClickUpgrade", [] {
        VariableSystem::isOpenShopHeroFromGame = true;
        Leave("Menu", 2);
    });
}

void FormLose::Open() {
    // A second call while the screen is up would present the result and play its sound again.
    if (isOpened) return;
    txtScore->SetText(std::to_string(ToInt(Fight().DamagePerSecond())));
    // Training and the tournament keep the screen's own line.
    if (IsMode(GameMode::Story)) {
        txtTitleNotPass->SetText(WithPercent(Tr(Key::TitleLoseWorld), "99",
                                             PercentPassing(VariableSystem::levelCurrent), ""));
    } else if (IsMode(GameMode::Versus)) {
        txtTitleNotPass->SetText(Tr(Key::TitleLoseVersus));
    }
    Present(PassLevelStatus::Fail);
    FightSound().PlaySoundUI(SoundControlInGame::kLoseScreen);
    After(0.5f, OnCheckPush);
}
