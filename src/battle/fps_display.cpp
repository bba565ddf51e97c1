/*
 * Writes the hero's current damage and ki gain into the text on its own object each frame, and
 * leaves it alone while text, fight or hero is missing.
 */
#include "battle/fps_display.h"

#include "battle/game_manager.h"
#include "battle/hero/char_controller.h"
#include "engine/base/strings.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(FPSDisplay);

void FPSDisplay::Update() {
    const Ref<GameManager> fight = GameManager::Instance();
    auto* text = GetComponent<Text>();
    if (!text || !fight || !fight->charController) return;
    const CharController& hero = *fight->charController;
    text->SetText("Damage: " + FloatText(hero.Damage) + "\nRegenKI: " + FloatText(hero.incPowerKI));
}
