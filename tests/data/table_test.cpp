/*
 * Checks how JSON tables become described structs and how values are kept in the preference
 * stores. ComplaintOf turns an expected exception into its text, so that whole messages can be
 * compared. The store tests write through one layer and look at the raw string beneath it, or
 * plant a raw string and read it back, so they fix the stored form as well as the round trip.
 */
#include "data/enums.h"
#include "data/save/custom_player_prefs.h"
#include "data/tables/resource_asset.h"
#include "engine/assets/assets.h"
#include "support/world_test.h"

namespace {

// Every field has a default, because a stored record that names none of them must come back equal
// to Prize{}.
struct Prize {
    RankID rank = RankID::E;
    std::array<int, 2> range{};
    std::vector<bool> flags;
    std::string name = "unnamed";
    float weight = 0;
    bool operator==(const Prize&) const = default;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (rank, range, flags, name, weight))

template <class Error>
std::string ComplaintOf(const std::function<void()>& attempt) {
    // An attempt that throws nothing gives an empty string, which no expected complaint equals. An
    // exception of another type passes through to the test.
    try {
        attempt();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

using Tables = WorldTest;
using PlainStore = WorldTest;

TEST_F(Tables, ASlipIsRefusedWithItsRowAndField) {
    // Rows and entries count from 0, so a slip in the second object is told as row 1, and 2.5 as
    // row 1 within range. 3000000000 is whole but above the int limit of 2147483647, so it gets a
    // complaint of its own.
    const std::pair<std::string, std::string> cases[] = {
        {R"([{}, {"rnak": "E"}])", "row 1, rnak: no such field"},
        {R"([{"rank": "Z"}])", "row 0, rank: no member is named \"Z\""},
        {R"([{"rank": 2}])", "row 0, rank: expected a text"},
        {R"([{"range": [1]}])", "row 0, range: expected 2 entries"},
        {R"([{"range": [1, 2.5]}])", "row 0, range, row 1: expected a whole number"},
        {R"([{"range": [1, 3000000000]}])", "row 0, range, row 1: the number is too large"},
        {R"({})", "expected a list"},
    };
    for (const auto& [text, complaint] : cases) {
        const auto read = [&] {
            JsonRecord::FromText<std::vector<Prize>>(text, JsonRecord::Dialect::Table);
        };
        EXPECT_EQ(ComplaintOf<JsonError>(read), complaint);
    }
}

TEST_F(Tables, AComplaintNamesTheFile) {
    const Table<Prize> misread{"souls"};
    const std::string complaint = ComplaintOf<AssetError>([&] { misread.Load(); });
    EXPECT_TRUE(complaint.starts_with("tables/souls.json: row 0, ")) << complaint;
}

TEST_F(PlainStore, ARecordComesBackAsItWasStored) {
    // The rank is stored as the number 6, though a table refuses a number there. The quote in the
    // name must be escaped, and 0.1f must be written as 0.1 without the digits of its binary
    // value.
    const Prize prize{RankID::SS, {1, 2}, {true, false}, "a \"[b\"", 0.1f};
    CustomPlayerPrefs::SetObjectValue("prize", prize);
    EXPECT_EQ(PlayerPrefs::GetString("prize"),
              R"({"rank":6,"range":[1,2],"flags":[true,false],"name":"a \"[b\"","weight":0.1})");
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<Prize>("prize"), prize);

    // A key that matches no field is passed over here, whereas a table refuses it. Text that holds
    // no record, or a rank out of range, gives no value at all.
    PlayerPrefs::SetString("prize", R"({"fromALaterVersion":1})");
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<Prize>("prize"), Prize{});
    for (const char* damaged : {"", "{", "null", R"({"rank":99})"}) {
        PlayerPrefs::SetString("prize", damaged);
        EXPECT_FALSE(CustomPlayerPrefs::GetObjectValue<Prize>("prize")) << damaged;
    }
}

TEST_F(PlainStore, ADateIsAnInstantWhateverTheZone) {
    const DateTime noon = DateTime::From(2027, 3, 10, 12);
    // Seven hours ahead, noon is stored as the ticks of 05:00. Adding the lowest 64-bit integer to
    // a tick count that is not negative sets the top bit and leaves the others alone.
    Calendar::Pin(noon, TimeSpan::FromSeconds(7 * 3600));
    CustomPlayerPrefs::SetDateTime("date", noon);
    EXPECT_EQ(PlayerPrefs::GetString("date"),
              std::to_string(std::numeric_limits<std::int64_t>::min() +
                             noon.AddSeconds(-7 * 3600).ticks));

    Calendar::Pin(noon, TimeSpan::FromSeconds(3600));
    // One hour ahead, the stored instant of 05:00 reads as 06:00.
    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("date"), DateTime::From(2027, 3, 10, 6));

    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("missing"), DateTime::From(1, 1, 1));
    // The second text is a valid 64-bit number, so parsing alone does not make a date: both must
    // give the caller's default.
    for (const char* damaged : {"soon", "4611686018427387903"}) {
        PlayerPrefs::SetString("date", damaged);
        EXPECT_EQ(CustomPlayerPrefs::GetDateTime("date", noon), noon) << damaged;
    }
}

TEST_F(PlainStore, FlagsAndDoublesKeepTheirStoredForms) {
    // A stored 2 reads as false although it is not zero and the default is true.
    PlayerPrefs::SetInt("flag", 2);
    EXPECT_FALSE(CustomPlayerPrefs::GetBool("flag", true));
    CustomPlayerPrefs::SetDouble("number", 0.1);
    // Seventeen significant digits are enough to bring any double back exactly.
    EXPECT_EQ(PlayerPrefs::GetString("number"), "0.10000000000000001");
    EXPECT_EQ(CustomPlayerPrefs::GetDouble("number"), 0.1);
}

TEST_F(PlainStore, KeyHelpersReadTheObscuredStoreWithPlainDefaults) {
    // The plain store is filled under the same keys first, to show that the helpers do not look
    // there.
    PlayerPrefs::SetString("name", "plain");
    PlayerPrefs::SetInt("count", 7);
    EXPECT_EQ(PrefExtenstions::GetPrefString("name"), "");
    EXPECT_EQ(PrefExtenstions::GetPrefInt("count"), 0);
    ObscuredPrefs::SetString("name", "Kai");
    ObscuredPrefs::SetInt("count", -3);
    EXPECT_EQ(PrefExtenstions::GetPrefString("name"), "Kai");
    EXPECT_EQ(PrefExtenstions::GetPrefInt("count"), -3);
    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("none"), DateTime::From(1, 1, 1));
}

}  // namespace
