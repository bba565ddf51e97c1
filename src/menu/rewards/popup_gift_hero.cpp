/*
 * Presents a received hero by switching on one picture out of a list. Init and Init_ both settle
 * the slot in ID and then call Open, which draws from it, so ID must be set first. Each picture
 * knows its own row of the hero table and fills in its figure and name from there.
 */
#include "menu/rewards/popup_gift_hero.h"

#include <array>
#include <utility>

#include "data/data_cache.h"
#include "engine/anim/figure.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(GiftHeroPicture);
REGISTER_COMPONENT(PopupGiftHero);

namespace {

/// The heroes that stand in a picture slot of their own, by their row of the hero table.
constexpr std::array<std::pair<int, int>, 16> kSlotOfHero{{
    {4, 16},
    {7, 6},
    {27, 10},
    {35, 20},
    {37, 13},
    {41, 15},
    {49, 17},
    {72, 7},
    {86, 8},
    {88, 14},
    {99, 12},
    {116, 19},
    {120, 9},
    {125, 11},
    {133, 18},
    {138, 21},
}};

}  // namespace

void GiftHeroPicture::Bind(Binder& layout) {
    Component::Bind(layout);
    layout.Value("row", row);
    layout.Field("figure", figure);
    layout.OptionalField("txtName", txtName);
}

// Reads the table and not the name plate, so it also works for a picture that has no plate or has
// not been shown yet.
const std::string& GiftHeroPicture::HeroName() const {
    return DataCache::HeroTable().at(row).name;
}

void GiftHeroPicture::Awake() {
    // The look is the numeric value of the character's id written as text, so an id of 12 selects
    // the look "12".
    figure->SetLook(std::to_string(ToIndex(DataCache::HeroTable().at(row).charId)));
    if (txtName) txtName->SetText(HeroName());
}

void PopupGiftHero::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("arrHeroes", arrHeroes);
    layout.Field("txtName", txtName);
}

void PopupGiftHero::Init(int id) {
    ID = id;
    Open();
}

void PopupGiftHero::Init_(int indexHero) {
    // Row 27, for example, sets ID to 10, while row 28 matches no pair and leaves ID alone. The
    // slots run up to 21, so arrHeroes needs at least 22 entries for the lookup in SetGiftHero.
    for (const auto [hero, slot] : kSlotOfHero) {
        if (hero == indexHero) ID = slot;
    }
    Open();
}

void PopupGiftHero::Open() {
    FormBase::Open();
    SetGiftHero();
}

void PopupGiftHero::SetGiftHero() {
    // All are hidden, not just the last one, because ID may have changed since a picture was shown
    // and the old slot is no longer known.
    for (const auto& picture : arrHeroes) picture->SetActive(false);
    // The first three pictures leave the name to the pop-up; the others carry their own.
    if (ID == 2) txtName->SetText("Itaki");
    if (ID == 1) txtName->SetText("Lee");
    if (ID == 0) txtName->SetText(arrHeroes.at(0)->GetComponent<GiftHeroPicture>()->HeroName());
    arrHeroes.at(ID)->SetActive(true);
}

void PopupGiftHero::Close() {
    arrHeroes.at(ID)->SetActive(false);
    FormBase::Close();
}
