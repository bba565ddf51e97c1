/*
 * Checks that saved values survive restarts, kills, damaged files and a full disk. Restart opens
 * the store on the test's folder as a new start of the game would, and OnDisk reads what has been
 * written so far without disturbing it. Changes are set in memory and written as steps end, so the
 * tests count steps to tell what must be on disk.
 */
#include "platform/save_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "platform/prefs.h"
#include "platform/save_file.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path) {
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

class Save : public testing::Test {
protected:
    Save() {
        Log::Redirect([this](Log::Level, std::string_view line) { warnings.emplace_back(line); });
    }
    ~Save() override {
        // Closed before the log is given back and the folder is removed, as it still works in that
        // folder.
        SaveStore::Close();
        Log::Redirect({});
    }

    void Restart() { SaveStore::Open(folder.path); }

    /// What a start would find if the game were killed now.
    int OnDisk(const std::string& key) const {
        // The folder itself is in use by the open store, and a second SaveFile on it would throw,
        // so a copy is read. A key that is not there gives -1.
        const TempFolder snapshot;
        fs::copy(folder.path, snapshot.path);
        PrefTables tables;
        const SaveFile file(snapshot.path, tables);
        return tables[0].contains(key) ? std::get<int>(tables[0][key]) : -1;
    }

    TempFolder folder;
    std::vector<std::string> warnings;
};

TEST_F(Save, EveryTypeComesBackExactlyAndTheStoresStayApart) {
    // The length is given for the text with a zero byte, which would otherwise end it early.
    const std::vector<PrefValue> values{
        -7, true, 0.1f, 1e-300, std::string("名前\0'; --", 11), std::string(), ~std::uint64_t{0}};
    Restart();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Both stores use the same keys with the values in opposite order: key 0 is -7 in one and
        // the largest 64-bit number in the other. A mix-up of the stores would show.
        SaveStore::Set(PrefStore::Obscured, std::to_string(i), values[i]);
        SaveStore::Set(PrefStore::Plain, std::to_string(i), values[values.size() - 1 - i]);
    }
    ObscuredPrefs::SetString("name", "hidden words");
    PlayerPrefs::SetInt("gone", 1);
    SaveStore::EndStep();
    // Deleted after the last EndStep, so the restart has to write the change that is still
    // waiting.
    PlayerPrefs::DeleteKey("gone");

    Restart();
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(*SaveStore::Find(PrefStore::Obscured, std::to_string(i)), values[i]);
        EXPECT_EQ(*SaveStore::Find(PrefStore::Plain, std::to_string(i)),
                  values[values.size() - 1 - i]);
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // A number asked for under a key that holds text gives the default.
    EXPECT_EQ(ObscuredPrefs::GetInt("name", 5), 5);
    EXPECT_EQ(ReadFile(folder / "save.db").find("hidden words"), std::string::npos);
}

TEST_F(Save, ATickingCounterWaitsASecondButAPurchaseDoesNot) {
    Restart();
    int tick = 0;
    const auto step = [&](int count) {
        for (int i = 0; i < count; ++i) {
            PlayerPrefs::SetInt("tick", ++tick);
            SaveStore::EndStep();
        }
    };
    // At 60 steps to the second this is half a second, so the disk may hold only an early tick.
    // After 70 steps a later commit must have brought it past 55.
    step(30);
    EXPECT_LT(OnDisk("tick"), 5);
    step(40);
    EXPECT_GT(OnDisk("tick"), 55);
    PlayerPrefs::SetInt("coins", 10);
    step(1);
    EXPECT_EQ(OnDisk("coins"), 10);
    // The ticks' bookkeeping is reused for whatever changes next, which must still be its own key.
    PlayerPrefs::SetInt("gems", 3);
    SaveStore::EndStep();
    EXPECT_EQ(OnDisk("gems"), 3);

    // Setting coins to the 10 it already has must not make the write-ahead log grow.
    const auto logSize = fs::file_size(folder / "save.db-wal");
    PlayerPrefs::SetInt("coins", 10);
    SaveStore::Flush();
    EXPECT_EQ(fs::file_size(folder / "save.db-wal"), logSize) << "an unchanged value was written";
}

