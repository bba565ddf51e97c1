/*
 * Checks that a device id is made once, kept in the save folder and replaced when the stored text
 * is not a valid id.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "support/temp_folder.h"

namespace {

bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(Device, TheIdIsThirtyTwoHexDigitsKeptInTheSaveFolderAndAnyOtherIsReplaced) {
    const TempFolder folder;
    const std::string made = Device::Detect(folder.path).uniqueId;
    EXPECT_TRUE(IsHexId(made)) << made;
    EXPECT_EQ(Device::Detect(folder.path).uniqueId, made);

    // In turn: empty, too short, capital letters, a last letter outside the hex digits, and too
    // long.
    for (const std::string& stored :
         std::vector<std::string>{"", "12ab", "0123456789ABCDEF0123456789ABCDEF",
                                  "0123456789abcdef0123456789abcdeg", std::string(40, 'a')}) {
        std::ofstream(folder / "device-id") << stored;
        const std::string id = Device::Detect(folder.path).uniqueId;
        EXPECT_TRUE(IsHexId(id)) << stored << " gave " << id;
        // Asking again shows that the replacement was stored too.
        EXPECT_EQ(Device::Detect(folder.path).uniqueId, id) << stored;
    }
}

}  // namespace
