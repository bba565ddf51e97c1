/*
 * Takes a power from charge to release and clears up after it. `SetupSkill` picks the strategy,
 * `OnSkill` and `OnAction` hand it the two phases, and the steps it runs leave their objects and
 * waits in the slot. The end step has its own clock and may come due when the next charge has
 * begun, so it checks `isChargeSkill` before it touches what the two uses share.
 */
#include "powers/power_slot.h"

#include "battle/camera_controller.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "engine/base/log.h"
#include "engine/scene/pool.h"

namespace {
constexpr int kHastyOpponent = 63;
constexpr float kHastyCharge = 0.8f;

void RecycleAll(std::vector<Ref<GameObject>>& objects) {
    // The list is emptied first, so it keeps no reference to an object that the pool may hand out
    // again.
    for (const auto& object : std::exchange(objects, {})) Pool::Recycle(object);
}
}  // namespace

void PowerSlot::SetupSkill() {
    FighterBase& fighter = *GetComponent<FighterBase>();
    // The rows need a named home, since `FirstFor` returns a pointer into them.
    const std::vector<TimingRow> timings = Timings();
    if (const TimingRow* row = FirstFor(fighter, timings)) {
        // A row may set just one of the two times; the other keeps the value it had.
        TimeSkillCharge = row->charge.value_or(TimeSkillCharge);
        TimeSkillRate = row->skill.value_or(TimeSkillRate);
    }

    const std::vector<StrategyRow> strategies = Strategies();
    const StrategyRow* row = FirstFor(fighter, strategies);
    // A fighter without a row gets no strategy: the close-up still plays, but no steps run.
    strategy = row ? row->make() : nullptr;
    if (!strategy) return;
    strategy->Resolve(fighter);
    // The slot of type `Skill_Kame` fills pose 0, any other slot pose 1.
    fighter.powerPoses.at(types == TypeActiveSkill::Skill_Kame ? 0 : 1) = strategy->Pose();
}

void PowerSlot::OnStarted() {
    // The last use's end step would take away what this one is about to charge.
    endStep.Stop();
    DropUnfinished();
}

void PowerSlot::HurryTheHastyOpponent() {
    const EnemyController* ai = caster.Ai();
    if (ai && ai->Id == kHastyOpponent && !IsMode(GameMode::Story)) TimeSkillCharge = kHastyCharge;
}

void PowerSlot::WarnOpponent() const {
    if (caster.IsHero() && IsRankedFight()) caster.Other().Ai()->OnAppear();
}

void PowerSlot::OnSkill(bool isCharge) {
    if (!isCharge) return;
    WarnOpponent();
    Fight().bgBlack->SetActive(true);
    caster.FocusCamera();
    if (!strategy) return;
    strategy->OnChargeSkill(*this);
}

void PowerSlot::OnAction() {
    Caster::Camera().ShowBoth();
    if (strategy) strategy->OnAction(*this);
}

void PowerSlot::OnEnded() {
    // `objSkill` and `lstSkillCopy` are left alone here: the first waits for the end step, and the
    // copies fly on.
    DropUnfinished();
    HideGlows();
    caster.Aim(false);
    Fight().bgBlack->SetActive(false);
    caster.Self().FinishAction();
}

void PowerSlot::OnInterrupted() {
    // A move that is stopped never gets to the end step that would have given the camera back.
    if (move.IsPlaying()) {
        RestoreCamera()(*this);
        Caster::Camera().ShowBoth();
    }
    // The move is killed only after the check above, which would otherwise find nothing playing
    // and leave the camera at its quick pace.
    move.Kill();
    // The end step is not among these waits, so it still comes after a hit and puts `objSkill`
    // away.
    DropUnfinished();
    RecycleAll(lstSkillCopy);
    Pool::Recycle(objCharHelp);
}

void PowerSlot::OnDisable() {
    move.Kill();
    DropUnfinished();
    Pool::Recycle(objCharHelp);
}

void PowerSlot::DropUnfinished() {
    // Waits are stopped along with the objects, or a late step could still fire or add something
    // for a use that is over.
    for (const SequenceHandle& wait : std::exchange(waiting, {})) wait.Stop();
    RecycleAll(held);
    RecycleAll(carried);
}

void PowerSlot::HideGlows() const {
    caster.ShowHands(false);
    caster.Show(FighterEffect::More, false);
    caster.Show(FighterEffect::Helper, false);
    // A rain puts out these two glows itself when it ends.
    if (rain.IsRunning()) return;
    caster.Show(FighterEffect::Charge, false);
    caster.Show(FighterEffect::ChargeWhite, false);
}

void PowerSlot::PutAway(Ref<GameObject>& object) const {
    // `objSkill` may be the fighter's own white glow, which must never go to the pool; anything
    // else is recycled.
    if (!object || object.Get() != &caster.Self().Effect(FighterEffect::ChargeWhite)) {
        return Pool::Recycle(object);
    }
    // The fighter's own glow stays on it, and may be lit for its next power by now.
    if (!caster.Self().isChargeSkill) object->SetActive(false);
    object = {};
}

void PowerSlot::Later(float seconds, Steps steps) {
    waiting.push_back(After(seconds, [this, steps = std::move(steps)] { Run(steps, *this); }));
}

void PowerSlot::Move(Vec2 to, float seconds, float delay, Steps arrival) {
    move = Tween::Move(Object(), to, seconds)
               .SetDelay(delay)
               .SetEase(Ease::Linear)
               .OnComplete(*this, [this, steps = std::move(arrival)] { Run(steps, *this); });
}

void PowerSlot::DelayEndAction(float seconds, Ending ending) {
    // The handle lets `OnStarted` stop this wait when the slot is used again.
    endStep = StartSequence(IEdelayEndAction(seconds, ending));
}

Sequence PowerSlot::IEdelayEndAction(float seconds, Ending ending) {
    co_await Seconds{seconds};
    if (!ending.line.empty()) Log::Debug("{}", ending.line);
    // These belong to the use that is ending, so they are put away even if the fighter is charging
    // again.
    PutAway(objSkill);
    RecycleAll(carried);
    if (ending.isChangeSmooth) RestoreCamera()(*this);
    // The glows, the tilt and the close-up may belong to the fighter's next power by now.
    if (caster.Self().isChargeSkill) co_return;
    HideGlows();
    if (ending.disableAngle) caster.Aim(false);
    if (ending.isChangeSmooth) Caster::Camera().ShowBoth();
}
