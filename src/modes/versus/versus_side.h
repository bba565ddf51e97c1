#pragma once

#include "engine/scene/component.h"

class Button;
class Figure;
class Image;
class Text;
struct CharacterData;

/// One corner of the versus screen: the fighter chosen for it and its confirm button.
class VersusSide : public Component {
public:
    enum class State { Waiting, Picking, Confirmed };

    void Show(const CharacterData& hero);
    void SetState(State state);

    Ref<Button> btnOk;

private:
    void Bind(Binder& layout) override;

    Ref<Figure> figure;
    Ref<Text> txtName, txtRank;
    Ref<Image> imgRank;
    Ref<GameObject> objArrow;
};
