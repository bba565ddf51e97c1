/*
 * Opens one of four forms at a time and lights its tab, starting from the first id whenever the
 * screen opens.
 */
#include "menu/rewards/souls/form_soul_manager.h"

#include <array>

#include "engine/scene/binder.h"
#include "menu/rewards/tabs.h"

REGISTER_COMPONENT(FormSoulManager);

namespace {
/// In the order of the layout.
constexpr std::array kTabIds{0, 2, 3, 4};
}  // namespace

void FormSoulManager::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("arrTabs", arrTabs);
    layout.Field("arrForms", arrForms);
    layout.Handler("OnSelectTab", &FormSoulManager::OnSelectTab);
}

void FormSoulManager::Open() {
    FormBase::Open();
    OnActiveForms(kTabIds.front());
}

void FormSoulManager::OnSelectTab(int id) {
    PlaySoundClick();
    OnActiveForms(id);
}

// Ids are not positions: id 2 is at position 1. The chosen form is closed too before it opens, so
// tapping its tab again opens it anew.
void FormSoulManager::OnActiveForms(int id) {
    for (std::size_t i = 0; i < kTabIds.size(); ++i) {
        ShowTab(*arrTabs.at(i), kTabIds[i] == id, kRestingTabLabel);
        arrForms.at(i)->Close();
        if (kTabIds[i] == id) arrForms[i]->Open();
    }
}
