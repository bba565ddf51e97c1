/*
 * Checks the general helpers: number and time texts, parsing, geometry, sprite loading, fading,
 * weighted choice and random names. Pure functions are mostly compared through tables of actual
 * and expected strings, which ExpectTexts walks. Random helpers are judged over many draws, either
 * by frequency within a tolerance or by a property that holds for each draw. The fade test needs
 * the running world, because it works over several frames on a shared runner.
 */
#include "core/utils.h"

#include <array>
#include <bit>
#include <cstdint>
#include <set>

#include "core/util/colors.h"
#include "core/util/transforms.h"
#include "core/util/values.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/ui/widget.h"
#include "platform/device.h"
#include "support/world_test.h"

namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;
using UtilsTest = WorldTest;

void ExpectTexts(const Cases& cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(UtilsTest, AmountsAreGroupedOrShortened) {
    using namespace Utils;
    // Each formatter has its own rounding. With dots, 999.5 is rounded before grouping and gives
    // 1.000, -0.2 becomes a plain 0, and text that is no number gives nothing. The short form
    // picks its unit before rounding, so 999999 is 999.999 thousand and reads 1000K, not 1M.
    // GetCompactNumber cuts 999.9 down to 999. ConvertMoney shortens 15000 but writes a million
    // out in full. The last case shortens numbers inside a sentence and leaves 999 and the other
    // characters alone.
    ExpectTexts({
        {formatStringWithDot(0), "0"},
        {formatStringWithDot(999), "999"},
        {formatStringWithDot(-123), "-123"},
        {formatStringWithDot(-1234), "-1.234"},
        {formatStringWithDot(1234567), "1.234.567"},
        {formatStringWithDot(999.5), "1.000"},
        {formatStringWithDot(-0.2), "0"},
        {formatStringWithDot("12a"), ""},
        {ToShortFormat(999.4f), "999"},
        {ToShortFormat(1000), "1K"},
        {ToShortFormat(1500), "1.5K"},
        {ToShortFormat(1005), "1.01K"},
        {ToShortFormat(999999), "1000K"},
        {ToShortFormat(2e6f), "2M"},
        {ToShortFormat(1e12f), "1T"},
        {ToShortFormat(3.25e18f), "3.25bb"},
        {GetCompactNumber(999.9), "999"},
        {GetCompactNumber(999999), "1000.0K"},
        {GetCompactNumber(1e9), "1.0B"},
        {ConvertMoney(15000), "15 K"},
        {ConvertMoney(1000000), "1000000"},
        {ConvertLongtoString(1234567), "1,234,567"},
        {ConvertLongtoString(-123456), "-123,456"},
        {StringExtensions::GetShortNumberForm("x999 1000 12345/123456 1234567!"),
         "x999 1k 12.3k/123k 1.2M!"},
    });
}

// The formatting library is the reference, down to the minus sign on values that round to zero. A
// table of awkward values comes first, then two sweeps.
TEST_F(UtilsTest, TwoDecimalsAreWrittenAsTheFormatterWritesThem) {
    // Halves that a float holds exactly go to the even digit; 2.675 is held a little below.
    ExpectTexts({
        {Utils::TwoDecimals(0.125f), "0.12"},
        {Utils::TwoDecimals(0.375f), "0.38"},
        {Utils::TwoDecimals(2.675f), "2.67"},
        {Utils::TwoDecimals(0.999f), "1.00"},
        {Utils::TwoDecimals(-0.001f), "-0.00"},
        {Utils::TwoDecimals(-0.f), "-0.00"},
        {Utils::TwoDecimals(0), "0.00"},
        {Utils::TwoDecimals(-12.345f), "-12.35"},
        {Utils::TwoDecimals(1e20f), fmt::format("{:.2f}", 1e20f)},
    });
    // A cool-down counted down step by step, and a spread of floats up to a million.
    for (float left = 12; left > 0; left -= Time::kStep) {
        // Ends the test at the first mismatch, so a broken rule does not print a failure for each
        // step.
        ASSERT_EQ(Utils::TwoDecimals(left), fmt::format("{:.2f}", left)) << left;
    }
    // Steps through bit patterns instead of values. For positive floats both rise together, so
    // about 124,000 samples cover all magnitudes from zero to a million, with many small ones that
    // even steps in value would miss.
    for (std::uint32_t bits = 0; bits < std::bit_cast<std::uint32_t>(1e6f); bits += 9973) {
        const float value = std::bit_cast<float>(bits);
        ASSERT_EQ(Utils::TwoDecimals(value), fmt::format("{:.2f}", value)) << bits;
    }
}

TEST_F(UtilsTest, ClockFacesDropOrCarryTheLargerUnits) {
    using namespace TimeSpanExtensions;
    // One day, 2 hours, 3 minutes and 4 seconds. ToTimerString turns the hours into minutes, 2 *
    // 60 + 3 = 123, but drops the day; ToShortTimeString carries the day into the hours, 24 + 2 =
    // 26. A negative span is shown as zero.
    const TimeSpan span = TimeSpan::FromSeconds(86400 + 2 * 3600 + 3 * 60 + 4);
    ExpectTexts({
        {ToHHMMSS(span), "02:03:04"},
        {ToHHMMSS(TimeSpan::FromSeconds(-5)), "00:00:00"},
        {ToHHMM(span), "02:03"},
        {ToMMSS(span), "03:04"},
        {ToTimerString(span), "123:04"},
        {ToShortTimeString(span), "26:03:04"},
    });
}

TEST_F(UtilsTest, TextIsReadForgivinglyAndJudgedInAnyScript) {
    EXPECT_EQ(Utils::GetInt(" 42 "), 42);
    // 2147483648 is one more than an int can hold, and overflow gives 0 just as unreadable text
    // does.
    for (const char* bad : {"4.2", "", "2147483648"}) EXPECT_EQ(Utils::GetInt(bad), 0) << bad;
    // One above the largest unsigned short, so the caller's fallback of 7 is returned instead of a
    // wrapped 0.
    EXPECT_EQ(StringExtensions::ParseUShort("65536", 7), 7);
    for (const char* name : {"", "Việt2", "たろう"}) EXPECT_FALSE(Utils::HasSpecialCharacter(name));
    // A space already counts as special, while letters of any script and digits do not.
    for (const char* name : {"a b", "<i>"}) EXPECT_TRUE(Utils::HasSpecialCharacter(name));
    for (const char* mail : {"a.b+c@x-y.co.uk", "a@10.0.0.1"})
        EXPECT_TRUE(Utils::IsValidEmail(mail));
    // The trailing space makes the address invalid: nothing is trimmed here, unlike in GetInt.
    for (const char* mail : {"a..b@x.com", "a@x", "a@x.com "})
        EXPECT_FALSE(Utils::IsValidEmail(mail));
    // Each capital starts a new word, so AB becomes a_b. The control filter drops the tab and
    // carriage return but keeps the line break.
    ExpectTexts({
        {StringExtensions::PascalToSnakeCase("PascalCaseAB"), "pascal_case_a_b"},
        {StringExtensions::RemoveCharsControl("é\t\r\n"), "é\n"},
        {ColorExtensions::ToHex(Colors::kGold), "#FFB81F"},
    });
}

TEST_F(UtilsTest, AimingTurnsClockwiseFromUpAndSurvivesAnUprightLine) {
    // Angles run from 0 down to -360, so left is -270 and not 90.
    for (const auto& [to, angle] :
         {std::pair{Vec2{0, 1}, 0.f}, {{1, 0}, -90.f}, {{-1, 0}, -270.f}}) {
        EXPECT_NEAR(Utils::GetZangleFromTwoPosition(Vec2{}, to), angle, 1e-3);
    }
    EXPECT_EQ(Utils::GetAngleFromTwoPosition(GameObject::Create(), nullptr), 0);
    // The line rises 4 over 2, a slope of 2, so at x = 3 it reaches 1 + 2 * 3 = 7.
    EXPECT_FLOAT_EQ(Utils::GetYInVectorIntoTwoPoint({0, 1}, {2, 5}, 3), 7);
    // Both points share x = 2, so there is no slope to divide by, and the second point's height is
    // returned.
    EXPECT_FLOAT_EQ(Utils::GetYInVectorIntoTwoPoint({2, 1}, {2, 5}, 3), 5);
}

TEST_F(UtilsTest, PicturesAreLoadedByNameOrByFolder) {
    const std::vector<Art> icons = Utils::LoadListSprite("icons");
    EXPECT_EQ(icons.size(), Assets::List("art/icons", ".svg").size());
    EXPECT_EQ(icons.front(), Utils::LoadSprite("icons/alert"));
    EXPECT_FALSE(Utils::LoadSprite(""));
}

TEST_F(UtilsTest, AGroupFadesInOnTheRunnerEvenWhenHiddenMidway) {
    GameObject& host = GameObject::Create("host");
    // The fade runs on this component instead of on the group itself.
    Utils::runner = host.AddComponent<Component>();
    Widget& group = GameObject::Create("group").AddComponent<Widget>();
    group.alpha = 0.5f;
    Utils::DoFadeCanvasGroup(group, 1);
    Wait(0.1f);
    EXPECT_GT(group.alpha, 0.5f);
    EXPECT_LT(group.alpha, 1);
    // Hiding the group would stop work that ran on its own object; on the runner the fade still
    // reaches 1.
    group.Object().SetActive(false);
    Wait(1);
    EXPECT_FLOAT_EQ(group.alpha, 1);

    // It only ever raises.
    Utils::DoFadeCanvasGroup(group, 0.2f);
    Wait(1);
    EXPECT_FLOAT_EQ(group.alpha, 1);

    // The runner does not own the host, so once the destruction has had its step the reference
    // reads as empty.
    host.Destroy();
    Steps(1);
    EXPECT_FALSE(Utils::runner);
}

TEST_F(UtilsTest, GeometryHoldsForNegativeValuesAndScaledParents) {
    // A half goes away from zero: -15 becomes -20, not -10.
    EXPECT_EQ(ValueExtensions::RoundToMultiple(-15, 10), -20);
    EXPECT_FLOAT_EQ(ValueExtensions::RoundToMultiple(0.3f, 0.2f), 0.4f)
        << "a half, as a float holds it";
    // Floor goes down and not towards zero, so -11 gives -20. Cut on the next line does the
    // opposite and drops digits, giving -1.27 and not -1.28.
    EXPECT_EQ(ValueExtensions::FloorToMultiple(-11, 10), -20);
    EXPECT_FLOAT_EQ(NumbericExtensions::Cut(-1.279f, 2), -1.27f);
    // The line runs along x through (1, 1), so the point (3, 9) falls on (3, 1). The direction has
    // length 4, which must not stretch the result.
    EXPECT_EQ(VectorExtensionMethods::NearestPointOnLine({4, 0}, {3, 9}, {1, 1}), Vec2(3, 1));

    GameObject& parent = GameObject::Create();
    parent.localScale = {-2, 4};
    GameObject& child = GameObject::Create("child", &parent);
    // The parent's x scale is -2, so the child needs a local -1.5 to measure 3 in the world. Its y
    // keeps the parent's 4.
    TransformExtenstions::SetXWorldScale(child, 3);
    EXPECT_EQ(child.WorldScale(), Vec2(3, 4));
}

TEST_F(UtilsTest, WeightsSetTheOdds) {
    // With no weight at all the last index is returned, and an empty list gives -1, which callers
    // must not use as an index.
    EXPECT_EQ(RandomByWeight::Choose({0, 0, 0}), 2);
    EXPECT_EQ(RandomByWeight::Choose(std::span<const float>{}), -1);

    constexpr int kDraws = 20000;
    const std::array<float, 5> weights{10, 0, 50, 40, 0};
    std::array<int, 5> counts{};
    // at() throws for an index outside the list, so a stray -1 cannot write beside the counters.
    for (int i = 0; i < kDraws; ++i) ++counts.at(RandomByWeight::Choose(weights));
    for (size_t i = 0; i < weights.size(); ++i) {
        // The weights add up to 100 and so read as percentages. The tolerance of 1.5 points is
        // about four standard deviations for the weight of 50, while a weight of 0 must never be
        // drawn, whether it stands in the middle or at the end.
        EXPECT_NEAR(counts[i] * 100. / kDraws, weights[i], weights[i] > 0 ? 1.5 : 0);
    }
}

TEST_F(UtilsTest, PicksAreDistinct) {
    // Three picks are asked for each time; an empty list gives none, a list of three gives two and
    // a list of five gives three.
    for (const auto& [size, picked] : {std::pair{0u, 0u}, {3u, 2u}, {5u, 3u}}) {
        std::vector<int> list(size);
        std::iota(list.begin(), list.end(), 0);
        const auto picks = RandomTools::PickRandom(list, 3);
        EXPECT_EQ(std::set(picks.begin(), picks.end()).size(), picked);
    }
    std::vector<float> weights{1, 0, 99};
    const auto picks = RandomTools::PickRandom(std::vector{7, 8, 9}, 2, weights);
    // 8 has no weight, and the picks must differ, so 7 comes out despite odds of 1 to 99.
    EXPECT_EQ(std::set(picks.begin(), picks.end()), (std::set{7, 9}));
}

TEST_F(UtilsTest, NamesComeFromTheListsOrTheDevice) {
    EXPECT_EQ(Words(Assets::Read("names/given.txt")).size(), 1000u);
    EXPECT_EQ(Words(Assets::Read("names/surnames.txt")).size(), 991u);
    for (int i = 0; i < 4000; ++i) {
        const std::string name = Utils::RandomName();
        ASSERT_FALSE(name.starts_with("Crew") || name.ends_with("Vang")) << name;
    }
    Device::Facts().uniqueId = "ffff0a1B2c3D4e";
    // The last ten characters are used: digits stay, and a to e in either case become 1 to 5, so
    // 0a1B reads 0112.
    EXPECT_EQ(Utils::GetRandomNameStick(), "0112233445");
    Device::Facts().uniqueId = "9z";
    // The z becomes 0, and an id shorter than ten characters is not padded.
    EXPECT_EQ(Utils::GetRandomNameStick(), "90");
}

}  // namespace
