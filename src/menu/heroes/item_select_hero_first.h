#pragma once

#include "engine/scene/component.h"

class AudioSource;
class Figure;

/// One candidate of the first hero choice.
class ItemSelectHeroFirst : public Component {
public:
    void OnSpawn() { StartSequence(IESpawn()); }
    void OnChoose();
    void OnDisableChoose();
    /// Steps to the middle and charges its ki.
    void OnShowSelected();
    /// Flies off.
    void OnShowNotSelected();
    void OnPlaySoundSpawn();

    /// In the hero table.
    int heroRow = 0;

private:
    void Bind(Binder& layout) override;
    Sequence IESpawn();

    float timeSpawn = 0;
    Ref<AudioSource> audioSoucre;
    Ref<Figure> objAnim;
    Ref<GameObject> objArrow, objLight, objEffChargeEnergy, objSpawn;
};
