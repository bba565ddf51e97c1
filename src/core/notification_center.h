#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/base/strings.h"

struct Notification {
    const Tracked* sender = nullptr;
    std::string name;
    StringMap<std::string> data;
};

/// Broadcasts by name, for senders and observers that must not know each other. An observer is
/// held once for each name, and is dropped when it is destroyed.
namespace NotificationCenter {

void AddObserver(const Tracked& observer, std::string_view name,
                 std::function<void(const Notification&)> handler);
void RemoveObserver(const Tracked& observer, std::string_view name);
void PostNotification(const Notification& notification);

}  // namespace NotificationCenter
