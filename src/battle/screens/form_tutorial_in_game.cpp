#include "battle/screens/form_tutorial_in_game.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/controls/button_skill_canvas.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "core/text/read_xml.h"
#include "data/save/key_data.h"
#include "engine/assets/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stick.h"
#include "engine/ui/text.h"
#include "online/qx_interface.h"
#include "platform/prefs.h"

REGISTER_COMPONENT(FormTutorialInGame);

namespace {
constexpr std::string_view kFile = "Tutorial/TutorialInGame";
constexpr int kSteps = 11;
constexpr std::string_view kTextAttributes[] = {"textE", "textV", "textJP", "textPO", "textSP"};

// The pointing hand and the ring, in design pixels.
constexpr float kRingOverControl = 1.16f;
constexpr float kEdgeGap = 12;
constexpr float kHandLength = 62;
constexpr float kHandHalfWidth = 22;
/// How far its motion carries the fingertip towards the control.
constexpr float kHandBob = 22;
/// How far a button's key letter and its cost stand out above and below it.
constexpr float kLabelReach = 16;
/// The turns, clockwise from straight up, that the hand may come from; the first are preferred.
constexpr float kHandTurns[] = {-45, 45, -30, 30, -60, 60, -15, 15, -75, 75, 0, -90, 90};
/// How much farther out than the ring the fingertip may rest, to find a clear way in.
constexpr float kHandSteps[] = {8, 20, 32, 44};

/// What the hand must leave uncovered: every label, and every other control.
struct Obstacles {
    std::vector<Rect> rects;

    /// How far the hand between those points is from the nearest of them, less its half width.
    float Clearance(Vec2 tip, Vec2 end) const {
        float nearest = std::numeric_limits<float>::infinity();
        for (int i = 0; i <= 4; ++i) {
            const Vec2 point = tip + (end - tip) * (static_cast<float>(i) / 4);
            for (const Rect& box : rects)
                nearest =
                    std::min(nearest, glm::length(point - glm::clamp(point, box.Min(), box.Max())));
        }
        return nearest - kHandHalfWidth;
    }
};

Rect Grown(const Rect& box, float x, float y) {
    return {box.x - x, box.y - y, box.w + 2 * x, box.h + 2 * y};
}

/// The button that a lesson teaches, and where the hero must stand for it.
struct LessonRow {
    Lesson::Step step;
    BattleButton button;
    std::optional<float> heroX;
};
constexpr LessonRow kLessons[] = {
    {Lesson::kStrike, BattleButton::Melee, -2.f},    {Lesson::kCombo, BattleButton::Melee},
    {Lesson::kQuickShot, BattleButton::Skill1, 7.f}, {Lesson::kCharge, BattleButton::ChargeKi},
    {Lesson::kPower1, BattleButton::Power1},         {Lesson::kBlock, BattleButton::Block},
    {Lesson::kTeleport, BattleButton::Teleport},     {Lesson::kPower2, BattleButton::Power2},
};

std::vector<Tutorial> ReadSteps() {
    const ReadXML textGuideXML(kFile);
    const auto language = static_cast<size_t>(ObscuredPrefs::Get(KeyData::keyLanguage, 0));
    std::vector<Tutorial> steps;
    for (int id = 1; id <= kSteps; ++id) {
        const ReadXML::Node* record = textGuideXML.getDataByValue("id", std::to_string(id));
        if (!record) throw AssetError(kFile, 0, fmt::format("no step {}", id));
        steps.push_back({record->Attribute(
                             kTextAttributes[language < std::size(kTextAttributes) ? language : 0]),
                         Parse<int>(record->Attribute("idobject")).value_or(0)});
    }
    return steps;
}
}  // namespace

void FormTutorialInGame::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Value("keyNames", keyNames);
    layout.Field("objTutCurrent", objTutCurrent);
    layout.Field("objRing", objRing);
    layout.Field("objHand", objHand);
    layout.Field("imgHand", imgHand);
    layout.Field("recFrameText", recFrameText);
    layout.Field("objWhis", objWhis);
    layout.Field("txtInfor", txtInfor);
    layout.Field("txtTutWhis", txtTutWhis);
    layout.Field("txtKey", txtKey);
    layout.Handler("OnNextGuide", &FormTutorialInGame::OnNextGuide);
}

void FormTutorialInGame::Open() {
    const ButtonSkillCanvas& controls = *Fight().btnSkillCanvas;
    arrObjTut = {controls.joystick};
    for (const BattleButton role : EnumValues<BattleButton>())
        arrObjTut.emplace_back(controls[role].button);
    arrTutorials = ReadSteps();
    indexTut = 0;
    isTutorial = true;
    FormBase::Open();
    ShowStep();
}

