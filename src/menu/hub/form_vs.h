#pragma once

#include "core/form_base.h"

class AudioSource;
class Figure;

/// The versus intro. It sets `DataCache::charHeroSelected` against `DataCache::enemyDataSelected`
/// and then loads the fight by itself.
class FormVS : public FormBase {
public:
    void Open() override;

    /// Shows that look on the hero's side or the opponent's; `isChangeAnim` 1 or 2 sets it
    /// hovering, any other value leaves its clip as it is.
    void SetActiveHero(std::string_view look, bool isHero, int isChangeAnim);
    /// Shows the hero of that row of the hero table, on either side, leaving its clip as it is.
    void ActiveChar(int id, bool isHero);

private:
    void Bind(Binder& layout) override;
    Sequence IEWait();

    Ref<Figure> figureHero, figureBot;
    Ref<AudioSource> audioSource;
};
