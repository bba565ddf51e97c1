/*
 * Sets a fight up and steps it. `Start` picks the arena and the music and calls `Init`, which
 * builds and places the fighters, hides their skeletons and hands over to the intro sequence.
 * `Update` then advances the clocks, the slow motion and the arena's drama. Pause and slow motion
 * both work through the global time scale, so each checks `isPaused` before changing it. The
 * remaining methods are small services for the display, the music and the moonlight.
 */
#include "battle/game_manager.h"

#include "battle/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fight_hud.h"
#include "battle/fighter/fight.h"
#include "battle/fighter/fighter_factory.h"
#include "battle/hero/char_controller.h"
#include "battle/hero/char_teammates.h"
#include "battle/screens/form_pause.h"
#include "battle/sound_control_in_game.h"
#include "core/util/objects.h"
#include "data/arenas.h"
#include "data/data_cache.h"
#include "data/modes/data_tower_mode.h"
#include "data/player.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/draw/arena.h"
#include "engine/draw/effect.h"
#include "engine/time/tween.h"
#include "engine/ui/widget.h"
#include "modes/tower/form_shop_special.h"
#include "platform/dev_keys.h"
#include "screens/popup_get_coin.h"
#include "skills/fight_hold.h"
#include "skills/skill_spawner.h"

REGISTER_COMPONENT(GameManager);

namespace {
constexpr float kQuietMusic = 0.2f;
constexpr float kNotEnoughKiSeconds = 0.5f;
constexpr float kMoonlightSeconds = 0.35f;
/// How fast the time scale comes back to 1 after a slow motion, in a real second.
constexpr float kSlowMotionRecovery = 5;

/// What entering a mode counts towards.
struct JoinRow {
    GameMode mode;
    // A reference, so that counting a join changes the saved variable itself and not a copy in the
    // table.
    const Saved<int>& counter;
    MissionType quests;
};
// A mode without a row here counts towards nothing.
constexpr JoinRow kJoins[] = {
    {GameMode::Pvp, VariableSystem::CountJoinPvP, MissionType::PlayModePvp},
    {GameMode::Challenge, VariableSystem::CountJoinChallenge, MissionType::PlayRaidBoss},
    {GameMode::PowerChallenge, VariableSystem::CountJoinPowerChallenge, MissionType::PlayModePC},
    {GameMode::ApePlanet, VariableSystem::CountJoinApePlanet, MissionType::PlayModeApe},
};

/// Two forms stand lower than the rest. Whatever the height, a body on the ground is drawn with its
/// soles on the floor.
void PlaceAtStart(FighterBase& fighter) {
    // The side gives the usual point; the two checks below replace only its height.
    Vec2 point = GameManager::kStartPoint[fighter.side];
    if (fighter.charID == CharacterID::Zeno) point.y = -4.9f;
    if (fighter.charID == CharacterID::OrichimaruWhiteSnake) point.y = -5.43f;
    fighter.SetPosition(point);
    fighter.SetActive(true);
}
}  // namespace

// Defaulted here because the header only forward-declares `GiftsInTower`, and a vector of an
// incomplete type cannot be destroyed there.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Bind(Binder& layout) {
    Singleton::Bind(layout);
    layout.Value("arrFactorVerus", arrFactorVerus);
    layout.Value("objItemDrop", objItemDrop);
    layout.Value("objEffCoinDrop", objEffCoinDrop);
    layout.Field("arenaContainer", arenaContainer);
    layout.Field("playerContainer", playerContainer);
    layout.Field("enemyContainer", enemyContainer);
    layout.Field("bgBlack", bgBlack);
    layout.Field("canvasBgMoonlight", canvasBgMoonlight);
    layout.Field("audioMusic", audioMusic);
    layout.Field("canvasGroup", canvasGroup);
    layout.Field("objPnAreyouready", objPnAreyouready);
    layout.Field("objLoadingPCMode", objLoadingPCMode);
    layout.Field("popupGetGift", popupGetGift);
    layout.Field("popupGetSouls", popupGetSouls);
    layout.Field("popupGetGems", popupGetGems);
    layout.Handler("OnClickPause", &GameManager::OnClickPause);
    layout.Handler("OnOpenTesting", &GameManager::OnOpenTesting);
    layout.Handler("OnOpenAreyouReady", &GameManager::OnOpenAreyouReady);
    layout.Handler("OnSaveMe", &GameManager::OnSaveMe);
}

void GameManager::Awake() {
    Singleton::Awake();
    // Only the instance that the singleton registered may become the shared runner; a second one
    // must not replace it.
    if (IsRegistered()) Utils::runner = getRunner();
}

