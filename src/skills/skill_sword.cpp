/*
 * Grows a held blade on `Init` and swings it down on the foe's side on `Action`. It is disarmed
 * while held, armed as the swing starts, and destroyed one second after `Action`.
 */
#include "skills/skill_sword.h"

#include "data/fighter_ids.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(SkillSword);

namespace {
constexpr float kScale = 2.3f;
constexpr BySide<float> kReefScale{2.5f, 3};
constexpr float kSwingSeconds = 0.5f;
}  // namespace

void SkillSword::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    layout.Field("blade", blade);
    layout.Field("swing", swing);
}

void SkillSword::OnInit() {
    Arm(false);
    const bool isReef = caster.Family() == Characters::GaraThieuNien;
    if (isReef) FaceFoe();
    DOScaleObject(isReef ? caster.Pick(kReefScale) : kScale, 1);
}

void SkillSword::OnAction() {
    Arm(true);
    swing->SetActive(true);
    // The end angles mirror each other about the vertical: -60 points down to the right and 240
    // down to the left, each 150 degrees from straight up.
    DORotateObject(SideOfFoe() > 0 ? -60 : 240, kSwingSeconds).OnComplete(*this, [this] {
        swing->SetActive(false);
    });
    Object().DestroyAfter(1);
}

void SkillSword::FaceFoe() const {
    const auto& parts = Object().Children();
    if (parts.size() < 2) return;
    parts[1]->localScale = {SideOfFoe(), 1};
}
