#include "battle/screens/countdown.h"

#include "battle/fighter/fight.h"
#include "engine/ui/text.h"
#include "modes/tower/popup_select_item.h"

REGISTER_COMPONENT(Countdown);

void Countdown::Bind(Binder& layout) {
    layout.Field("txtCountDown", txtCountDown);
}

void Countdown::OnCountDown() {
    StopAllSequences();
    StartSequence(IECountDown());
}

Sequence Countdown::IECountDown() {
    for (int timeCountDown = 3; timeCountDown > 0; --timeCountDown) {
        txtCountDown->SetText(std::to_string(timeCountDown));
        txtCountDown->Play("slam");
        co_await Seconds{1};
    }
    // An open item pick starts the match itself, and the count stands until it is shown again.
    if (Fight().popupSelectItem->isOpened) co_return;
    // A run that was quit meanwhile stays over.
    if (!Fight().isEndMatch) Fight().StartGame();
    SetActive(false);
}
