/*
 * Checks how the language is chosen at start, how labels follow a change of it, and what a missing
 * key or list entry gives. The translation table is shared by the whole process, so tests that
 * switch the language end on English, and the start-up cases run in child processes. Labels are
 * built from inline markup and read back as plain text.
 */
#include "engine/ui/text.h"
#include "core/notification_center.h"
#include "core/text/localization_manager.h"
#include "core/text/read_xml.h"
#include "engine/assets/assets.h"
#include "engine/scene/blueprint.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "support/world_test.h"

namespace {

using TextTest = WorldTest;

Text& Label(const std::string& xml) {
    return Blueprint::FromText(xml).Instantiate<Text>();
}

// The table is loaded once in a process, so each start is a process of its own.
void ExpectStart(const char* device, std::optional<int> stored, int kept, const char* play) {
    // This style runs the test binary anew for the child, so the child does not inherit a table
    // that an earlier test has loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto start = [&] {
        Device::Facts().language = device;
        if (stored) ObscuredPrefs::SetInt("keyLanguage", *stored);
        // The translation is asked for first, so the stored number is read after the table had to
        // choose its language. The default of -1 would show that nothing was stored.
        return Tr(Key::Play) == play && ObscuredPrefs::GetInt("keyLanguage", -1) == kept;
    };
    // The exit code is all that reaches the parent, so both checks are folded into it. _Exit skips
    // static destructors and exit handlers in the child.
    EXPECT_EXIT(std::_Exit(start() ? 0 : 1), testing::ExitedWithCode(0), "") << device;
}

TEST(TextStart, FollowsTheDeviceOnlyUntilALanguageIsStored) {
    ExpectStart("pt", std::nullopt, 3, "Jogar");
    ExpectStart("fr", std::nullopt, 0, "Play");
    // A stored 4 beats the Japanese device and gives Spanish. The 77 below matches no language, so
    // the text falls back to English while the stored number stays as it was.
    ExpectStart("ja", 4, 4, "Jugar");
    ExpectStart("vi", 77, 77, "Play");
}

TEST_F(TextTest, LabelsFollowTheLanguageAndDestroyedOnesAreDropped) {
    LocalizationManager::ChooseLanguage(LanguageChoose::English);
    Text& plain = Label("<text key='Shop'/>");
    Text& decorated = Label(R"(<text><LocalizedText key="LuckyWheel" isUpperAllFrChar="true"
        isHaveSpecial="true" isHaveSpecial4="true" isHaveNumber="true" numberAdd="5"/></text>)");
    // Destroyed before the language changes, so the announcement below must pass over a label that
    // is gone.
    Label("<text><LocalizedText key='Shop'/></text>").Object().Destroy();
    Steps(1);
    EXPECT_EQ(plain.GetText(), "Shop");

    LocalizationManager::ChooseLanguage(LanguageChoose::Vietnamese);
    EXPECT_EQ(plain.GetText(), "Cửa hàng");
    EXPECT_EQ(decorated.GetText(), "<< Vòng Quay: >> 5");
    EXPECT_EQ(TrName("Iron and Ink"), "Sắt và Mực");
    // An unknown name comes back unchanged, whereas an unknown key given to Tr yields a fixed
    // message.
    EXPECT_EQ(TrName("Ember II"), "Ember II");
    EXPECT_EQ(Tr("NoSuchText"), "Localized text not found");
    LocalizationManager::ChooseLanguage(LanguageChoose::English);
}

TEST_F(TextTest, TheTableAnnouncesANewLanguageAsItsSender) {
    const LocalizationManager& table = LocalizationManager::getRunner();
    const Tracked listener;
    Notification heard;
    NotificationCenter::AddObserver(
        listener, LocalizationManager::kChangeLanguage,
        [&](const Notification& notification) { heard = notification; });
    LocalizationManager::ChooseLanguage(LanguageChoose::Spanish);
    LocalizationManager::ChooseLanguage(LanguageChoose::English);
    // The handler overwrites what it heard, so these lines judge the second change, the one to
    // English.
    EXPECT_EQ(heard.sender, &table);
    EXPECT_EQ(heard.data, (StringMap<std::string>{{"LG", "English"}}));
}

TEST_F(TextTest, ALabelWhoseKeyIsMissingSaysSoAndWarns) {
    std::vector<std::string> warnings;
    // Redirected before the label exists, because the warning comes while it is being built.
    Log::Redirect([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    Text& label = Label("<text key='NoSuchText'/>");
    EXPECT_EQ(label.GetText(), "Localized text not found");
    // The checks of a screen still name the key.
    EXPECT_EQ(label.MissingKey(), "NoSuchText");
    // An assertion that ends the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.front().find("NoSuchText"), std::string::npos) << warnings.front();
}

TEST_F(TextTest, AnXmlListIsSearchedByAttributeOrIndex) {
    const ReadXML list("Localize/English");
    EXPECT_EQ(list.getDataByIndex(0)->name, "Play");
    EXPECT_FALSE(list.getDataByIndex(-1));
    // The size is one past the last index, so it finds nothing, just as -1 does.
    EXPECT_FALSE(list.getDataByIndex(static_cast<int>(list.Nodes().size())));
    EXPECT_FALSE(list.getDataByValue("id", ""));

    // Its first entries are a comment and elements without a name.
    EXPECT_EQ(ReadXML("theme").getDataByValue("name", "well")->Attribute("src"), "ui/well");
    EXPECT_THROW(ReadXML("Localize/English", 1'000'000), AssetError);
}

}  // namespace
