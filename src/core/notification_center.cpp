/*
 * Keeps one signal for each name; adding, removing and posting all find theirs through the same
 * lookup.
 */
#include "core/notification_center.h"

#include <utility>

#include "engine/base/signal.h"

namespace NotificationCenter {
namespace {

// Created at first use. An unknown name gets an empty signal, so posting it reaches nobody and is
// no error.
Signal<const Notification&>& Channel(std::string_view name) {
    static StringMap<Signal<const Notification&>> channels;
    return channels[std::string(name)];
}

}  // namespace

void AddObserver(const Tracked& observer, std::string_view name,
                 std::function<void(const Notification&)> handler) {
    // Makes a repeated registration replace the earlier handler.
    RemoveObserver(observer, name);
    Channel(name).Connect(observer, std::move(handler));
}

void RemoveObserver(const Tracked& observer, std::string_view name) {
    Channel(name).Disconnect(observer);
}

void PostNotification(const Notification& notification) {
    Channel(notification.name).Emit(notification);
}

}  // namespace NotificationCenter
