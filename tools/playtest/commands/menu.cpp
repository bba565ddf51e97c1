#include "core/form_base.h"
#include "data/variable_system.h"
#include "engine/scene/world.h"
#include "menu/cards/tutorial_use_card.h"
#include "menu/profile/form_account.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "playtest/report.h"
#include "playtest/targets.h"

namespace {

/// Past the menu's cover and the entrance of the hub's buttons.
constexpr double kMenuStartSeconds = 2.4;

/// Starts the game for a player who has had the first fight and today's login gift.
void LaunchHub(Driver& driver, const Arguments& args) {
    driver.LaunchBare(args.Has(0) ? args[0] : "");
    ObscuredPrefs::Set(KeyData::keyTutorialInGame, 1);
    ObscuredPrefs::Set(KeyData::keyPrevDay, VariableSystem::DayOfYear());
    if (!PlayerPrefs::HasKey("tutorial_cardsPassed")) TutorialUseCard::SetTutorialCardPassed();
    driver.LoadScene("Menu");
    driver.Wait(kMenuStartSeconds);
}

/// No button leads to this screen.
void OpenAccount(Driver&, const Arguments&) {
    SceneRef<FormAccount>()->Open();
}

/// Opens a screen at a moment when no finger could, such as behind the menu's cover.
void OpenScreen(Driver&, const Arguments& args) {
    for (Component* component : FindClass(args[0])) {
        if (auto* screen = dynamic_cast<FormBase*>(component)) {
            screen->Open();
            return;
        }
    }
    throw Failure("there is no screen {}", args[0]);
}

const Register<Command> commands{
    {"launch-hub [LINK]", LaunchHub}, {"open-account", OpenAccount}, {"open CLASS", OpenScreen}};

}  // namespace
