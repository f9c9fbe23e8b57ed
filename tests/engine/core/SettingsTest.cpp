/*
 * Checks that settings reach the disk whole and come back unchanged, through restarts, damage,
 * concurrent writers and sudden kills. The shared file service is pointed at a temporary folder
 * for each test, and a freshly built Settings stands for the next run of the program, because it
 * has only the file to go by. Damage and write failures show up in the captured log and must never
 * stop the caller.
 */
#include "engine/core/Settings.h"

#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "engine/core/Files.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

// The member order matters: the folder has to exist before the file path is built from it, and
// before the constructor body hands it to the file service.
struct SettingsTest : testing::Test {
    SettingsTest() { files().setWritablePath(folder.path()); }

    TempFolder folder;
    const std::string file = folder.path(Settings::kFileName);
    LogCapture log;
    Settings store;
};

TEST_F(SettingsTest, EveryKindAndEveryByteSurvivesARestart) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += char(byte);
    // The key and the value hold all 256 byte values, among them zero, line break, '=' and '%',
    // which mean something to the file format or to C strings.
    store.setString(bytes, bytes);
    store.setString("", "");
    store.setBool("music", false);
    store.setInt("fights", INT32_MIN);
    store.setFloat("volume", 1.0f / 3);

    Settings restarted;
    EXPECT_EQ(restarted.getString(bytes), bytes);
    // A stored empty string differs from an absent one, so the fallback must not be used, even
    // under an empty key.
    EXPECT_EQ(restarted.getString("", "fallback"), "");
    EXPECT_FALSE(restarted.getBool("music", true));
    EXPECT_TRUE(restarted.getBool("absent", true));
    EXPECT_EQ(restarted.getInt("fights"), INT32_MIN);
    // A value of another kind counts as absent: the stored bool does not turn into 0, and the
    // default is given.
    EXPECT_EQ(restarted.getInt("music", 7), 7);
    EXPECT_EQ(restarted.getFloat("volume"), 1.0f / 3);
}

TEST_F(SettingsTest, OnlyAbandonedDraftsAreClearedAtTheStart) {
    namespace fs = std::filesystem;
    // The lone "end" line makes a complete file without values, so nothing here is set aside as
    // damaged. The age is set by hand, as cleaning up goes by the time of the last write.
    const auto leave = [&](std::string_view ending, int hoursAgo) {
        std::string path = folder.write(concat(Settings::kFileName, ending), "end\n");
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
        return path;
    };
    const std::string abandoned = leave(".draft-a1B2c3", 1);
    // A fresh draft may belong to a writer that is still at work, so it must stay.
    const std::string kept[] = {leave("", 1), leave(".backup", 1), leave(".draft-d4E5f6", 0)};
    // The first access does the clearing. The store itself was built before these files existed.
    store.getInt("a");
    EXPECT_FALSE(fs::exists(abandoned));
    for (const std::string& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
}

TEST_F(SettingsTest, EachFolderHasItsOwnAndAnUnchangedValueWritesNothing) {
    store.setInt("a", 1);
    files().setWritablePath(folder.path("other"));
    EXPECT_EQ(store.getInt("a"), 0);
    files().setWritablePath(folder.path());
    EXPECT_EQ(store.getInt("a"), 1);
    // With the file gone, a repeated write would bring it back, so its absence proves that setting
    // an equal value touches nothing.
    std::filesystem::remove(file);
    store.setInt("a", 1);
    EXPECT_FALSE(files().exists(file));
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideAndGivesDefaults) {
    // In turn: empty, no closing line, a line without '=', an escape cut short, and text after the
    // closing line. Where a=1 can be read it is still not used, since one fault rejects the whole
    // file.
    for (const char* text : {"", "a=1\n", "a=1\nb\nend\n", "a=1\nb=%4\nend\n", "a=1\nend\nmore"}) {
        folder.write(Settings::kFileName, text);
        EXPECT_EQ(Settings().getInt("a", 7), 7) << text;
        EXPECT_THAT(log.takeErrors(), testing::HasSubstr("is damaged"));
        EXPECT_EQ(files().read(file + ".damaged"), text);
    }
}

TEST_F(SettingsTest, AnUnwritableFolderKeepsValuesForTheRun) {
    // The writable path names a plain file, so nothing can be created beneath it.
    files().setWritablePath(folder.write("not-a-folder", ""));
    store.setInt("a", 1);
    EXPECT_THAT(log.takeErrors(), testing::HasSubstr("Cannot write"));
    EXPECT_EQ(store.getInt("a"), 1);
}

TEST_F(SettingsTest, ThreadsLoseNoneOfEachOthersChanges) {
    constexpr int kThreads = 8;
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int i = 0; i < kThreads; ++i) threads.emplace_back([this, i] { store.setInt(concat(i), i); });
    // Destroying a jthread joins it, so all writes are finished before the values are read back
    // from disk by new stores.
    threads.clear();
    for (int i = 0; i < kThreads; ++i) EXPECT_EQ(Settings().getInt(concat(i), -1), i);
}

TEST_F(SettingsTest, AKillDuringWritesLeavesAWholeFile) {
    // A large value makes each write take longer, so that a kill is more likely to fall in the
    // middle of one.
    const std::string ballast(100'000, 'x');
    store.setString("ballast", ballast);
    for (int round = 0; round < 10; ++round) {
        // Each round carries on from the number that survived the last kill. In the first round
        // there is none yet, so an absent count must read as 0 below and the waiting goes on until
        // the writer's first write.
        const int start = Settings().getInt("count");
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child stays in this loop until it is killed and so never returns into the test
            // framework.
            for (int count = start + 1;; ++count) store.setInt("count", count);
        }
        // Each look is what a kill at that moment would have left.
        for (int seen = start; seen == start;) seen = Settings().getInt("count", start == 0 ? 0 : -1);
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that the checks see a file nobody is changing.
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(log.takeErrors(), "");
        // Compared as a bool, so that a failure does not print both long strings.
        ASSERT_TRUE(Settings().getString("ballast") == ballast);
    }
}

}  // namespace
}  // namespace engine