void FormTutorialInGame::OnNextGuide() {
    if (!isTutorial) return;
    ++indexTut;
    countMeleeAtk = 0;
    if (indexTut == kSteps) return Finish();

    ButtonSkillCanvas& controls = *Fight().btnSkillCanvas;
    controls.joystick->touchable = indexTut == Lesson::kMove;
    if (indexTut == Lesson::kMove) controls.SetRaycastBtn({});
    for (const LessonRow& lesson : kLessons) {
        if (lesson.step != indexTut) continue;
        controls.SetRaycastBtn({lesson.button});
        if (lesson.heroX) Fight().charController->SetPosition({*lesson.heroX, Field::kStandingY});
    }
    ShowStep();
}

void FormTutorialInGame::ShowStep() {
    const Tutorial& step = arrTutorials[indexTut];
    const bool isMentor = step.idObject < 0;
    objWhis->SetActive(isMentor);
    objTutCurrent->SetActive(!isMentor);
    recFrameText->SetActive(!isMentor);
    (isMentor ? txtTutWhis : txtInfor)->SetText(step.strInfor);
    if (isMentor) return;
    txtKey->SetText(keyNames.at(step.idObject));
    recFrameText->PlayShow();
    Update();
}

void FormTutorialInGame::Update() {
    // Every step, because the window may change its shape.
    if (!isTutorial || arrTutorials[indexTut].idObject < 0) return;
    PointAt(*arrObjTut.at(arrTutorials[indexTut].idObject));
}

void FormTutorialInGame::PointAt(Widget& target) {
    const Rect control = target.ScreenRect();
    const Vec2 centre = control.Centre();
    objTutCurrent->MoveCentreTo(centre);

    // The ring rounds the control, but no closer to the screen's edge than it can be drawn whole.
    const Vec2 canvas = Canvas::Size();
    const float room = std::min({centre.x, centre.y, canvas.x - centre.x, canvas.y - centre.y});
    const float ringRadius = std::min(control.w * kRingOverControl, 2 * room - kEdgeGap) / 2;
    objRing->Object().localScale =
        Vec2{2 * ringRadius / kRingOverControl / objRing->LayoutRect().w};

    // The hand comes from the nearest way in that crosses no label and no other control, and that
    // keeps it on the screen; with none, from the way that comes closest to one.
    Obstacles obstacles;
    for (const Ref<Widget>& other : arrObjTut) {
        if (!other || other.Get() == &target || !other->Object().ActiveInHierarchy()) continue;
        obstacles.rects.push_back(Grown(other->ScreenRect(), 0, kLabelReach));
    }
    if (&target != arrObjTut.front().Get()) {  // the buttons' own key letter and cost
        obstacles.rects.push_back(
            Grown({centre.x, control.y, 0, 0}, control.w * 0.4f, kLabelReach));
        obstacles.rects.push_back(
            Grown({centre.x, control.y + control.h, 0, 0}, control.w * 0.3f, kLabelReach));
    }
    const Rect onScreen = Grown({0, 0, canvas.x, canvas.y}, -kHandHalfWidth, -kHandHalfWidth);
    float bestTurn = 0, bestTip = ringRadius + kHandSteps[0];
    float bestClearance = -std::numeric_limits<float>::infinity();
    for (const float step : kHandSteps) {
        for (const float turn : kHandTurns) {
            const float radians = turn * kPi / 180;
            const Vec2 way{std::sin(radians), -std::cos(radians)};
            const float tip = ringRadius + step;
            const Vec2 end = centre + way * (tip + kHandLength);
            if (!onScreen.Contains(end)) continue;
            const float clearance = obstacles.Clearance(centre + way * (tip - kHandBob), end);
            if (clearance <= bestClearance) continue;
            bestTurn = turn, bestTip = tip, bestClearance = clearance;
            if (clearance >= 0) break;
        }
        if (bestClearance >= 0) break;
    }
    objHand->Object().localRotation = bestTurn;
    imgHand->Object().localPosition = Vec2{0, -(bestTip + kHandLength / 2)};
}

void FormTutorialInGame::Finish() {
    using enum BattleButton;
    ButtonSkillCanvas& controls = *Fight().btnSkillCanvas;
    controls.joystick->touchable = true;
    controls.SetRaycastBtn({Melee, Skill1, Power1, Power2, Teleport, Block, ChargeKi});
    Fight().OnStartEndTutorial();
    QX_Interface::AnalyticsLogEvent("pass_tutorial_level1");
    Close();
}

void FormTutorialInGame::HideText() const {
    recFrameText->SetActive(false);
}
