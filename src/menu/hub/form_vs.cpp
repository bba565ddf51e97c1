#include "menu/hub/form_vs.h"

#include "core/text/tr.h"
#include "data/data_cache.h"
#include "data/heroes/forms.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "screens/form_loading.h"

REGISTER_COMPONENT(FormVS);

namespace {

std::string Occasion() {
    switch (VariableSystem::gameMode) {
    case GameMode::Story: return TrNumbered(Key::Level, VariableSystem::levelCurrent);
    case GameMode::Trainning: return Tr(Key::TrainingMode);
    case GameMode::Pvp: return Tr(Key::Pvp);
    case GameMode::Challenge: return Tr(Key::DailyChallenge);
    case GameMode::ApePlanet: return Tr(Key::ApePlanet);
    default: return Tr(Key::VersusMode);
    }
}

/// Rushes in, then powers up.
void Enter(Figure& figure, std::string_view look) {
    constexpr float kRushSeconds = 0.3f;
    constexpr float kChargeSeconds = 0.8f;
    figure.SetLook(look);
    figure.Play("move_forward", true, 0);
    figure.Queue("ki_charge_a", true, kRushSeconds);
    figure.Queue("stance", true, kChargeSeconds);
}

}  // namespace

void FormVS::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("figureHero", figureHero);
    layout.Field("figureBot", figureBot);
    layout.Field("txtHero", txtHero);
    layout.Field("txtBot", txtBot);
    layout.Field("txtMode", txtMode);
    layout.Field("audioSource", audioSource);
}

void FormVS::Open() {
    if (isOpened) return;
    FormBase::Open();
    if (!DataCache::charHeroSelected) DataCache::charHeroSelected = DataCache::arrCharData.at(0);
    const CharacterData& hero = *DataCache::charHeroSelected;
    const EnemyData& enemy = *DataCache::enemyDataSelected;

    Enter(*figureHero, std::to_string(ToIndex(hero.charId)));
    const std::string enemyLook = Forms::OpponentLook(enemy.charId, VariableSystem::gameMode);
    Log::Debug("=====> Index Anim: {}", enemyLook);
    Enter(*figureBot, enemyLook);
    txtHero->SetText(hero.name);
    txtBot->SetText(enemy.name);
    txtMode->SetText(Occasion());
    StartSequence(IEWait());
}

Sequence FormVS::IEWait() {
    co_await Seconds{0.1f};
    if (VariableSystem::IsSound) audioSource->Play();
    co_await Seconds{1.5f};
    Menu().formLoading->Init("Gameplay", 0.6f);
}
