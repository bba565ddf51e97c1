/*
 * Shows a league invitation and counts it down. Init sets the league and the full time, opens the
 * form and starts the sequence; the time left is kept in a field, so StartShow can pick the count
 * up again. It ends either in Close at zero or in OnClickAccept, which clears other screens away
 * and hands the league to FormPvP.
 */
#include "modes/league/form_invite_pvp.h"

#include "core/text/localization_manager.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/hub/form_menu.h"
#include "menu/hub/form_select_mode.h"
#include "menu/menu_manager.h"
#include "modes/league/form_pvp.h"

REGISTER_COMPONENT(FormInvitePvp);

namespace {
constexpr int kSecondsToAccept = 30;
}

void FormInvitePvp::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtTime", txtTime);
    layout.Field("txtLeague", txtLeague);
    layout.Field("imgLeague", imgLeague);
    layout.Field("imgTimeLeft", imgTimeLeft);
    layout.Handler("OnClickAccept", &FormInvitePvp::OnClickAccept);
}

void FormInvitePvp::Init(int idLeague) {
    IdLeague = idLeague;
    time = kSecondsToAccept;
    txtTime->SetText(std::to_string(time));
    const League& league = League::All().at(idLeague);
    // Unlike the league screens, the invitation leaves the name blank when the table lacks it.
    txtLeague->SetText(LocalizationManager::Find(EnumName(league.luagueType)).value_or(""));
    txtLeague->SetColor(league.MainColor());
    imgLeague->SetSprite(league.Emblem());
    Open();
    StartShow();
}

void FormInvitePvp::StartShow() {
    // The earlier run is stopped first, or two sequences would take seconds off the same field.
    countdown.Stop();
    countdown = StartSequence(IEShowInvite());
}

Sequence FormInvitePvp::IEShowInvite() {
    while (time > 0) {
        // Taken off before the wait, so the first turn shows 29 with the bar at 29/30, and the
        // last shows 0 for a second before the form closes.
        --time;
        txtTime->SetText(std::to_string(time));
        imgTimeLeft->SetFill(static_cast<float>(time) / kSecondsToAccept);
        co_await Seconds{1};
    }
    Close();
}

void FormInvitePvp::CheckerFormOpened() {
    MenuManager& menu = Menu();
    for (FormBase* form : World::Root().GetComponentsInChildren<FormBase>()) {
        // The league screen stays because OnClickAccept uses it next, and this form because it
        // closes itself at the end.
        const bool stays =
            form == this || form == menu.formMenu.Get() || form == menu.formPvp.Get();
        if (form->isOpened && !stays) form->Close();
    }
    // A mode's screen goes back to the mode hub as it closes.
    menu.formSelectMode->Close();
}

void FormInvitePvp::OnClickAccept() {
    CheckerFormOpened();
    Menu().formPvp->SetInitLeagueAuto(IdLeague);
    VariableSystem::IsMatchInvitePvp = true;
    Close();
}
