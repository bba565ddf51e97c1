/*
 * Looks after the fight's on-screen controls: their costs, cool-downs, pictures and fading. Init
 * and the skin methods fill the buttons from the hero and its record, and Update follows the
 * hero's Ki and the special form's cool-down. During a match Update ends in GiveWay, which
 * measures the controls, asks BodiesOnCanvas for the fighters' points near them, and keeps the
 * answers in hidesFighter between looks. Buttons are found by role through operator[], so arrInput
 * has to stand in the order of BattleButton.
 */
#include "battle/controls/button_skill_canvas.h"

#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/fighter/fighter_body.h"
#include "battle/hero/char_controller.h"
#include "battle/screens/form_control.h"
#include "data/heroes/character_data.h"
#include "data/heroes/data_ingame.h"
#include "engine/draw/camera.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/stick.h"
#include "powers/base_active_skill.h"

REGISTER_COMPONENT(ButtonSkillCanvas);

namespace {
constexpr float kTeleportCooldown = 2;

/// A control fades to this while a fighter is behind it, and goes either way at this pace.
constexpr float kGivenWay = 0.4f, kFadePerSecond = 7;
/// How often the controls look for a fighter behind them; the fades themselves run every step.
constexpr int kStepsBetweenLooks = 6;
/// A fighter this near a control's rim, in design pixels, already makes it fade.
constexpr float kFadeMargin = 28;

/// A fighter's drawn body, as points on the canvas, and the upright box around them.
struct BodyOnCanvas {
    // Empty when no piece is near a control. The box then stays at zero, but Nears still answers
    // no, for it finds no point.
    std::vector<Vec2> points;
    Vec2 least{}, most{};

    /// Whether a point lies nearer than `reach` to `centre`.
    bool Nears(Vec2 centre, float reach) const {
        // None is nearer than its box is along either axis.
        if (centre.x - most.x >= reach || least.x - centre.x >= reach) return false;
        if (centre.y - most.y >= reach || least.y - centre.y >= reach) return false;
        return std::ranges::any_of(points, [&](Vec2 point) {
            // The axes are tried first to spare the distance. With a reach of 100, a point 80 off
            // along both axes passes them but is about 113 away, so it does not count.
            return std::abs(point.x - centre.x) < reach && std::abs(point.y - centre.y) < reach &&
                   glm::distance(point, centre) < reach;
        });
    }
};

/// A control's middle on the canvas, and how near a fighter must come to fade it.
struct Reach {
    Vec2 centre;
    float reach = 0;
};

/// The bodies, without the pieces that come within reach of no control.
std::vector<BodyOnCanvas> BodiesOnCanvas(const std::vector<Reach>& controls) {
    const Camera* camera = Camera::Main();
    // With no bodies nothing counts as hidden, and the controls fade back to full.
    if (!camera) return {};
    const Vec2 canvas = Canvas::Size();
    // From here on fighters and controls are compared in canvas units.
    const Affine toCanvas = camera->CurrentView().Onto({0, 0, canvas.x, canvas.y});
    // A pixel more than the box, for the rounding of the points inside it.
    constexpr float kRounding = 1;
    // The same test as the box test in Nears, made before a piece's points are worked out. It must
    // never be the stricter of the two, or a piece that should fade a control would be dropped.
    const auto isNear = [&](const Rect& inWorld) {
        const Rect box = toCanvas.Bounds(inWorld).Grown(kRounding);
        return std::ranges::any_of(controls, [&](const Reach& control) {
            const Vec2 least = box.Min(), most = box.Max();
            return control.centre.x - most.x < control.reach &&
                   least.x - control.centre.x < control.reach &&
                   control.centre.y - most.y < control.reach &&
                   least.y - control.centre.y < control.reach;
        });
    };
    std::vector<BodyOnCanvas> bodies;
    // Both fighters must exist by now. The casts give the two pointers the common type that the
    // list needs.
    for (const FighterBase* fighter :
         {static_cast<const FighterBase*>(Fight().charController.Get()),
          static_cast<const FighterBase*>(Fight().enemyController.Get())}) {
        BodyOnCanvas& body = bodies.emplace_back();
        for (const Vec2 point : fighter->body->Silhouette(isNear)) {
            body.points.push_back(toCanvas.Apply(point));
        }
        // The empty body stays in the list, but front() below needs at least one point.
        if (body.points.empty()) continue;
        // The box starts from a real point: started from zero, it would stretch to the canvas
        // origin.
        body.least = body.most = body.points.front();
        for (const Vec2 point : body.points) {
            body.least = glm::min(body.least, point);
            body.most = glm::max(body.most, point);
        }
    }
    return bodies;
}
}  // namespace