TEST_F(Save, AKillNeverPartsAPriceFromItsGoods) {
    int goodsBefore = 0;
    for (int round = 0; round < 30; ++round) {
        // Closed before the fork, so that no open database is carried into the child, which opens
        // its own.
        SaveStore::Close();
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t buyer = fork();
        if (buyer == 0) {
            Restart();
            for (;;) {
                const int goods = PlayerPrefs::GetInt("goods") + 1;
                // Price, receipt and goods go into two stores but within one step, so they must
                // reach the disk together or not at all: 5 goods always stand beside 15 paid.
                ObscuredPrefs::SetInt("paid", goods * 3);
                PlayerPrefs::SetString("receipt" + std::to_string(goods % 7),
                                       std::string(9000 + goods % 100, 'x'));
                PlayerPrefs::SetInt("goods", goods);
                SaveStore::EndStep();
                if (goods == goodsBefore + 1) close(started[1]);
            }
        }
        close(started[1]);
        char nothing = 0;
        // The read returns 0 once every writing end is closed: the parent's above, and the child's
        // after its first purchase has been through EndStep. From then on the total must be higher
        // than in the round before.
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // The delay grows from 0 to about 9.8 ms over the rounds, so the kills fall at different
        // points of a write.
        usleep(round * 337);
        kill(buyer, SIGKILL);
        waitpid(buyer, nullptr, 0);

        Restart();
        ASSERT_GT(PlayerPrefs::GetInt("goods"), goodsBefore);
        goodsBefore = PlayerPrefs::GetInt("goods");
        ASSERT_EQ(ObscuredPrefs::GetInt("paid"), goodsBefore * 3);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Save, ADamagedFileIsSetAsideAndTheCopyUsed) {
    // Foreign text, an empty file, a missing end, and a single changed bit inside the stored
    // value, which leaves the size as it was.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes = "not a database, but long enough to be taken for one"; },
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(bytes.size() - 3000); },
        [](std::string& bytes) { bytes[bytes.rfind("Ember")] ^= 1; },
    };
    Restart();
    PlayerPrefs::SetString("hero", "Ember");
    Restart();
    int number = 0;
    for (const auto& damage : damages) {
        SaveStore::Close();
        std::string bytes = ReadFile(folder / "save.db");
        damage(bytes);
        std::ofstream(folder / "save.db") << bytes;
        warnings.clear();

        Restart();
        const std::string aside = folder / ("save-damaged-" + std::to_string(++number) + ".db");
        EXPECT_EQ(PlayerPrefs::GetString("hero"), "Ember") << number;
        EXPECT_TRUE(fs::exists(aside)) << number;
        // The damaged bytes are kept unchanged under the new name; for the empty file only its
        // being there is checked.
        EXPECT_TRUE(bytes.empty() || ReadFile(aside) == bytes) << number;
        EXPECT_FALSE(warnings.empty()) << number;
    }

    SaveStore::Close();
    // With the copy spoilt as well, the store must still open, without the old values.
    for (const char* name : {"save.db", "save-copy.db"}) std::ofstream(folder / name) << "rubbish";
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("hero"));
}

TEST_F(Save, ASecondCopyIsRefused) {
    Restart();
    PrefTables tables;
    EXPECT_THROW(SaveFile(folder.path, tables), std::runtime_error);
}

TEST_F(Save, AFullDiskIsWarnedOfOnceAndTheCommitTriedAgain) {
    Restart();
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to one byte; the hard one stays, so that the limit can be raised
    // again below.
    const rlimit full{1, roomy.rlim_max};
    // Writing past the limit raises this signal, which would end the process. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    PlayerPrefs::SetInt("coins", 9);
    for (int step = 0; step < 200; ++step) SaveStore::EndStep();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(warnings.size(), 1U);
    EXPECT_EQ(OnDisk("coins"), -1);

    // Nothing is set again here: the value that failed to be written must have been kept for the
    // next try.
    for (int step = 0; step < 60; ++step) SaveStore::EndStep();
    EXPECT_EQ(OnDisk("coins"), 9);
}

}  // namespace
