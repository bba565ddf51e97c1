#pragma once

#include <vector>

#include "battle/fighter/fighter_types.h"
#include "battle/template_list.h"
#include "core/singleton.h"
#include "data/fighter_ids.h"
#include "engine/scene/world.h"

class Arena;
class AudioSource;
class ButtonSkillCanvas;
class CameraController;
class CharController;
class CharTeammates;
class Countdown;
class Effect;
class EnemyController;
class FightHud;
class FormControl;
class FormGiftCard;
class FormGiftFreeHeroes;
class FormLoading;
class FormLose;
class FormPause;
class FormPush;
class FormRate;
class FormResultApePlanet;
class FormResultChallengeDaily;
class FormResultPowerChallenge;
class FormResultPvp;
class FormSaveMe;
class FormShop;
class FormShopSpecial;
class FormTalk;
class FormTextNotify;
class FormTutorialInGame;
class FormWin;
class PopupDisconnect;
class PopupGetCoin;
class PopupSelectItem;
class PopupTitleNotify;
class Widget;
struct CharacterData;
struct DataLevelStar;
struct GiftsInTower;
struct MisionData;
enum class Banner;
enum class ItemPCMode : int;

/// The life of one fight, and the place where its parts find each other. Its operations are split
/// by concern: game_manager.cpp (set-up, the step, pause), fight_intro.cpp, fight_end.cpp,
/// fight_tower.cpp (floors and run items) and fight_stars.cpp (the story's missions).
class GameManager : public Core::Singleton<GameManager> {
public:
    static constexpr BySide<Vec2> kStartPoint{Vec2{-4, Field::kStandingY},
                                              Vec2{4, Field::kStandingY}};

    GameManager();
    ~GameManager() override;

    /// Sets the match up for the current mode and plays the intro. A later tower floor keeps the
    /// hero as it is.
    void Init(bool isLoadPlayer);
    /// The banner, then the match or the tower's item pick.
    void ShowTextAndStartGame();
    void StartGame();
    void OnShowCountdown();
    /// Turns the tutorial into the level's real fight.
    void OnStartEndTutorial();

    void OnWin();
    void OnLose();
    void ShowTextAndPopupWin();
    void OpenSaveMe();
    /// The revive was granted: asks whether the player is ready.
    void OnOpenAreyouReady();
    void OnSaveMe();

    void AddItem(ItemPCMode item);
    bool CheckCompletedMission(const MisionData& mission) const;
    /// The health the opponent lost, all of it when it fell, over the length of the match.
    float DamagePerSecond() const;

    void OnClickPause();
    void SetPaused(bool paused);
    void OnChangeMoveDir();
    void OnOpenTesting();
    void PlayMusic(bool isPlay);
    /// `duration` is in real seconds.
    void PlaySlowMotionEffect(float timeScale, float duration);
    void PlayNotEnoughKI();
    /// A side's combo banner; hiding it ends that combo.
    void ShowHitDame(bool isPlayer);
    void HideTxtHitDame(bool isPlayer);
    /// The opponent's combo banner with that count, or hidden.
    void ShowHitPlayer(int hit, bool isActive);
    void OnChangeMoonlight(float value);
    void OnShowCharHelp();
    static void Fade(Widget& group, float alpha, float seconds);
    /// The hero table's row at the family's number.
    static const CharacterData& GetCharacterData(Characters family);
    /// The hero of that form, or an empty record.
    static std::shared_ptr<CharacterData> GetCharacterData(CharacterID charId);

    /// The host of sequences that must outlive the object that starts them.
    Component& getRunner() { return *this; }

    bool isStartMatch = false;
    bool isEndMatch = false;
    bool isPaused = false;
    /// The one revive of this scene has been offered.
    bool isSaveMe = false;
    bool isMove8Direction = false;
    /// The opponent's AI stands still.
    bool isTesting = false;
    /// A blast that holds the fight is under way; there is only one at a time.
    bool isUltimateThanos68 = false;
    /// The hero cannot walk on once the camera's `centerPosition` reaches this.
    float maxCenterPoint = 36;
    /// The versus opponent's damage factor for each difficulty.
    std::vector<float> arrFactorVerus;

    /// The fight's clock, and the level's, which runs only while `isRunningTime`.
    float timePlaying = 0;
    float timeDuration = 0;
    bool isRunningTime = false;

