/*
 * Checks which settings files load, what the error says about those that do not, and which
 * addresses are passed on to the browser. LoadText writes a text to a settings.json in a temporary
 * folder and loads it from there.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/assets/assets.h"
#include "platform/links.h"
#include "support/temp_folder.h"

namespace {

Settings LoadText(const std::string& text) {
    const TempFolder folder;
    std::ofstream(folder / "settings.json") << text;
    return Settings::Load(folder / "settings.json");
}

TEST(Settings, TheExampleLoadsAndNamesNoServer) {
    const Settings example = Settings::Load(Assets::Path("../settings.example.json"));
    // Joined together, the four addresses are empty only if each of them is.
    EXPECT_EQ(example.backendUrl + example.loggerUrl + example.boardsUrl + example.webUrl, "");
    EXPECT_EQ(example.syncSeparator, Settings().syncSeparator);
    // The missing slash at the end is added, so a path can be put straight after the address.
    EXPECT_EQ(LoadText(R"({"boardsUrl": "https://a.example/x"})").boardsUrl,
              "https://a.example/x/");
}

TEST(Settings, AComplaintNamesTheFileAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"backendURL": ""})", "\"backendURL\" is not a setting"},
        {R"({"reachable": "yes"})", "\"reachable\" must be true"},
        {R"({"storeUrl": "file:///etc/passwd"})", "must be an http"},
        {R"({"environment": "LIVE"})", "RELEASED or DEV"},
        {"{\n\n oops }", "line 3"},
        {"[]", "one JSON object"},
    };
    for (const auto& [text, complaint] : cases) {
        try {
            LoadText(text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::strstr(error.what(), "settings.json: ")) << error.what();
            EXPECT_TRUE(std::strstr(error.what(), complaint)) << error.what();
        }
    }
}

TEST(Links, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    Links::SetOpener([&](const std::string& url) { opened.push_back(url); });
    // Only the last may pass. Two others begin with https but have no host, or a space with more
    // text behind it.
    for (const char* url : {"", "file:///etc/passwd", "javascript:x", "--help", "https://",
                            "https://a.example/ --flag", "https://a.example/?b=1"}) {
        Links::Open(url);
    }
    // The opener refers to the local list, so it is taken out before the list goes.
    Links::SetOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://a.example/?b=1"});
}

}  // namespace
