#include "menu/hub/popup_no_coin.h"

#include "engine/scene/binder.h"

REGISTER_COMPONENT(PopupNoCoin);

void PopupNoCoin::Bind(Binder& layout) {
    FormBase::Bind(layout);
}
