#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Image;
class Portrait;
class Text;
struct LevelData;

/// A stop on the story's road. An open one shows its opponent, its number and its stars.
class ItemLevelStory : public Component {
public:
    enum class State { Locked, Opened, Next };

    void Init(const LevelData& level, State state, int countStar);

    std::function<void()> onTapped;

private:
    void Bind(Binder& layout) override;

    Ref<GameObject> objOpen;
    Ref<GameObject> objLock;
    Ref<GameObject> objEffSelected;
    Ref<Image> imgButton;
    Ref<Portrait> objEnemy;
    Ref<Text> txtNumber;
    std::vector<Ref<GameObject>> arrObjStarsOn;
};

/// A chapter in the strip under the map.
class ItemChapterSaga : public Component {
public:
    void Init(int idSaga, bool isUnlock, std::string_view stars);
    void SetSelected(bool isSelected);

    std::function<void()> onTapped;

private:
    void Bind(Binder& layout) override;

    Ref<Portrait> imgBoss;
    Ref<Text> txtName;
    Ref<Text> txtStar;
    Ref<GameObject> objLock;
};
