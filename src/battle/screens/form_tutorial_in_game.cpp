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
#include "engine/ui/image.h"
#include "engine/ui/stick.h"
#include "engine/ui/text.h"
#include "online/qx_interface.h"
#include "platform/prefs.h"

REGISTER_COMPONENT(FormTutorialInGame);

namespace {
constexpr std::string_view kFile = "Tutorial/TutorialInGame";
constexpr int kSteps = 11;
constexpr std::string_view kTextAttributes[] = {"textE", "textV", "textJP", "textPO", "textSP"};
/// The panel's strength, of 255, while the mentor speaks and while a control is taught.
constexpr float kMentorDim = 216;
constexpr float kLessonDim = 16;

// The pointing hand and the ring, in design pixels.
constexpr float kRingOverControl = 1.16f;
constexpr float kEdgeGap = 12;
constexpr float kHandLength = 62;
constexpr float kHandHalfWidth = 22;
constexpr float kFingerHalfWidth = 8;
/// How far its motion carries the fingertip towards the control.
constexpr float kHandBob = 22;
/// How far a button's key letter and its cost stand out above and below it.
constexpr float kLabelReach = 16;
/// The turns, clockwise from straight up, that the hand may come from; the first are preferred.
constexpr float kHandTurns[] = {-45,  45,    -37.5, 37.5,  -52.5, 52.5, -30, 30,  -60,
                                60,   -22.5, 22.5,  -67.5, 67.5,  -15,  15,  -75, 75,
                                -7.5, 7.5,   -82.5, 82.5,  0,     -90,  90};
/// How much farther out than the ring the fingertip may rest, to find a clear way in.
constexpr float kHandSteps[] = {8, 20, 32, 44};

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
    const int language = ObscuredPrefs::Get(KeyData::keyLanguage, 0);
    // A language the lessons are not written in leaves them without words.
    const bool isWritten = language >= 0 && language < std::ssize(kTextAttributes);
    std::vector<Tutorial> steps;
    for (int id = 1; id <= kSteps; ++id) {
        const ReadXML::Node* record = textGuideXML.getDataByValue("id", std::to_string(id));
        if (!record) throw AssetError(kFile, 0, fmt::format("no step {}", id));
        steps.push_back({isWritten ? record->Attribute(kTextAttributes[language]) : std::string{},
                         Parse<int>(record->Attribute("idobject")).value_or(0)});
    }
    return steps;
}
}  // namespace

HandWay::Segment HandWay::Reach(Vec2 centre) const {
    const float radians = turn * kPi / 180;
    const Vec2 way{std::sin(radians), -std::cos(radians)};
    return {centre + way * (tip - kHandBob), centre + way * (tip + kHandLength)};
}

float HandWay::Clearance(Vec2 centre, const std::vector<Rect>& obstacles) const {
    // Along the hand, from its narrow fingertip to its broad back.
    const Segment hand = Reach(centre);
    float clearance = std::numeric_limits<float>::infinity();
    for (int i = 0; i <= 4; ++i) {
        const float along = static_cast<float>(i) / 4;
        const Vec2 point = hand.tip + (hand.end - hand.tip) * along;
        const float halfWidth = kFingerHalfWidth + (kHandHalfWidth - kFingerHalfWidth) * along;
        for (const Rect& box : obstacles) {
            const float gap = glm::length(point - glm::clamp(point, box.Min(), box.Max()));
            clearance = std::min(clearance, gap - halfWidth);
        }
    }
    return clearance;
}

HandWay FindHandWay(Vec2 centre, float ringRadius, const std::vector<Rect>& obstacles,
                    Vec2 canvas) {
    const Rect onScreen = Grown({0, 0, canvas.x, canvas.y}, -kHandHalfWidth, -kHandHalfWidth);
    HandWay best{.turn = 0, .tip = ringRadius + kHandSteps[0]};
    float bestClearance = -std::numeric_limits<float>::infinity();
    for (const float step : kHandSteps) {
        for (const float turn : kHandTurns) {
            const HandWay way{.turn = turn, .tip = ringRadius + step};
            if (!onScreen.Contains(way.Reach(centre).end)) continue;
            const float clearance = way.Clearance(centre, obstacles);
            if (clearance <= bestClearance) continue;
            best = way, bestClearance = clearance;
            if (clearance >= 0) return best;
        }
    }
    return best;
}

void FormTutorialInGame::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Value("keyNames", keyNames);
    layout.Field("objTutCurrent", objTutCurrent);
    layout.Field("objRing", objRing);
    layout.Field("objHand", objHand);
    layout.Field("imgHand", imgHand);
    layout.Field("recFrameText", recFrameText);
    layout.Field("objWhis", objWhis);
    layout.Field("imgPanel", imgPanel);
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
    ++indexTut;
    countMeleeAtk = 0;
    if (indexTut == kSteps) return Finish();

    // The stick is never locked: only the buttons take turns.
    ButtonSkillCanvas& controls = *Fight().btnSkillCanvas;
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
    imgPanel->color.a = (isMentor ? kMentorDim : kLessonDim) / 255;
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
    std::vector<Rect> obstacles;
    for (const Ref<Widget>& other : arrObjTut) {
        if (!other || other.Get() == &target || !other->Object().ActiveInHierarchy()) continue;
        obstacles.push_back(Grown(other->ScreenRect(), 0, kLabelReach));
    }
    if (&target != arrObjTut.front().Get()) {  // the buttons' own key letter and cost
        obstacles.push_back(Grown({centre.x, control.y, 0, 0}, control.w * 0.4f, kLabelReach));
        obstacles.push_back(
            Grown({centre.x, control.y + control.h, 0, 0}, control.w * 0.3f, kLabelReach));
    }
    const HandWay way = FindHandWay(centre, ringRadius, obstacles, canvas);
    objHand->Object().localRotation = way.turn;
    imgHand->Object().localPosition = Vec2{0, -(way.tip + kHandLength / 2)};
}

void FormTutorialInGame::Finish() {
    using enum BattleButton;
    ButtonSkillCanvas& controls = *Fight().btnSkillCanvas;
    controls.SetRaycastBtn({Melee, Skill1, Power1, Power2, Teleport, Block, ChargeKi});
    Fight().OnStartEndTutorial();
    QX_Interface::AnalyticsLogEvent("pass_tutorial_level1");
    Close();
}

void FormTutorialInGame::HideText() const {
    recFrameText->SetActive(false);
}
