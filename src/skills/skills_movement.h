#pragma once

#include <string_view>
#include <vector>

#include "skills/base_skill.h"

/// The all-purpose shot. From `Init` on it flies straight at the foe, curves onto it, rises or
/// stands still, as its template says; one with `isRunOnAction` waits for `Action` first. It can
/// hit from `Init` on, even in its owner's hand, except a power shot of the form `Jiraiya`, which
/// is harmless until it is sent.
class SkillsMovement : public BaseSkill {
public:
    /// Shows the template's `pose` or `skin` of that name, and hides the others.
    void ChangeAnimation(std::string_view name) const;
    void ChangeSkeletonSkin(std::string_view name) const;
    /// Turns the object upside down while `owner` stands right of its foe, and upright otherwise,
    /// so that a shot drawn for the left side reads the same from the right.
    static void FlipByOrder(GameObject& object, Caster owner);

    float speed = 0;

protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    void OnAction() override;

private:
    void Update() override;
    void Aim();
    /// Whether the owner holds it harmless until `Action`.
    bool IsDisarmedInHand() const;

    bool isMoveNormal = false, isMoveCurves = false, isMoveUp = false;
    bool isMoveToLeft = false, isMoveToRight = false;
    /// Turned at its foe by `Init`.
    bool isRotation = false;
    /// The hero's is turned upside down from the right side.
    bool isCheckChangeScale = false;
    /// Until `Action` it does not move.
    bool isRunOnAction = false;
    /// It belongs to a power rather than to a quick shot.
    bool isPowerSkill1 = false, isPowerSkill2 = false;
    /// Seconds after which a curving shot has closed in completely.
    float curveSeconds = 1;
    /// For the form `NarutoNormal`: shown until `Action`, and from then on.
    Ref<GameObject> objChargeSkill, objSkillShow;
    std::vector<Ref<GameObject>> poses, skins;

    bool isUnderWay = false;
    /// Seconds under way, for the curve.
    float age = 0;
    Vec2 vtMoves{};
};
