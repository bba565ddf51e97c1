#include "menu/heroes/form_select_hero_first_game.h"

#include "core/sound_controller.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "menu/heroes/item_select_hero_first.h"
#include "menu/menu_manager.h"
#include "screens/form_loading.h"

REGISTER_COMPONENT(FormSelectHeroFirstGame);

namespace {

constexpr float kHushedVolume = 0.25f;
constexpr float kDarkeningSeconds = 1.5f;
constexpr float kStormAlpha = 0.7f;

void PlayBeat(int beat) {
    SoundController::Instance()->PlaySoundWhilePlaying(MenuSound::kFirstPick + beat);
}

}  // namespace

void FormSelectHeroFirstGame::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("imgBgBlack", imgBgBlack);
    layout.Field("objCover", objCover);
    layout.Field("objUI", objUI);
    layout.Field("objEffThunder", objEffThunder);
    layout.Field("objPortals", objPortals);
    layout.Field("arrItemHeroes", arrItemHeroes);
    layout.Handler("OnSelectHeroes", &FormSelectHeroFirstGame::OnSelectHeroes);
    layout.Handler("OnClickConfirm", &FormSelectHeroFirstGame::OnClickConfirm);
}

void FormSelectHeroFirstGame::Open() {
    FormBase::Open();
    StartSequence(IEShow());
}

Sequence FormSelectHeroFirstGame::IEShow() {
    co_await Seconds{2};
    SoundController::Instance()->ChangeVolumeMusic(kHushedVolume);
    PlayBeat(0);
    Tween::Property(*imgBgBlack, &Widget::alpha, &Widget::SetAlpha, kStormAlpha, kDarkeningSeconds);
    co_await Seconds{kDarkeningSeconds};

    objEffThunder->SetActive(true);
    PlayBeat(1);
    co_await Seconds{3};

    objEffThunder->SetActive(false);
    objPortals->SetActive(true);
    PlayBeat(2);
    co_await Seconds{2.5f};

    objPortals->SetActive(false);
    for (const auto& candidate : arrItemHeroes) {
        candidate->OnSpawn();
        co_await Seconds{0.4f};
    }
    co_await Seconds{1};

    objUI->SetActive(true);
    objCover->SetActive(false);
    SoundController::Instance()->ChangeVolumeMusic(SoundController::kRestingVolume, true);
    OnSelectHeroes(0);
}

void FormSelectHeroFirstGame::OnSelectHeroes(int id) {
    idCurrent = id;
    for (const auto& candidate : arrItemHeroes) candidate->OnDisableChoose();
    arrItemHeroes.at(id)->OnChoose();
}

void FormSelectHeroFirstGame::OnClickConfirm() {
    const int row = arrItemHeroes.at(idCurrent)->heroRow;
    DataCache::arrCharData.at(row)->isUnlock = true;
    DataCache::SaveDataChar();
    VariableSystem::IdHeroSelectFirstGame = row;
    DataCache::charHeroSelected = DataCache::arrCharData.at(row);
    DataCache::enemyDataSelected = DataCache::lstEnemyData.at(DataCache::kTrainingEnemyRow);
    VariableSystem::charEnemySelected = DataCache::enemyDataSelected->charId;
    VariableSystem::enemySelected = DataCache::enemyDataSelected;
    VariableSystem::levelStoryCurrent = DataCache::arrLevelData.at(0);
    VariableSystem::gameMode = GameMode::Story;
    ObscuredPrefs::SetInt(KeyData::keyTutorialInGame, 1);
    StartSequence(IEConfirm());
}

Sequence FormSelectHeroFirstGame::IEConfirm() {
    objCover->SetActive(true);
    Tween::Property(*objUI->GetComponent<Widget>(), &Widget::alpha, &Widget::SetAlpha, 0.f, 0.8f);
    co_await Seconds{0.3f};
    for (int id = 0; id < std::ssize(arrItemHeroes); ++id) {
        if (id == idCurrent) continue;
        arrItemHeroes[id]->OnShowNotSelected();
        co_await Seconds{0.2f};
    }
    co_await Seconds{0.5f};
    arrItemHeroes.at(idCurrent)->OnShowSelected();
    co_await Seconds{2};
    Menu().formLoading->Init("GamePlay", 1);
}
