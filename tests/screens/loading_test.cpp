/*
 * Instantiates the loading form, starts it towards the menu and checks that its bar still has zero
 * fill 0.9 seconds later.
 */
#include "screens/form_loading.h"

#include "engine/scene/blueprint.h"
#include "engine/ui/image.h"
#include "support/menu_test.h"

namespace {

using LoadingScreen = WorldTest;

TEST_F(LoadingScreen, TheBarStaysEmptyUntilTheLoadBegins) {
    GameObject& screen = Blueprint::Load("screens/shared/form_loading").Instantiate();
    screen.GetComponent<FormLoading>()->Init("Menu", 1);
    const GameObject* bar = FindId(screen, "imgLoadingBar");
    ASSERT_TRUE(bar);
    Wait(0.9f);
    EXPECT_EQ(bar->GetComponent<Image>()->fillAmount, 0);
}

}  // namespace