void ButtonSkillCanvas::Bind(Binder& layout) {
    layout.Value("arrSprTele", arrSprTele);
    layout.Value("arrSprBlock", arrSprBlock);
    layout.Value("arrSprChargeKI", arrSprChargeKI);
    layout.Value("arrSprMelee", arrSprMelee);
    layout.Field("joystick", joystick);
    layout.Field("canvasUIbtn", canvasUIbtn);
    layout.Field("arrInput", arrInput);
    layout.Field("imgCdUsingBreak", imgCdUsingBreak);
    layout.Field("objLimistUseBreak", objLimistUseBreak);
    layout.Field("objSpecialReady", objSpecialReady);
}

InputButton& ButtonSkillCanvas::operator[](BattleButton role) const {
    // A role beyond the list throws instead of reading past its end.
    return *arrInput.at(ToIndex(role));
}

void ButtonSkillCanvas::Init() {
    using enum BattleButton;
    const CharController& hero = *Fight().charController;
    // Only a shorter way to write (*this)[role]. Melee, Block and ChargeKi get no cost or
    // cool-down here.
    const ButtonSkillCanvas& buttons = *this;
    buttons[Skill1].Init(hero.kiUsingSkill1, hero.activeSkillSpam->TimeCooldown);
    buttons[Power1].Init(hero.kiUsingPower1, hero.activeSkillPower1->TimeCooldown);
    buttons[Power2].Init(hero.kiUsingPower2, hero.activeSkillPower2->TimeCooldown);
    buttons[Teleport].Init(hero.KiUsingTele, kTeleportCooldown);

    if (hero.limitUseBreak > 0) {
        buttons[Special].SetActive(true);
        // The limit counts from one and the rows from zero: a limit of 3 reads row 2.
        const BreakThroughData& row = DataIngame::dataBreakThrough().at(hero.limitUseBreak - 1);
        buttons[Special].Init(0, static_cast<float>(row.timeCooldown));
    }
}

void ButtonSkillCanvas::SetSkinBtn(const CharacterData& hero, bool hasSpecial, int specialId) {
    using enum BattleButton;
    // The record lists melee, quick shot and the two powers, as the buttons do.
    for (size_t i = 0; i < hero.lstSkillData.size(); ++i) {
        // A record with more skills than there are buttons throws here.
        arrInput.at(i)->imgIcon->SetSprite(hero.lstSkillData[i].sprSkill);
    }
    // The universe with the value zero uses the first picture of each list, and every other one
    // shares the second.
    const size_t set = hero.typeUniverse == TypeUniverse{} ? 0 : 1;
    (*this)[Teleport].imgIcon->SetSprite(arrSprTele.at(set));
    (*this)[Block].imgIcon->SetSprite(arrSprBlock.at(set));
    (*this)[ChargeKi].imgIcon->SetSprite(arrSprChargeKI.at(set));
    SetSkinSpecial(hasSpecial, specialId);
    // Gathered once the new sprites are set. The special form's button is left out.
    std::vector<const Image*> faces;
    for (const BattleButton role : {Melee, Skill1, Power1, Power2, Teleport, Block, ChargeKi}) {
        faces.push_back((*this)[role].imgIcon.Get());
    }
    Fight().formcontrol->SetImgSkill(faces);
}

void ButtonSkillCanvas::SetSkinSpecial(bool hasSpecial, int specialId) {
    // Without a special form the button keeps the picture it has.
    if (!hasSpecial) return;
    (*this)[BattleButton::Special].imgIcon->SetSprite(fmt::format("icons/special_{}", specialId));
}