void GameManager::Start() {
    SetBackground();
    const auto& themes = FightSound().arrClipsMusic;
    // Relies on an exclusive upper bound: three themes must give 0 to 2. The list must not be
    // empty.
    audioMusic->SetClip(themes[Random::Looks().Range(0, static_cast<int>(themes.size()))]);
    audioMusic->SetVolume(kQuietMusic);
    PlayMusic(true);
    // The first power and the first hit would otherwise read these mid-fight.
    SkillSpawner::Prepare();
    for (const TemplateList* list :
         {&arrPrefabSkill1, &arrPrefabSkillPower1, &arrPrefabSkillPower2, &lstEffHit}) {
        list->Count();
    }
    Init(true);
}

void GameManager::SetBackground() {
    const auto& arrBg = Arenas::All();
    int index = Random::Range(0, static_cast<int>(arrBg.size()));
    // A chosen map overrides the random draw. An index outside the arena list makes `at` throw
    // below.
    if (VariableSystem::IsSelectedMap) index = VariableSystem::idMapSelected;
    arena = Blueprint::Load(arrBg.at(index).blueprint).Instantiate<Arena>(arenaContainer.Get());
}

// The order matters: the hero has to be assembled before `LoadDataPlayer` places it, and both
// fighters have to exist before the scale checks and the hiding. The match flags are reset first
// because a later floor comes through here again with the last result still set.
void GameManager::Init(bool isLoadPlayer) {
    if (IsMode(GameMode::Story)) LoadDataStar();
    isStartMatch = false;
    isEndMatch = false;
    CountJoin();
    if (isLoadPlayer) AssembleHero();
    LoadDataPlayer(isLoadPlayer);
    LoadDataEnemy();
    hud->Introduce();

    charController->ScaleCheck();
    enemyController->ScaleCheck();
    // Only the drawings are hidden. The fighters themselves have been active since `PlaceAtStart`.
    charController->skeletonRig->visible = false;
    enemyController->skeletonRig->visible = false;
    charController->marker->SetActive(false);
    StartSequence(IEStartShow());
}

void GameManager::CountJoin() {
    for (const JoinRow& row : kJoins) {
        if (!IsMode(row.mode)) continue;
        ++row.counter;
        Player::ReportMission(row.quests);
    }
}

void GameManager::AssembleHero() {
    const CharacterData& hero = *DataCache::charHeroSelected;
    charController = FighterFactory::AssembleHero(hero.charId, *playerContainer);
    charController->heroID = hero.id;
    // The giant is built along with the hero and kept in `charOzaru`, so it already exists when it
    // is needed in the fight.
    charOzaru = FighterFactory::AssembleGiantHero(hero.skillId, *playerContainer);
    btnSkillCanvas->SetSkinBtn(hero, false, 0);
}

void GameManager::LoadDataPlayer(bool isLoadPlayer) {
    PlaceAtStart(*charController);
    cameraController->target1 = charController->Object();
    // A hero that is carried over to another floor is put back at its start and followed by the
    // camera, but not initialised again, which is how it stays as it was.
    if (isLoadPlayer) charController->Init();
}

void GameManager::LoadDataEnemy() {
    // These two modes set their own opponent and overwrite the selection. Every other mode uses
    // what was selected before the fight.
    if (IsMode(GameMode::PowerChallenge) || IsMode(GameMode::Trainning)) {
        VariableSystem::charEnemySelected = IsMode(GameMode::Trainning)
                                                ? CharacterID::SasukeShippuden
                                                : DataTowerMode::instance->enemyID;
        DataCache::enemyDataSelected =
            DataExtenstions::GetEnemyData(VariableSystem::charEnemySelected);
    }
    // Clears out the previous floor's opponent, which would otherwise share the container with the
    // new one.
    enemyContainer->DestroyChildren();
    enemyController =
        FighterFactory::AssembleEnemy(DataCache::enemyDataSelected->charId, *enemyContainer);
    PlaceAtStart(*enemyController);
    cameraController->target2 = enemyController->Object();
    enemyController->InitInfor();
    // Training begins with the opponent's AI standing still; `OnOpenTesting` toggles it from
    // there.
    if (IsMode(GameMode::Trainning)) isTesting = true;
}

void GameManager::Update() {
    FightHold::ReleaseOverHolds();
    // The fight's clock needs a running, unpaused match, whereas the level's clock below depends
    // on `isRunningTime` alone.
    if (IsMatchRunning() && !isPaused) timePlaying += Time::Delta();
    if (isRunningTime) timeDuration += Time::Delta();
    if (DevKeys::enabled) ReadDeveloperKeys();
    UpdateSlowMotion();
    arena->SetDrama(charController->IsCasting() || enemyController->IsCasting());
}