    /// Who landed the first hit: 0 the hero, 1 the opponent.
    int idFirstAtk = -1;
    int countHitDamePlayer = 0, countHitDameEnemy = 0, hitComboHightest = 0;
    bool isWinMatchUsingSpecial = false;

    /// What this tower run has won.
    int coinAllPC = 0;
    std::vector<GiftsInTower> lstGiftSoulsInTower;

    /// The fighters of this moment, the giants that stand in for them, and whom a giant replaced.
    Ref<CharController> charController, charOzaru, charSaved;
    Ref<EnemyController> enemyController, enemyOzaru, enemySaved;
    Ref<GameObject> playerContainer, enemyContainer;
    SceneRef<CharTeammates> charTeammates;
    SceneRef<CameraController> cameraController;

    static constexpr TemplateList lstEffHit{"effects/hits"};
    static constexpr TemplateList arrPrefabSkill1{"skills/quick"};
    static constexpr TemplateList arrPrefabSkillPower1{"skills/power1"};
    static constexpr TemplateList arrPrefabSkillPower2{"skills/power2"};
    /// The dark backdrop of a power.
    Ref<GameObject> bgBlack;

    SceneRef<FightHud> hud;
    /// The whole heads-up display, with the controls.
    Ref<Widget> canvasGroup;
    SceneRef<ButtonSkillCanvas> btnSkillCanvas;
    SceneRef<Countdown> imgCountdown;

    SceneRef<FormTextNotify> formTextNotify;
    SceneRef<FormWin> formWin;
    SceneRef<FormLose> formLose;
    SceneRef<FormSaveMe> formSaveMe;
    SceneRef<FormPause> formPause;
    SceneRef<FormControl> formcontrol;
    SceneRef<FormTutorialInGame> formTutorial;
    SceneRef<FormLoading> formLoading;
    SceneRef<FormTalk> formTalk;
    SceneRef<FormGiftFreeHeroes> formGiftFreeHeroes;
    SceneRef<FormRate> formRate;
    SceneRef<FormPush> formPush;
    SceneRef<FormShop> formShop;
    SceneRef<FormResultPvp> formResultPvp;
    SceneRef<FormGiftCard> formGiftCard;
    SceneRef<PopupDisconnect> popupDisconnect;
    SceneRef<FormResultChallengeDaily> formResultChallenge;
    SceneRef<FormResultApePlanet> formresultApe;
    SceneRef<FormResultPowerChallenge> formResultPCMode;
    SceneRef<PopupSelectItem> popupSelectItem;
    SceneRef<FormShopSpecial> formShopSpecial;
    SceneRef<PopupTitleNotify> popupNotEnoughCoinPvp;
    Ref<PopupGetCoin> popupGetGift, popupGetSouls, popupGetGems;

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void SetBackground();
    void CountJoin();
    void AssembleHero();
    void LoadDataPlayer(bool isLoadPlayer);
    void LoadDataEnemy();
    void ReadDeveloperKeys();
    void UpdateSlowMotion();

    Sequence IEStartShow();
    Sequence IEShowTextAndStartGame();
    Sequence IEStartShowText();
    Sequence ShowBanner(Banner id, float shown, float pause);
    void StartTutorial();
    /// Lets a story opponent speak, once before its fight and once after it. If it does, the
    /// dialogue takes the fight on from there.
    bool OnCheckShowTalking(bool isFirstGame);
    void ShowEntrance(bool shown);

    void Score(bool won);
    Sequence IEShowWin();
    Sequence IEShowTextAndPopupWin();
    Sequence IEShowLose();
    void OpenResult(bool won);
    /// A win without a connection counts as a loss.
    void OpenLeagueResult(bool won);
    static bool CheckConnection();

    void BeginTowerRun();
    Sequence ClimbToNextFloor();
    void DropCoin();
    void DropItem();

    static DataLevelStar& dataLevelStory();
    static void LoadDataStar();
    void OnResultMission();

    Ref<AudioSource> audioMusic;
    Ref<GameObject> arenaContainer, objPnAreyouready, objLoadingPCMode;
    Ref<Arena> arena;
    Ref<Effect> canvasBgMoonlight;
    Blueprint objItemDrop, objEffCoinDrop;

    float slomoDur = -1;
    bool isAddItemFirst = false;
    bool isCheckedResultStar = false;
    bool isWinMatched = false;
    bool isResultShown = false;
};
