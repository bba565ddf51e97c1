#include "battle/controls/button_skill_canvas.h"

#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "data/heroes/character_data.h"
#include "data/heroes/data_ingame.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/stick.h"
#include "powers/base_active_skill.h"

REGISTER_COMPONENT(ButtonSkillCanvas);

namespace {
constexpr float kTeleportCooldown = 2;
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
    return *arrInput.at(ToIndex(role));
}

void ButtonSkillCanvas::Init() {
    using enum BattleButton;
    const CharController& hero = *Fight().charController;
    const ButtonSkillCanvas& buttons = *this;
    buttons[Skill1].Init(hero.kiUsingSkill1, hero.activeSkillSpam->TimeCooldown);
    buttons[Power1].Init(hero.kiUsingPower1, hero.activeSkillPower1->TimeCooldown);
    buttons[Power2].Init(hero.kiUsingPower2, hero.activeSkillPower2->TimeCooldown);
    buttons[Teleport].Init(hero.KiUsingTele, kTeleportCooldown);

    if (hero.limitUseBreak > 0) {
        buttons[Special].SetActive(true);
        const BreakThroughData& row = DataIngame::dataBreakThrough().at(hero.limitUseBreak - 1);
        buttons[Special].Init(0, static_cast<float>(row.timeCooldown));
    }
}

void ButtonSkillCanvas::SetSkinBtn(const CharacterData& hero) {
    // The record lists melee, quick shot and the two powers, as the buttons do.
    for (size_t i = 0; i < hero.lstSkillData.size(); ++i) {
        arrInput.at(i)->imgIcon->SetSprite(hero.lstSkillData[i].sprSkill);
    }
    const size_t set = hero.typeUniverse == TypeUniverse{} ? 0 : 1;
    (*this)[BattleButton::Teleport].imgIcon->SetSprite(arrSprTele.at(set));
    (*this)[BattleButton::Block].imgIcon->SetSprite(arrSprBlock.at(set));
    (*this)[BattleButton::ChargeKi].imgIcon->SetSprite(arrSprChargeKI.at(set));
    (*this)[BattleButton::Special].imgIcon->SetSprite(
        fmt::format("icons/special_{}", ToIndex(hero.skillId)));
}

void ButtonSkillCanvas::SetSkinbtnMelee(int id) {
    if (id < 0 || id >= std::ssize(arrSprMelee)) return;
    (*this)[BattleButton::Melee].imgIcon->SetSprite(arrSprMelee[id]);
}

void ButtonSkillCanvas::SetTimer(bool power1, bool power2, bool teleport) {
    using enum BattleButton;
    for (const auto& [chosen, role] :
         {std::pair{power1, Power1}, {power2, Power2}, {teleport, Teleport}}) {
        if (chosen) (*this)[role].StartCooldown();
    }
}

void ButtonSkillCanvas::SetRaycastBtn(std::initializer_list<BattleButton> touchable) {
    for (const auto& input : arrInput) {
        input->button->touchable = std::ranges::count(touchable, input->role) > 0;
    }
}

void ButtonSkillCanvas::ShowFormTime(float share) {
    imgCdUsingBreak->SetActive(share > 0);
    imgCdUsingBreak->SetFill(share);
}

void ButtonSkillCanvas::Update() {
    if (!GameManager::Instance() || !IsMatchRunning()) return;
    const CharController& hero = *Fight().charController;
    for (const auto& input : arrInput) input->ShowAffordable(hero.Ki);

    const bool isWaiting =
        hero.limitUseBreak == 0 || (*this)[BattleButton::Special].IsCoolingDown();
    objSpecialReady->SetActive(!isWaiting && hero.HasSpecialLeft());
    objLimistUseBreak->SetActive(!isWaiting && hero.indexUseBreak >= hero.limitUseBreak);
}
