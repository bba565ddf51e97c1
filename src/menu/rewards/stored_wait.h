#pragma once

#include <string>
#include <utility>

#include "engine/time/calendar.h"

/// The wait for a free gift. The obscured store holds the moment at which it ends, so it runs on
/// while the game is closed; an empty text means that the gift is free.
class StoredWait {
public:
    /// What becomes of a stored text that is not a moment: either way the gift is free.
    enum class Unreadable { Forgotten, Kept };

    explicit StoredWait(std::string storeKey, Unreadable unreadable = Unreadable::Forgotten)
        : key(std::move(storeKey)), unreadable(unreadable) {}

    void Start(double seconds) const;
    /// Zero once it is over. A moment that has passed is forgotten.
    TimeSpan Left() const;
    bool IsOver() const { return Left() == TimeSpan{}; }

private:
    std::string key;
    Unreadable unreadable;
};
