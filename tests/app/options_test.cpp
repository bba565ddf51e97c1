/*
 * Checks how command lines become options: the defaults, each switch, and lines that must be
 * refused. The fixture points the data and config folders at temporary ones, so the user's own
 * settings cannot change the results.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "support/temp_folder.h"

namespace {

Options Parse(std::vector<const char*> arguments) {
    // A real argument list begins with the program's name, so the tests leave it out and it is
    // added here.
    arguments.insert(arguments.begin(), "kiforge");
    return Options::Parse(static_cast<int>(arguments.size()), arguments.data()).value();
}

class CommandLine : public testing::Test {
protected:
    CommandLine() {
        setenv("XDG_DATA_HOME", data.path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.path.c_str(), 1);
    }
    // The variables go before the folders do, since members are destroyed after this body; no
    // later test then sees a path that is gone.
    ~CommandLine() override {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
    }

    TempFolder data, config;
};

}  // namespace

TEST_F(CommandLine, EachOptionReachesTheGame) {
    const Options usual = Parse({});
    EXPECT_EQ(usual.saveFolder, data / "kiforge");
    // No settings file exists yet, so the path is empty. This must be checked before the file is
    // written below, after which the same empty command line finds it.
    EXPECT_EQ(usual.settingsFile, "");
    EXPECT_EQ(usual.size, glm::ivec2(1280, 720));
    EXPECT_FALSE(usual.fullscreen || usual.devKeys || usual.verbose);

    std::filesystem::create_directory(config / "kiforge");
    std::ofstream(config / "kiforge/settings.json") << "{}";
    EXPECT_EQ(Parse({}).settingsFile, config / "kiforge/settings.json");

    const Options all = Parse({"--fullscreen", "--size", "1920x1080", "--save", "/s", "--settings",
                               "/f.json", "--dev-keys", "--verbose", "https://example.org/x"});
    EXPECT_TRUE(all.fullscreen && all.devKeys && all.verbose);
    EXPECT_EQ(all.size, glm::ivec2(1920, 1080));
    EXPECT_EQ(all.saveFolder, "/s");
    EXPECT_EQ(all.settingsFile, "/f.json");
    EXPECT_EQ(all.link, "https://example.org/x");
}

TEST_F(CommandLine, AWrongLineIsBadUsage) {
    // Each line breaks one rule: a width too small, a height too large, a third dimension, a
    // missing value, an unknown switch, and a second bare argument where one link is taken.
    const std::vector<std::vector<const char*>> wrong = {
        {"--size", "199x720"},
        {"--size", "1280x8193"},
        {"--size", "1280x720x1"},
        {"--size"},
        {"--loud"},
        {"a", "b"},
    };
    for (const auto& arguments : wrong) {
        EXPECT_THROW(Parse(arguments), std::invalid_argument) << arguments.at(0);
    }
}
