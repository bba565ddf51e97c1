#include "menu/heroes/hero_stage.h"

#include "core/util/formats.h"
#include "data/heroes/character_data.h"
#include "data/heroes/ranks.h"
#include "engine/anim/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/effect.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hero_cell.h"

REGISTER_COMPONENT(HeroStage);

namespace {

constexpr float kRaysAlpha = 0.3f;
constexpr float kFlashSeconds = 0.12f;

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
    default: return "";
    }
}

}  // namespace

void HeroStage::Bind(Binder& layout) {
    layout.Field("figure", figure);
    layout.Field("tones", tones);
    layout.Field("objCharge", objCharge);
    layout.Field("objLock", objLock);
    layout.Field("txtBanner", txtBanner);
    layout.Field("audio", audio);
    layout.Field("imgRank", imgRank);
    layout.Field("imgRays", imgRays);
    layout.Field("txtNameHero", txtNameHero);
    layout.Field("txtRank", txtRank);
    layout.Field("txtNameRank", txtNameRank);
    layout.Field("txtBP", txtBP);
    layout.Field("arrImgStars", arrImgStars);
}

void HeroStage::Show(const CharacterData& hero) {
    if (form != ToIndex(hero.charId)) {
        form = ToIndex(hero.charId);
        figure->SetLook(form);
        figure->Widget::Play("pop");
    }
    figure->SetAura(hero.isUnlock);
    objLock->SetActive(!hero.isUnlock);
    tones->SetGlow(figure->CurrentLook().glow);
    imgRays->color = figure->CurrentLook().glow.WithAlpha(kRaysAlpha);

    txtNameHero->SetText(hero.name);
    txtRank->SetText(Ranks::Label(hero.rank));
    imgRank->SetMain(RankColor(hero.rank));
    txtNameRank->SetText(Subtitle(hero.rank));
    txtNameRank->color = RankColor(hero.rank);
    ShowBreakthroughStars(arrImgStars, hero.indexBreakthrough);
}

void HeroStage::SetBattlePower(double battlePower) {
    txtBP->SetText(Utils::formatStringWithDot(static_cast<std::int64_t>(battlePower)));
}

void HeroStage::ShowEffChar(std::string_view bannerKey, std::string_view sound) {
    ResetEff();
    objCharge->SetActive(true);
    txtBanner->SetKey(bannerKey);
    txtBanner->SetActive(true);
    audio->Play(AudioClip::Load(sound));
    figure->Play("gong_ki");
    figure->Flash(kFlashSeconds);
    charge = After(kChargeSeconds, [this] { ResetEff(); });
}

void HeroStage::ResetEff() {
    charge.Stop();
    objCharge->SetActive(false);
    txtBanner->SetActive(false);
    figure->Play("stance");
}
