/*
 * Shows one hero on the pedestal and plays its short charge of ki. Show changes the look if needed
 * and then takes the glow of the tones and rays from it. ShowEffChar and ResetEff share the handle
 * of the timer that ends the charge, so either one cancels an end still pending.
 */
#include "menu/heroes/hero_stage.h"

#include "core/util/formats.h"
#include "data/heroes/character_data.h"
#include "data/heroes/ranks.h"
#include "engine/anim/figure.h"
#include "engine/draw/effect.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hero_cell.h"

REGISTER_COMPONENT(HeroStage);

namespace {

constexpr float kRaysAlpha = 0.3f;
/// The hero hovers while nothing happens to it.
constexpr std::string_view kIdle = "idle_air";

std::string_view Subtitle(RankID rank) {
    using enum RankID;
    switch (rank) {
    case S:
    case S1:
    case S2: return "( Special )";
    case SS:
    case SS1: return "( Super Special )";
    case U: return "( Ultimate )";
    case L: return "( Limited )";
    case SL:
    case SL1:
    case SL2: return " ( Super Limited )";
    case SSL:
    case SSL1: return " ( Super Special Limited )";
    case BE:
    case BE1: return " ( Beyond )";
    // Blanks the text, so the subtitle of the hero shown before does not stay.
    default: return "";
    }
}

}  // namespace

void HeroStage::Bind(Binder& layout) {
    layout.Field("figure", figure);
    layout.Field("tones", tones);
    layout.Field("objCharge", objCharge);
    layout.Field("imgRays", imgRays);
    layout.Field("txtNameHero", txtNameHero);
    layout.Field("txtRank", txtRank);
    layout.Field("txtNameRank", txtNameRank);
    layout.Field("txtBP", txtBP);
}

void HeroStage::Show(const CharacterData& hero) {
    // Showing the same hero again keeps its look and just restarts the idle animation.
    if (form != ToIndex(hero.charId)) {
        form = ToIndex(hero.charId);
        figure->SetLook(form);
    }
    figure->Play(kIdle);
    tones->SetGlow(figure->CurrentLook().glow);
    imgRays->color = figure->CurrentLook().glow.WithAlpha(kRaysAlpha);

    txtNameHero->SetText(hero.name);
    txtRank->SetText(Ranks::Label(hero.rank));
    txtRank->color = RankColor(hero.rank);
    txtNameRank->SetText(Subtitle(hero.rank));
    txtNameRank->color = RankColor(hero.rank);
}

void HeroStage::SetBattlePower(double battlePower) {
    // The cast drops the fraction: 1234.9 is written as 1234.
    txtBP->SetText(Utils::formatStringWithDot(static_cast<std::int64_t>(battlePower)));
}

void HeroStage::ShowEffChar() {
    // Without this, a second charge begun 1 second into the first would be cut after half a second
    // by the old timer.
    charge.Stop();
    objCharge->SetActive(true);
    figure->Play("gong_ki");
    charge = After(kChargeSeconds, [this] {
        ResetEff();
        // ResetEff leaves the animation alone, so the return to hovering happens here.
        figure->Play(kIdle);
    });
}

void HeroStage::ResetEff() {
    charge.Stop();
    HideCharge();
}

void HeroStage::HideCharge() {
    // The timer is left running, so the figure still goes back to idle on time.
    objCharge->SetActive(false);
}
