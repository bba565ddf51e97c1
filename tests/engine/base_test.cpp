/*
 * Checks the base helpers for numbers, random draws, named enums and UTF-8 text by calling them
 * directly, mostly at the limits where plain C++ would overflow, be undefined or split a
 * character.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/base/parse.h"
#include "engine/base/random.h"

namespace {
NAMED_ENUM(Metal, Tin, Iron = 5, Gold);
}

TEST(Numbers, CastsSaturateAndHalvesRoundToEven) {
    // A plain cast of these values to an integer is undefined in C++. Here they stop at the
    // nearest limit, and NaN gives 0.
    EXPECT_EQ(ToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt<std::int64_t>(-INFINITY), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(FloatText(0.6f * 100), "60");
    EXPECT_EQ(FloatText(1.76f + 0.2f * 2), "2.16");
    for (const char* text : {"", "1x", "nan", "1e99", "1,5"})
        EXPECT_FALSE(Parse<float>(text)) << text;
}

TEST(Numbers, IntegerDrawsLeaveOutTheSecondBoundInEitherDirection) {
    const auto drawn = [](int from, int to) {
        RandomGenerator generator(1);
        std::set<int> values;
        for (int i = 0; i < 100; ++i) values.insert(generator.Range(from, to));
        return values;
    };
    EXPECT_EQ(drawn(1, 4), (std::set{1, 2, 3}));
    // Drawing downwards starts at 4 and stops short of 1. Equal bounds leave nothing between them
    // and give the bound itself.
    EXPECT_EQ(drawn(4, 1), (std::set{2, 3, 4}));
    EXPECT_EQ(drawn(7, 7), (std::set{7}));
}

TEST(Names, MembersAfterAnExplicitValueCountOn) {
    EXPECT_EQ(EnumName(Metal::Gold), "Gold");
    EXPECT_EQ(ParseEnum<Metal>("Gold"), Metal::Gold);
    // Gold counts on from 5 to 6, while 1 falls in the gap after Tin and has no name.
    EXPECT_EQ(EnumName(static_cast<Metal>(1)), "");
}

TEST(Names, TextIsHandledByCharacter) {
    EXPECT_EQ(Utf8::ToUpper("chiến đấu ação"), "CHIẾN ĐẤU AÇÃO");
    EXPECT_EQ(Utf8::Prefix("戦え!", 2), "戦え");
    EXPECT_TRUE(Utf8::IsLetterOrDigit(U'戦'));
    // The first two bytes begin a three-byte character that z cuts short, and the last byte
    // continues nothing. Each slip becomes one U+FFFD, and z must survive.
    EXPECT_EQ(Utf8::Decode("a\xE6\x88z\x80"), U"a\uFFFDz\uFFFD");
}
