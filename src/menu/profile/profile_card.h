#pragma once

#include "engine/scene/component.h"

class Figure;
class Image;
class Portrait;
class Text;

/// Shows who the player is, and follows the profile by itself. Its layout holds whichever of the
/// name, the flag, the country's name, the avatar and the avatar's living figure it has room for.
class ProfileCard : public Component {
private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Ref<Text> txtName, txtNational;
    Ref<Image> imgNational;
    Ref<Portrait> imgAvt;
    Ref<Figure> figure;
};
