/*
 * Drives a shot by flags from its template. `Init` decides whether it is armed and moving, turns
 * it and fixes its heading; `Action` plays the sound and sends one that waited. From then on
 * `Update` moves it each frame in one of three ways and returns it to the pool once it has left
 * its bounds. A shot with none of the three movements stays in place.
 */
#include "skills/skills_movement.h"

#include "data/fighter_ids.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"

REGISTER_COMPONENT(SkillsMovement);

namespace {
/// Shots aim a little below the hip.
constexpr Vec2 kAimOffset{0, -0.5f};
constexpr float kRiseBound = 20;

// A name that no choice bears hides them all.
void ShowOnly(const std::vector<Ref<GameObject>>& choices, std::string_view name) {
    for (const auto& choice : choices) choice->SetActive(choice->name == name);
}
}  // namespace

void SkillsMovement::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    BindSound(layout);
    layout.Value("speed", speed);
    layout.Value("isMoveNormal", isMoveNormal);
    layout.Value("isMoveCurves", isMoveCurves);
    layout.Value("isMoveUp", isMoveUp);
    layout.Value("isMoveToLeft", isMoveToLeft);
    layout.Value("isMoveToRight", isMoveToRight);
    layout.Value("isRotation", isRotation);
    layout.Value("isCheckChangeScale", isCheckChangeScale);
    layout.Value("isRunOnAction", isRunOnAction);
    layout.Value("isPowerSkill1", isPowerSkill1);
    layout.Value("isPowerSkill2", isPowerSkill2);
    layout.Value("curveSeconds", curveSeconds);
    layout.OptionalField("objChargeSkill", objChargeSkill);
    layout.OptionalField("objSkillShow", objSkillShow);
    layout.OptionalField("pose", poses);
    layout.OptionalField("skin", skins);
    // Only these two movements multiply by `speed`; a curving shot is timed by `curveSeconds`
    // instead.
    if ((isMoveNormal || isMoveUp) && speed <= 0) layout.Fail("a mover needs a speed");
    // Turned, it would rise across the field, and one turned on its side would never end.
    if (isMoveUp && !isMoveNormal && !isMoveCurves && isRotation) {
        layout.Fail("a rising shot does not turn");
    }
}

void SkillsMovement::ChangeAnimation(std::string_view name) const {
    ShowOnly(poses, name);
}

void SkillsMovement::ChangeSkeletonSkin(std::string_view name) const {
    ShowOnly(skins, name);
}

void SkillsMovement::FlipByOrder(GameObject& object, Caster owner) {
    float& height = object.localScale.y;
    height = owner.Position().x > owner.FoePosition().x ? -height : std::abs(height);
}

void SkillsMovement::OnInit() {
    if (caster.Family() == Characters::Krillin) DOScaleObject(1, 1, 0.3f);
    isUnderWay = !isRunOnAction;
    // That form's other shots keep their template's collider.
    if (IsDisarmedInHand()) {
        Arm(false);
    } else if (caster.Form() != CharacterID::Jiraiya) {
        Arm(true);
    }
    const bool isNarutoNormal = caster.Form() == CharacterID::NarutoNormal;
    if (isNarutoNormal && caster.IsHero()) {
        Show(objSkillShow, false);
        Show(objChargeSkill, true);
    }
    if (isRotation) TurnToward(caster.FoePosition());
    if (isCheckChangeScale && caster.IsHero()) FlipByOrder(Object(), caster);
    // The heading is taken once, from where shot and foe stand now. A shot that waits for `Action`
    // keeps it, and a foe that moves later is not followed unless the shot curves.
    Aim();
}

void SkillsMovement::OnAction() {
    PlaySound();
    if (caster.Form() == CharacterID::NarutoNormal) {
        Show(objSkillShow, true);
        Show(objChargeSkill, false);
    }
    // This arms the form's power shots, which `Init` disarmed, and also its other shots, whatever
    // their template's collider was.
    if (caster.Form() == CharacterID::Jiraiya) Arm(true);
    isUnderWay = true;
}

bool SkillsMovement::IsDisarmedInHand() const {
    return caster.Form() == CharacterID::Jiraiya && (isPowerSkill1 || isPowerSkill2);
}

void SkillsMovement::Aim() {
    // Up wins over the sides, and left over right; only a shot with none of these flags aims at
    // the foe.
    if (isMoveUp) {
        vtMoves = {0, 1};
    } else if (isMoveToLeft || isMoveToRight) {
        vtMoves = {isMoveToLeft ? -1 : 1, 0};
    } else {
        // A shot at (2, 4.5) with its foe at (6, 2) aims at (6, 1.5): the way (4, -3) becomes the
        // heading (0.8, -0.6), so `speed` alone sets the pace.
        vtMoves = Normalized(caster.FoePosition() + kAimOffset - Position());
        // A shot exactly on its aim point has no direction and would hang there; it leaves
        // sideways on the foe's side instead.
        if (vtMoves == Vec2{0, 0}) vtMoves = {SideOfFoe(), 0};
    }
}

void SkillsMovement::Update() {
    if (!isUnderWay) return;
    age += Time::Delta();
    // One that stands stays until a hit or its spawner removes it.
    bool isOver = false;
    // The first flag that is set decides: straight flight wins over the curve, and the curve over
    // the rise.
    if (isMoveNormal) {
        Object().SetPosition(Position() + vtMoves * speed * Time::Delta());
        isOver |= HasLeftField(vtMoves);
    } else if (isMoveCurves) {
        // The share is taken of the way still left, not of the whole way, so the shot closes in
        // faster than the ease alone suggests. With `curveSeconds` 1, the frame at 0.5 s covers
        // 0.125 of the remaining way. A frame in which no time passes must not move it, hence the
        // 0.
        const float share = Time::Delta() > 0 ? Eased(Ease::InCubic, age / curveSeconds) : 0;
        Object().SetPosition(Lerp(Position(), caster.FoePosition(), share));
        isOver |= HasLeftField();
    } else if (isMoveUp) {
        // It rises along its own axes, and only its height can end it.
        Object().Translate(vtMoves * speed * Time::Delta());
        isOver |= std::abs(Position().y) > kRiseBound;
    }
    if (isOver) Pool::Recycle(Object());
}