void ButtonSkillCanvas::SetSkinbtnMelee(int id) {
    // An id outside the list changes nothing. The signed size lets it be compared with an int
    // directly.
    if (id < 0 || id >= std::ssize(arrSprMelee)) return;
    (*this)[BattleButton::Melee].imgIcon->SetSprite(arrSprMelee[id]);
}

void ButtonSkillCanvas::SetTimer(bool power1, bool power2, bool teleport) {
    using enum BattleButton;
    for (const auto& [chosen, role] :
         {std::pair{power1, Power1}, {power2, Power2}, {teleport, Teleport}}) {
        // Only a cool-down already running starts again; a button that is ready stays ready.
        if (chosen && (*this)[role].IsCoolingDown()) (*this)[role].StartCooldown();
    }
}

void ButtonSkillCanvas::SetRaycastBtn(std::initializer_list<BattleButton> touchable) {
    // Whatever is not named becomes untouchable, so an empty list shuts off every button.
    for (const auto& input : arrInput) {
        input->button->touchable = std::ranges::count(touchable, input->role) > 0;
    }
}

void ButtonSkillCanvas::ShowFormTime(float share) {
    imgCdUsingBreak->SetActive(share > 0);
    imgCdUsingBreak->SetFill(share);
}

void ButtonSkillCanvas::Update() {
    if (!GameManager::Current()) return;
    const CharController& hero = *Fight().charController;
    const bool isCooling = (*this)[BattleButton::Special].IsCoolingDown();
    // The last form's cool-down, once over, leaves the mark that none is left.
    if (wasSpecialCooling && !isCooling && hero.indexUseBreak >= hero.limitUseBreak) {
        objLimistUseBreak->SetActive(true);
    }
    // Kept for the next step, so the mark above appears only on the change from cooling to ready.
    // It is updated before the match check, so a cool-down that ends outside a match is noticed
    // too.
    wasSpecialCooling = isCooling;
    if (!IsMatchRunning()) return;
    for (const auto& input : arrInput) input->ShowAffordable(hero.Ki);

    const bool isWaiting = hero.limitUseBreak == 0 || isCooling;
    for (const auto& mark : objSpecialReady) mark->SetActive(!isWaiting && hero.HasSpecialLeft());
    GiveWay();
}

void ButtonSkillCanvas::GiveWay() {
    // The list is rebuilt in the same order each step, buttons first and the stick last, because
    // hidesFighter is matched to it by position.
    controls.clear();
    for (const auto& input : arrInput) controls.push_back(input->button.Get());
    controls.push_back(joystick.Get());

    // The second condition forces a look on the first run, when hidesFighter is still empty, and
    // whenever the number of controls changes. Without it the loop at the end would read past the
    // answers.
    if (Time::Frame() % kStepsBetweenLooks == 0 || hidesFighter.size() != controls.size()) {
        const std::vector<Rect> rects = Placement::BoundsOf(controls);
        std::vector<Reach> reaches;
        reaches.reserve(controls.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Rect& drawn = rects[i];
            // The stick's touch area is larger than its ring.
            const float radius = controls[i] == joystick.Get() ? joystick->RingRadius()
                                                               : std::min(drawn.w, drawn.h) / 2;
            // A button drawn 120 by 100 has a radius of 50, so a fighter fades it from nearer than
            // 78.
            reaches.push_back({drawn.Centre(), radius + kFadeMargin});
        }
        const std::vector<BodyOnCanvas> bodies = BodiesOnCanvas(reaches);
        hidesFighter.assign(controls.size(), false);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            hidesFighter[i] = std::ranges::any_of(bodies, [&](const BodyOnCanvas& body) {
                return body.Nears(reaches[i].centre, reaches[i].reach);
            });
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Runs every step, so the fade stays smooth between looks. At sixty steps a second alpha
        // moves by about 0.117 a step, and going from 1 to 0.4 takes six.
        controls[i]->alpha = MoveTowards(controls[i]->alpha, hidesFighter[i] ? kGivenWay : 1,
                                         kFadePerSecond * Time::kStep);
    }
}
