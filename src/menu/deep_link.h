#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Links that bring a gift: `kiforge://open?coin=500&gem=20&campaign=campaign2`.
namespace DeepLink {

struct Gift {
    int coins = 0;
    int gems = 0;
    std::string campaign;

    bool operator==(const Gift&) const = default;
};

/// An amount that is missing, unreadable or negative is 0.
Gift Read(std::string_view address);

/// From the first call on, keeps the launch's link and every later one, in fights too.
void Listen();

/// The gifts that have come since the last call and hold something.
std::vector<Gift> TakeGifts();

}  // namespace DeepLink
