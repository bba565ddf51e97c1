#include "battle/screens/form_tutorial_in_game.h"

#include "battle/controls/button_skill_canvas.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "core/text/read_xml.h"
#include "data/save/key_data.h"
#include "engine/assets/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/stick.h"
#include "engine/ui/text.h"
#include "online/qx_interface.h"
#include "platform/prefs.h"

REGISTER_COMPONENT(FormTutorialInGame);

namespace {
constexpr std::string_view kFile = "Tutorial/TutorialInGame";
constexpr int kSteps = 11;
constexpr std::string_view kTextAttributes[] = {"textE", "textV", "textJP", "textPO", "textSP"};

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
    const Rect control = arrObjTut.at(arrTutorials[indexTut].idObject)->ScreenRect();
    objTutCurrent->Object().localScale = Vec2{control.w / objTutCurrent->LayoutRect().w};
    objTutCurrent->MoveCentreTo(control.Centre());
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
