/*
 * Passes addresses to DeepLink::Read and compares the whole gift, campaign included.
 */
#include "menu/deep_link.h"

#include <gtest/gtest.h>

TEST(DeepLinkAddress, OnlyWellFormedPositiveAmountsCount) {
    // In the second case the later coin replaces the 1, and "2=3" counts as 2.
    const std::pair<const char*, DeepLink::Gift> cases[] = {
        {"kiforge://x?coin=500&gem=20&campaign=campaign2", {500, 20, "campaign2"}},
        {"kiforge://x?coin=1&coin=2=3&gem&Gem=9?gem=7", {2, 0, ""}},
        {"kiforge://x?coin=-500&gem=99999999999999", {0, 0, ""}},
        {"kiforge://x?coin=many&gem= 4 ", {0, 4, ""}},
        {"kiforge://coin=500", {}},
        {"?", {}},
    };
    for (const auto& [address, gift] : cases) EXPECT_EQ(DeepLink::Read(address), gift) << address;
}
