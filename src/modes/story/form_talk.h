#pragma once

#include <string>

#include "core/form_base.h"

class Figure;

/// What a story opponent says before its fight or after losing it, written out letter by letter.
/// The fight waits until the player moves on.
class FormTalk : public FormBase {
public:
    /// Whether the opponent of that story level speaks.
    static bool HasTalk(int level);

    void Init(bool isFirst);

private:
    void Bind(Binder& layout) override;
    Sequence PlayText(std::string speech);
    void OnClickSkips();

    Ref<Text> txtDes;
    Ref<Text> txtDesWhole;  ///< unseen, the whole speech: it sizes the box
    Ref<Text> txtNameHero;
    Ref<Figure> imgHero;
    Ref<GameObject> btnSkips;
    bool isFirstGame = false;
};
