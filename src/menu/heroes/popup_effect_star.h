#pragma once

#include <vector>

#include "core/form_base.h"

class Figure;
struct CharacterData;

/// The show of a breakthrough: the hero gathers its ki, and a new star slams into its place. The
/// first one goes on to present the special skill.
class PopupEffectStar : public FormBase {
public:
    /// Takes the hero as it is after the breakthrough.
    void Init(const CharacterData& hero);

private:
    void Bind(Binder& layout) override;
    Sequence IEDelayStart(int breakthrough);

    Ref<Figure> figure;
    std::vector<Ref<Image>> arrImgStars;
    Ref<GameObject> objBreakthrough, objGather, objUnlock, objBtnOk;
    std::vector<Ref<GameObject>> objBurst;
    Ref<Image> imgSkill;
};
