#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "data/save/key_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "platform/prefs.h"
#include "support/data_test.h"

/// The first object below `root` that its blueprint gave this `id`.
inline const GameObject* FindId(const GameObject& root, std::string_view id) {
    for (const auto& child : root.Children()) {
        if (child->id == id) return child.get();
        if (const GameObject* found = FindId(*child, id)) return found;
    }
    return nullptr;
}

/// Works the handler that a control of `root`'s layout names, as a press of that control would.
inline void Press(const GameObject& root, std::string_view handler) {
    for (const Control* control : root.GetComponentsInChildren<Control>()) {
        for (const LayoutEvent* event : control->Events()) {
            if (event->HandlerName() == handler) return event->Raise();
        }
    }
    ADD_FAILURE() << "no control works " << handler;
}

/// The menu scene of a player who has had the first fight.
class MenuTest : public DataTest {
protected:
    MenuTest() {
        ObscuredPrefs::SetInt(KeyData::keyTutorialInGame, 1);
        Scenes::LoadNow("menu");
        Steps(1);
    }
};
