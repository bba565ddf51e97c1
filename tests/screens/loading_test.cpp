#include "screens/form_loading.h"

#include <algorithm>

#include "engine/scene/blueprint.h"
#include "engine/ui/image.h"
#include "support/world_test.h"

namespace {

using LoadingScreen = WorldTest;

TEST_F(LoadingScreen, TheBarStaysEmptyUntilTheLoadBegins) {
    GameObject& screen = Blueprint::Load("screens/shared/form_loading").Instantiate();
    screen.GetComponent<FormLoading>()->Init("Menu", 1);
    const auto images = screen.GetComponentsInChildren<Image>();
    const auto bar = std::ranges::find_if(
        images, [](const Image* image) { return image->Object().id == "imgLoadingBar"; });
    ASSERT_NE(bar, images.end());
    Wait(0.9f);
    EXPECT_EQ((*bar)->fillAmount, 0);
}

}  // namespace