void GameManager::ReadDeveloperKeys() {
    if (DevKeys::Down("W")) {
        enemyController->OnHitFalling();
        enemyController->isDie = true;
        isEndMatch = true;
        OnWin();
    }
    if (DevKeys::Down("R")) {
        enemyController->Damage = 0;
        enemyController->Ki = enemyController->MaxKi = 1000;
    }
    if (DevKeys::Down("S")) OnOpenTesting();
    if (DevKeys::Down("M")) formShopSpecial->Init();
    if (DevKeys::Down("A")) charController->OnSkillSpam();
    if (DevKeys::Down("Z")) charController->OnMeleeAtk();
    if (DevKeys::Down("X")) charController->OnSkillPower1();
    if (DevKeys::Down("C")) charController->OnSkillPower2(false);
    if (DevKeys::Down("L")) charController->Hp = charController->MaxHp = 10;
}

void GameManager::PlaySlowMotionEffect(float timeScale, float duration) {
    // Setting a scale above 0 now would set the paused fight moving again.
    if (isPaused) return;
    Time::SetScale(timeScale);
    slomoDur = duration;
}

void GameManager::UpdateSlowMotion() {
    // Counts in fixed steps instead of `Time::Delta()`, so the slowed time does not stretch its
    // own duration. Afterwards the scale climbs by 5 a second: from 0.2 it is back at 1 after 0.8
    // / 5 = 0.16 s. The pause check keeps a paused scale of 0 from climbing too.
    if (slomoDur > 0) {
        slomoDur -= Time::kStep;
    } else if (!isPaused && Time::Scale() < 1) {
        Time::SetScale(std::min(1.f, Time::Scale() + kSlowMotionRecovery * Time::kStep));
    }
}

void GameManager::OnClickPause() {
    if (isEndMatch) return;
    SetPaused(true);
    formPause->Open();
}

// Resuming goes straight to full speed, even if the pause cut into a slow motion. Both fighters
// must exist, since their animators are stopped and started here as well.
void GameManager::SetPaused(bool paused) {
    isPaused = paused;
    Time::SetScale(paused ? 0 : 1);
    charController->anim->speed = enemyController->anim->speed = paused ? 0 : 1;
}

void GameManager::OnChangeMoveDir() {
    isMove8Direction = !isMove8Direction;
}

void GameManager::OnOpenTesting() {
    isTesting = !isTesting;
    hud->objTxtStopAI->SetActive(isTesting);
}

void GameManager::PlayMusic(bool isPlay) {
    // With the music setting off, a request to play stops the music instead.
    if (isPlay && VariableSystem::IsMusic) {
        audioMusic->Play();
    } else {
        audioMusic->Stop();
    }
}

void GameManager::PlayNotEnoughKI() {
    // Calls made while the notice is up are dropped, so an earlier timer cannot cut a later notice
    // short.
    if (hud->objNotEnoughKI->ActiveSelf()) return;
    hud->objNotEnoughKI->SetActive(true);
    After(kNotEnoughKiSeconds, [this] { hud->objNotEnoughKI->SetActive(false); });
}

void GameManager::ShowHitDame(bool isPlayer) {
    hud->ShowCombo(isPlayer ? TargetType::Player : TargetType::Enemy, true);
}

void GameManager::HideTxtHitDame(bool isPlayer) {
    hud->ShowCombo(isPlayer ? TargetType::Player : TargetType::Enemy, false);
    (isPlayer ? countHitDamePlayer : countHitDameEnemy) = 0;
    // Only the end of the hero's combo puts the opponent's combo thresholds back to 10 and 20; the
    // end of the opponent's own combo leaves them alone.
    if (!isPlayer) return;
    enemyController->minCheckCombo = 10;
    enemyController->maxCheckCombo = 20;
}

void GameManager::ShowHitPlayer(int hit, bool isActive) {
    hud->ShowHitPlayer(hit, isActive);
}

const CharacterData& GameManager::GetCharacterData(Characters family) {
    // The family's number is used directly as the row, so the hero table has to keep the order of
    // the enum. A number past its end throws.
    return DataCache::HeroTable().at(ToIndex(family));
}

std::shared_ptr<CharacterData> GameManager::GetCharacterData(CharacterID charId) {
    return DataExtenstions::GetCharData(charId);
}

void GameManager::Fade(Widget& group, float alpha, float seconds) {
    // The callbacks hold a reference to `group`, which must therefore outlive the tween. The fade
    // starts from whatever alpha the group has at the time.
    Tween::Value(
        group.Object(), [&group] { return group.alpha; },
        [&group](float value) { group.alpha = value; }, alpha, seconds);
}

void GameManager::OnChangeMoonlight(float value) {
    Effect& night = *canvasBgMoonlight;
    // Switched on before either kind of fade, since a fade-out has to be visible too. Once the
    // tween is done, a `value` of 0 switches the effect off, while 0.5 leaves it on at that
    // strength.
    night.SetActive(true);
    Tween::Value(
        night.Object(), [&night] { return night.tint.a; },
        [&night](float alpha) { night.tint.a = alpha; }, value, kMoonlightSeconds)
        .OnComplete(night, [&night] { night.SetActive(night.tint.a > 0); });
}

void GameManager::OnShowCharHelp() {
    charTeammates->SetActive(true);
    charTeammates->Init();
}
