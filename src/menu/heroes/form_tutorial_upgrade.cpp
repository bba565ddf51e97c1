/*
 * Walks a new player through the first hero upgrade, one step at a time. Open reads the steps
 * again in the current language and starts at step 0; from then on OnNextGuide draws whatever step
 * indexTut points at, either as the mentor's speech or as a text frame beside a spotlit control.
 * Moving past the last step closes the form.
 */
#include "menu/heroes/form_tutorial_upgrade.h"

#include <array>

#include "core/text/localization_manager.h"
#include "core/text/read_xml.h"
#include "engine/assets/assets.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/guide/spotlight.h"
#include "menu/menu_manager.h"

REGISTER_COMPONENT(FormTutorialUpgrade);

namespace {

constexpr std::string_view kSteps = "Tutorial/TutorialUpgradeHero";
constexpr int kStepCount = 5;
// Counts from 0 like indexTut, so this is the step with id 2 in the XML.
constexpr int kUpgradeStep = 1;
constexpr int kNoObject = -1;
/// In `LanguageChoose` order.
constexpr std::array kTextAttributes{"textE", "textV", "textJP", "textPO", "textSP"};
constexpr Color kBehindMentor = Color::Bytes(0, 0, 0, 216);
constexpr Color kBehindObject = Color::Bytes(0, 0, 0, 150);

}  // namespace

void FormTutorialUpgrade::Bind(Binder& layout) {
    FormBase::Bind(layout);
    if (const std::string* targets = layout.Attribute("lstObjTut")) {
        // The order of the names matters, because a step's idobject is an index into this list.
        for (const std::string_view target : Words(*targets)) lstObjTut.emplace_back(target);
    }
    layout.Field("spotlight", spotlight);
    layout.Field("imgBlack", imgBlack);
    layout.Field("objWhis", objWhis);
    layout.Field("txtWhis", txtWhis);
    layout.Field("rectFrameText", rectFrameText);
    layout.Field("txtFrameText", txtFrameText);
    layout.Field("btnNext", btnNext);
    layout.Field("heroHint", heroHint);
    layout.Handler("OnNextGuide", &FormTutorialUpgrade::OnNextGuide);
}

void FormTutorialUpgrade::Init() {
    const ReadXML steps(kSteps);
    // Init runs at each Open, so without this the steps would pile up behind those of the last
    // visit.
    lstTutUpgrade.clear();
    for (int number = 1; number <= kStepCount; ++number) {
        // Ids run from 1 to 5 and land at indexes 0 to 4, whatever their order in the file.
        const ReadXML::Node* found = steps.getDataByValue("id", std::to_string(number));
        if (!found) throw AssetError(kSteps, 0, fmt::format("no step {}", number));
        const ReadXML::Node& step = *found;
        // The pointer difference gives the row of the step, which opens its child nodes; the first
        // child holds the position. The node is copied because the temporary reader is gone after
        // this statement.
        const ReadXML::Node place =
            ReadXML(kSteps, static_cast<int>(found - steps.Nodes().data())).Nodes().at(0);
        // An idobject that does not parse becomes 0, the first target, and not the mentor's -1.
        lstTutUpgrade.push_back({
            .strInfor =
                step.Attribute(kTextAttributes.at(ToIndex(LocalizationManager::Language()))),
            .idObject = Parse<int>(step.Attribute("idobject")).value_or(0),
            .vtPos = {Parse<float>(place.Attribute("x")).value_or(0),
                      Parse<float>(place.Attribute("y")).value_or(0)},
        });
    }
}

void FormTutorialUpgrade::Open() {
    Init();
    HideHeroHint();
    FormBase::Open();
    isTutorial = true;
    indexTut = 0;
    OnNextGuide(false);
}

void FormTutorialUpgrade::Close() {
    isTutorial = false;
    FormBase::Close();
}

// The hint is a child of the button, so that whatever covers the hub covers it too.
void FormTutorialUpgrade::ShowHeroHint() {
    if (!objBtnHero)
        objBtnHero = heroHint.Instantiate(&Spotlight::Find("FormMenu.OnClickHero").Object());
}

void FormTutorialUpgrade::HideHeroHint() {
    if (objBtnHero) objBtnHero->Destroy();
}

// indexTut keeps its value after Close, so isTutorial has to be tested as well.
bool FormTutorialUpgrade::IsAtUpgradeStep() const {
    return isTutorial && indexTut == kUpgradeStep;
}

void FormTutorialUpgrade::OnNextGuideDelay(float time) {
    // The index moves now, so IsAtUpgradeStep turns false at once; passing false later keeps the
    // same step from being counted twice.
    ++indexTut;
    After(time, [this] { OnNextGuide(false); });
}

void FormTutorialUpgrade::OnNextGuide(bool isIncIndex) {
    if (isIncIndex) ++indexTut;
    // The last step's spotlight and frame go first, since both the end and a speech return early
    // below.
    spotlight->Hide();
    rectFrameText->SetActive(false);
    if (indexTut >= kStepCount) {
        Close();
        return;
    }

    const TutorialUpgrade& step = lstTutUpgrade.at(indexTut);
    const bool isSpeech = step.idObject == kNoObject;
    imgBlack->color = isSpeech ? kBehindMentor : kBehindObject;
    objWhis->SetActive(isSpeech);
    if (isSpeech) {
        txtWhis->SetText(step.strInfor);
        return;
    }
    rectFrameText->SetActive(true);
    rectFrameText->localPosition = step.vtPos;
    txtFrameText->SetText(step.strInfor);
    btnNext->SetActive(!IsAtUpgradeStep());
    spotlight->Show(lstObjTut.at(step.idObject), IsAtUpgradeStep());
}
