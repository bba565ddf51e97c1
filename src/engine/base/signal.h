#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

/// An event with listeners. A connection ends with its owner. Listeners may connect and disconnect
/// while it is raised: a new one waits for the next time, a removed one is not called any more.
template <class... Args>
class Signal {
public:
    void Connect(const Tracked& owner, std::function<void(Args...)> listener) {
        std::erase_if(slots, [](const auto& slot) { return !slot->owner.Alive(); });
        slots.push_back(std::make_shared<Slot>(owner.Life(), std::move(listener)));
    }

    /// Ends every connection of `owner`.
    void Disconnect(const Tracked& owner) {
        for (const auto& slot : slots) {
            if (slot->owner == owner.Life()) slot->owner = {};
        }
    }

    bool HasListeners() const {
        return std::ranges::any_of(slots, [](const auto& slot) { return slot->owner.Alive(); });
    }

    void Emit(Args... args) const {
        const auto current = slots;
        for (const auto& slot : current) {
            if (slot->owner.Alive()) Guarded("listener", [&] { slot->listener(args...); });
        }
    }

private:
    struct Slot {
        Lifetime owner;
        std::function<void(Args...)> listener;
    };
    std::vector<std::shared_ptr<Slot>> slots;
};
