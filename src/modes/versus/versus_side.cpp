/*
 * Fills in the widgets of one side: Show puts a hero on display, while SetState sets the button,
 * the arrow and the figure's lock and aura, so a new hero leaves the state as it was.
 */
#include "modes/versus/versus_side.h"

#include "core/text/tr.h"
#include "data/heroes/character_data.h"
#include "data/heroes/ranks.h"
#include "engine/anim/figure.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/hero_cell.h"

REGISTER_COMPONENT(VersusSide);

void VersusSide::Bind(Binder& layout) {
    layout.Field("btnOk", btnOk);
    layout.Field("figure", figure);
    layout.Field("txtName", txtName);
    layout.Field("txtRank", txtRank);
    layout.Field("imgRank", imgRank);
    layout.Field("objArrow", objArrow);
}

void VersusSide::Show(const CharacterData& hero) {
    txtName->SetText(hero.name);
    txtRank->SetText(Ranks::Label(hero.rank));
    imgRank->SetMain(RankColor(hero.rank));
    figure->SetLook(ToIndex(hero.charId));
    // The qualified name calls Widget's own Play, whatever Figure has under that name.
    figure->Widget::Play("bump");
}

void VersusSide::SetState(State state) {
    // In the order of State, whose value is the index. Confirmed reads Cancel, because the next
    // press takes the confirmation back.
    constexpr Key kLabels[] = {Key::Wait, Key::Select, Key::Cancel};
    btnOk->Label()->SetText(Tr(kLabels[ToIndex(state)]));
    btnOk->SetMain(state == State::Picking ? Colors::kGreen : Colors::kViolet);
    objArrow->SetActive(state == State::Picking);
    figure->SetLocked(state == State::Waiting);
    figure->SetAura(state == State::Confirmed);
}
