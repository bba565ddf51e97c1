#pragma once

#include <string>
#include <utility>

#include "engine/time/calendar.h"

/// The wait for a free gift. The obscured store holds the moment at which it ends, so it runs on
/// while the game is closed; an empty text means that the gift is free.
class StoredWait {
public:
    explicit StoredWait(std::string storeKey) : key(std::move(storeKey)) {}

    void Start(double seconds) const;
    /// Zero once it is over. A moment that has passed, or cannot be read, is forgotten.
    TimeSpan Left() const;
    bool IsOver() const { return Left() == TimeSpan{}; }

private:
    std::string key;
};
