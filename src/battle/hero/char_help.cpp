/*
 * Gives a power simple calls on an ally's object: movement goes to a linear tween, poses to
 * animator parameters and the look to the skeleton. The class keeps no record of what was asked,
 * so order and timing are the caller's.
 */
#include "battle/hero/char_help.h"

#include "core/util/text_utils.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/binder.h"
#include "engine/time/tween.h"

REGISTER_COMPONENT(CharHelp);

void CharHelp::Bind(Binder& layout) {
    layout.Field("animator", animator);
    layout.Field("skeletonRig", skeletonRig);
    layout.Field("effChargeSkill", effChargeSkill);
}

void CharHelp::MoveToDir(Vec2 point, float seconds) {
    Tween::Move(Object(), point, seconds).SetEase(Ease::Linear);
}

void CharHelp::SetAnim(std::string_view parameter, bool value) {
    animator->SetBool(parameter, value);
}

void CharHelp::SetAnim(std::string_view parameter, std::string_view value, bool isBool) {
    if (isBool) {
        animator->SetBool(parameter, Core::Util::Utils::IsBool(value));
    } else {
        animator->SetFloat(parameter, Core::Util::Utils::GetFloat(value));
    }
}

void CharHelp::ActiveObj(GameObject& object, float seconds) {
    // The handle is tested when the delay ends, so an object gone by then is skipped.
    After(seconds, [shown = Ref(object)] {
        if (shown) shown->SetActive(true);
    });
}

void CharHelp::SetSkin(std::string_view look) {
    skeletonRig->SetSkin(look);
}
