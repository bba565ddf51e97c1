/*
 * Turns the screen's width and height into a short text and looks that up in a table of known
 * shapes, once as the component is created and again whenever it is asked to.
 */
#include "core/device/fix_resolution_canvas.h"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "core/util/text_utils.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"

REGISTER_COMPONENT(FixResolutionCanvas);

namespace {

constexpr std::pair<std::string_view, int> kClasses[] = {
    {"1.33", 1}, {"1.50", 2}, {"1.60", 3}, {"1.78", 4}, {"2.00", 5}};
constexpr int kWiderThanDouble = 9;

}  // namespace

void FixResolutionCanvas::Awake() {
    current = this;
    SetWindowAspectRatio();
}

void FixResolutionCanvas::SetWindowAspectRatio() {
    // A screen of 1920 by 1080 gives 1.777..., rounded to "1.78" and so class 4.
    screenRatio = fmt::format("{:.2f}", Ratio(Canvas::Size().x, Canvas::Size().y)).substr(0, 4);
    Log::Debug("----: {}", FloatText(Utils::GetFloat(screenRatio)));
    for (const auto& [ratio, index] : kClasses) {
        if (screenRatio == ratio) indexScreen = index;
    }
    // "2.17" matches no row and gets 9 here; "2.00" is not above 2 and keeps its 5.
    if (Utils::GetFloat(screenRatio) > 2) indexScreen = kWiderThanDouble;
}
