/*
 * Keeps three sets of key names: Report fills them, and EndStep clears the went-down and went-up
 * sets while held keys stay.
 */
#include "platform/dev_keys.h"

#include <set>
#include <string>

namespace {

std::set<std::string, std::less<>> wentDown, held, wentUp;

}  // namespace

bool DevKeys::Down(std::string_view key) {
    return wentDown.contains(key);
}

bool DevKeys::Held(std::string_view key) {
    return held.contains(key);
}

bool DevKeys::Up(std::string_view key) {
    return wentUp.contains(key);
}

void DevKeys::Report(std::string_view key, bool down) {
    if (!enabled) return;
    if (down) {
        wentDown.emplace(key);
        held.emplace(key);
    } else {
        // A key pressed and released within one step answers both Down and Up, but not Held.
        wentUp.emplace(key);
        held.erase(std::string(key));
    }
}

void DevKeys::EndStep() {
    wentDown.clear();
    wentUp.clear();
}
