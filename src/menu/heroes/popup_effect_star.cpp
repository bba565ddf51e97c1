/*
 * Plays the breakthrough show as one timed sequence: Init dresses the figure and the skill icon,
 * opens the form and starts it. Before its first wait the sequence sets every object it uses, so a
 * show can begin over whatever an earlier one left behind. The old star count stays up while the
 * ki gathers, and the new one comes with the burst. A breakthrough above 1 then closes the popup
 * by itself, while the first stays open and brings up the OK button.
 */
#include "menu/heroes/popup_effect_star.h"

#include "data/heroes/character_data.h"
#include "engine/anim/figure.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "menu/heroes/hero_stats.h"
#include "screens/hero_cell.h"

REGISTER_COMPONENT(PopupEffectStar);

namespace {

constexpr float kGatherSeconds = 1.5f;
constexpr float kBeatSeconds = 1;

}  // namespace

void PopupEffectStar::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("figure", figure);
    layout.Field("arrImgStars", arrImgStars);
    layout.Field("objBreakthrough", objBreakthrough);
    layout.Field("objGather", objGather);
    layout.Field("objBurst", objBurst);
    layout.Field("objUnlock", objUnlock);
    layout.Field("objBtnOk", objBtnOk);
    layout.Field("imgSkill", imgSkill);
}

void PopupEffectStar::Init(const CharacterData& hero) {
    figure->SetLook(ToIndex(hero.charId));
    imgSkill->SetSprite(SpecialSkillIcon(hero));
    Open();
    // Ends a show that is still running, whose later steps would otherwise hide objects or close
    // the popup in the middle of the new one.
    StopAllSequences();
    StartSequence(IEDelayStart(hero.indexBreakthrough));
}

Sequence PopupEffectStar::IEDelayStart(int breakthrough) {
    objBreakthrough->SetActive(true);
    objGather->SetActive(true);
    for (const auto& part : objBurst) part->SetActive(false);
    objUnlock->SetActive(false);
    objBtnOk->SetActive(false);
    ShowBreakthroughStars(arrImgStars, breakthrough - 1);
    figure->Play("gong_ki");
    co_await Seconds{kGatherSeconds};

    objGather->SetActive(false);
    for (const auto& part : objBurst) part->SetActive(true);
    ShowBreakthroughStars(arrImgStars, breakthrough);
    // Breakthroughs count from 1 and wrap round the row of images: with five of them, breakthrough
    // 5 slams index 4, and breakthrough 6 slams index 0 again.
    arrImgStars.at((breakthrough - 1) % arrImgStars.size())->Play("slam");
    figure->Play("victory");
    co_await Seconds{kBeatSeconds};

    if (breakthrough > 1) {
        Close();
        co_return;
    }
    objBreakthrough->SetActive(false);
    objUnlock->SetActive(true);
    co_await Seconds{kBeatSeconds};
    objBtnOk->SetActive(true);
}
