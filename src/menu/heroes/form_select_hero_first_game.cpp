/*
 * Stages the first choice of a hero and then starts the first fight with it. IEShow sets a flag,
 * Update darkens the sky frame by frame and then starts IESpawn, which brings in the candidates
 * and hands control to the player. Confirming saves the hero, fills in the shared state that
 * describes the fight, and plays IEConfirm, which ends by loading the game scene.
 */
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
/// The sky's grey level loses two steps a frame down to this, in about 90 frames from white.
constexpr int kDarkestGrey = 76;
constexpr int kGreyStep = 2;
/// How far the choice's title and button sink as the choice is made.
constexpr float kUiDrop = 525;

// The beats are numbered 0 to 2 in order of play, so their sounds must stand in that order from
// kFirstPick on.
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
    imgBgBlack->SetActive(true);
    isChangeColorSky = true;
    PlayBeat(0);
}

// The arena is drawn as it is; the sky takes the grey (m, m, m) by the shade over it, which lets
// 1 - m/255 of the arena's light through.
void FormSelectHeroFirstGame::Update() {
    if (!isChangeColorSky) return;
    // The test comes before the subtraction, so an odd count ends one below the limit: from 255 it
    // goes down to 77, then 75, and stops after 90 frames with an alpha of about 0.71. The pace
    // depends on the frame rate.
    if (maxColor >= kDarkestGrey) {
        maxColor -= kGreyStep;
        imgBgBlack->SetAlpha(1 - static_cast<float>(maxColor) / 255);
        return;
    }
    // Cleared before the sequence starts, so that the next frame does not start it again.
    isChangeColorSky = false;
    objEffThunder->SetActive(true);
    PlayBeat(1);
    StartSequence(IESpawn());
}

Sequence FormSelectHeroFirstGame::IESpawn() {
    co_await Seconds{3};

    objEffThunder->SetActive(false);
    objPortals->SetActive(true);
    PlayBeat(2);
    co_await Seconds{2.5f};

    objPortals->SetActive(false);
    for (const auto& candidate : arrItemHeroes) {
        candidate->OnSpawn();
        // Candidates appear one after another: three of them take 1.2 seconds, and the last wait
        // is followed by one more second.
        co_await Seconds{0.4f};
    }
    co_await Seconds{1};

    objUI->SetActive(true);
    objCover->SetActive(false);
    SoundController::Instance()->ChangeVolumeMusic(SoundController::kRestingVolume, true);
    // A hero is chosen from the start, so confirming works without a tap on one first. At least
    // one candidate is needed, as at(0) would throw.
    OnSelectHeroes(0);
}

void FormSelectHeroFirstGame::OnSelectHeroes(int id) {
    idCurrent = id;
    // Clears each candidate before marking one, so exactly one stays chosen, even if the same hero
    // is tapped again.
    for (const auto& candidate : arrItemHeroes) candidate->OnDisableChoose();
    arrItemHeroes.at(id)->OnChoose();
}

void FormSelectHeroFirstGame::OnClickConfirm() {
    // idCurrent is a place in arrItemHeroes, while heroRow is the row in the hero table, which the
    // lines below need.
    const int row = arrItemHeroes.at(idCurrent)->heroRow;
    DataCache::arrCharData.at(row)->isUnlock = true;
    DataCache::SaveDataChar();
    VariableSystem::IdHeroSelectFirstGame = row;
    // Read after the save, since saving replaces the records and an earlier pointer would be out
    // of date.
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
    // Covers the screen before the first wait: the choice is already saved, and the steps below go
    // on reading idCurrent.
    objCover->SetActive(true);
    Tween::MoveLocal(*objUI, {0, kUiDrop}, 0.8f);
    co_await Seconds{0.3f};
    for (int id = 0; id < std::ssize(arrItemHeroes); ++id) {
        // The chosen hero is skipped without a wait. With three candidates the others take 0.4
        // seconds, and the chosen one follows 1.2 seconds after the start.
        if (id == idCurrent) continue;
        arrItemHeroes[id]->OnShowNotSelected();
        co_await Seconds{0.2f};
    }
    co_await Seconds{0.5f};
    arrItemHeroes.at(idCurrent)->OnShowSelected();
    co_await Seconds{2};
    Menu().formLoading->Init("GamePlay", 1);
}
