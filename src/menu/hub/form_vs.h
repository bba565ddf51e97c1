#pragma once

#include "core/form_base.h"

class AudioSource;
class Figure;

/// The versus intro. It sets `DataCache::charHeroSelected` against `DataCache::enemyDataSelected`
/// and then loads the fight by itself.
class FormVS : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;
    Sequence IEWait();

    Ref<Figure> figureHero, figureBot;
    Ref<Text> txtHero, txtBot;
    Ref<Text> txtMode;
    Ref<AudioSource> audioSource;
};
