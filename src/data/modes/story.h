#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/fighter_ids.h"

enum class Key;

/// One star mission. Which of its fields count depends on its type.
struct MisionData {
    TypeMissionStar typeMission = TypeMissionStar::WinLevel;
    CharacterID charId = CharacterID::GokuNormal;
    TagList tag = TagList::None;
    float timeToWin = 0;
    int idSkill = 0;      ///< melee, quick shot, power 1, power 2, teleport
    float percentHP = 0;  ///< a fraction
    int hitCombo = 0;
    int dps = 0;
    bool IsCompleted = false;

    bool CheckIsSkillType() const;
    bool CheckIsHpType() const;
};

/// One story level: its opponent, its reward and its star missions.
struct LevelData {
    int idLevel = 0;  ///< from 1
    bool isUnlock = false;
    CharacterID charId = CharacterID::GokuNormal;
    int coinAdd = 100;
    float hpMax = 100;
    float kiMax = 0;  ///< the opponent starts with this much and can hold twice as much
    float damesSkill = 0;
    std::array<MisionData, 3> missions;
};

using LevelPtr = std::shared_ptr<LevelData>;

struct SagaInfor {
    int levelMin = 0;
    int levelMax = 0;
};

/// One chapter.
struct SagaChoose {
    SAGA type = SAGA::SpacePortal;
    std::string name;
    SagaInfor sagaInfors;

    static const std::vector<SagaChoose>& All();
    /// The index of the chapter that holds the level; the last one's for a level past the end.
    static int IndexOfLevel(int level);
};

/// What an opponent says before and after its story fight.
struct TalkData {
    CharacterID charId = CharacterID::GokuNormal;
    Key keyTextFirstGame{};
    Key keyTextEndGame{};

    /// Nothing if the form has nothing to say.
    static std::optional<TalkData> Of(CharacterID form);
};

struct DataLevelStar {
    int level = 0;
    std::array<MisionData, 3> missions;
};

/// The star missions as the fights mark them. Each menu start-up makes a fresh, unmarked one.
struct DataStarStoryMode {
    static inline std::shared_ptr<DataStarStoryMode> instance;

    std::vector<DataLevelStar> arrDataLevel;  ///< by level number less one

    DataStarStoryMode();

    /// The tag as the player reads it.
    static const std::string& TagName(TagList tag);
};
