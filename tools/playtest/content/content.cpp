// The sweep that loads all of the game's files and checks what the code takes for granted in them.
#include "data/tables/resource_asset.h"
#include "engine/assets/assets.h"
#include "engine/draw/art.h"
#include "playtest/content/content_check.h"
#include "playtest/driver.h"
#include "playtest/process.h"

void RequirePicture(std::string_view name) {
    Require(Art::Exists(name), "there is no picture \"{}\"", name);
}

namespace {

/// Every other check would stumble over a broken table, so these go first and alone.
void LoadTables() {
    for (const ResourceAssetBase* table : ResourceAssetBase::All()) {
        try {
            table->Load();
            Report::Add("tables");
        } catch (const AssetError& error) {
            Report::Fail(error.what());
        }
    }
}

void Run(const SweepOptions& options) {
    Report::repeat = "playtest content";
    if (!InChild(LoadTables)) return;

    std::vector<ContentCheck> checks = Registered<ContentCheck>();
    if (options.Has("--only")) {
        std::erase_if(checks,
                      [&](const auto& check) { return check.name != options.Text("--only"); });
        Require(!checks.empty(), "there is no check \"{}\"", options.Text("--only"));
    }
    FanOut(static_cast<int>(checks.size()), [&](int index) {
        Report::context = checks[index].name;
        Report::repeat = "playtest content --only " + checks[index].name;
        Driver driver;
        driver.LaunchBare();
        checks[index].run();
    });
}

const Register<Sweep> sweep{{
    .name = "content",
    .help = "Load every table, text, blueprint, picture and sound, and check their references",
    .options = {{"--only NAME", "run one check"}},
    .run = Run,
}};

}  // namespace
