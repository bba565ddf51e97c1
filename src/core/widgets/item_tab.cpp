#include "core/widgets/item_tab.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(ItemTab);

void ItemTab::Bind(Binder& layout) {
    layout.OptionalField("imgLock", imgLock);
    if (!layout.OptionalField("imgTab", imgTab)) imgTab = GetComponent<Image>();
    layout.OptionalField("txtTab", txtTab);
}

void ItemTab::Show(bool selected, std::optional<Color> face, Color label) {
    // A button makes its own label while it is bound, which may be after this component.
    if (!txtTab) txtTab = Object().GetComponentInChildren<Text>();
    if (face) imgTab->SetMain(*face);
    txtTab->SetColor(label);
    if (imgLock) imgLock->SetActive(!selected);
}
