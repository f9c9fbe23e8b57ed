/*
 * Checks where a password is kept: in the desktop keyring if the session bus offers one, otherwise
 * in memory only. The tests with a bus run in a child process with its own home folder and bus
 * address, and there start either a real bus and keyring or a socket that never answers. A new
 * SecretStore stands for the next run of the program, and the writable folder decides whose
 * password is meant.
 */
#include "engine/platform/SecretStore.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

// The spaces at both ends and the characters beyond ASCII must come back untouched.
const std::string kPassword = " hunter2 密码 ";

/// A process keeps the first session bus it reaches, so a test with a bus gets a process of its own.
void inOwnProcess(const std::function<void(const TempFolder&)>& test) {
    // This style starts the test program afresh for the child, so that it takes over no bus
    // connection from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [&] {
        {
            // The inner block ends before _exit, which runs no destructors, so the folder is still
            // removed.
            const TempFolder home;
            // Keeps the daemons away from the keyring and the files of whoever runs the tests.
            for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
                setenv(name, home.path().c_str(), true);
            unsetenv("GNOME_KEYRING_CONTROL");
            setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home.path("bus")).c_str(), true);
            files().setWritablePath(home.path("first"));
            test(home);
        }
        const auto& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        // Failures noted in the child never reach the parent's results. They are printed here, and
        // the exit code, 0 only without a failure, carries the verdict.
        for (int i = 0; i < result.total_part_count(); ++i) std::cerr << result.GetTestPartResult(i);
        _exit(result.Failed());
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

/// Starts a shell command that ends with this process.
void startDaemon(const std::string& command) {
    if (fork() != 0) return;
    // The kernel kills the daemon when the process that started it ends. The setting outlasts
    // exec, and the shell's own "exec" puts the daemon in the shell's place, so the signal hits
    // the daemon itself.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Closes inherited files and pipes, which the daemon would otherwise hold open for as long as
    // it runs.
    closefrom(STDERR_FILENO + 1);
    execlp("sh", "sh", "-c", ("exec " + command + " >/dev/null").c_str(), nullptr);
    // Reached only if the shell could not be started. Without it, a second copy of the test would
    // carry on.
    _exit(1);
}

TEST(SecretStoreTest, WithNoKeyringThePasswordLivesInMemoryOnly) {
    // The test means nothing if a real bus can be reached, so the surroundings are checked first.
    ASSERT_THAT(getenv("DBUS_SESSION_BUS_ADDRESS"), testing::HasSubstr("no-bus"));
    const TempFolder folder;
    LogCapture log;
    files().setWritablePath(folder.path());
    SecretStore store;
    store.setPassword(kPassword);
    EXPECT_EQ(store.password(), kPassword);
    // A second store finds nothing, as the password never left the first one. Even that one gives
    // it only for the folder it was set in.
    EXPECT_EQ(SecretStore().password(), "");
    files().setWritablePath(folder.path("other"));
    EXPECT_EQ(store.password(), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("hunter2")));
}

TEST(SecretStoreTest, AKeyringKeepsOnePasswordForEachFolderAcrossRuns) {
    inOwnProcess([](const TempFolder& home) {
        startDaemon("dbus-daemon --nofork --config-file=" +
                    home.write("bus.conf", "<busconfig><listen>unix:path=" + home.path("bus") +
                                               "</listen><policy context='default'><allow own='*'/>"
                                               "<allow send_destination='*'/><allow receive_sender='*'/>"
                                               "</policy></busconfig>"));
        // Pings a name on the bus; the command succeeds only if somebody answers.
        const auto answers = [](std::string_view name) {
            return std::system(concat("dbus-send --print-reply --dest=", name,
                                      " / org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1")
                                   .c_str()) == 0;
        };
        // The keyring needs the bus to register on, so the bus has to be up first.
        ASSERT_TRUE(eventually([&] { return answers("org.freedesktop.DBus"); }));
        // With --unlock the keyring reads its own password from standard input, here from a file.
        startDaemon("gnome-keyring-daemon --foreground --components=secrets --unlock <" + home.write("key", "test"));
        ASSERT_TRUE(eventually([&] { return answers("org.freedesktop.secrets"); }));

        // Builds a new store for each look, so that only the keyring can supply the answer, and
        // repeats because the write may arrive a little later.
        const auto nextRunReads = [](const std::string& expected) {
            return eventually([&] { return SecretStore().password() == expected; });
        };
        SecretStore store;
        store.setPassword("old");
        // Replaces "old". A second entry next to the first could make a later run read the wrong
        // one.
        store.setPassword(kPassword);
        ASSERT_TRUE(nextRunReads(kPassword));
        // The byte FF is not valid UTF-8, which D-Bus demands of its strings, so the folder's name
        // cannot be sent as it stands.
        files().setWritablePath(home.path("second\xFF"));
        EXPECT_EQ(SecretStore().password(), "");
        store.setPassword("another");
        EXPECT_TRUE(nextRunReads("another"));
        // Back in the first folder, its password must not have been touched by the second one's.
        files().setWritablePath(home.path("first"));
        EXPECT_TRUE(nextRunReads(kPassword));
        store.setPassword("");
        EXPECT_TRUE(nextRunReads(""));
    });
}

TEST(SecretStoreTest, ABusThatNeverAnswersDoesNotHangTheGame) {
    inOwnProcess([](const TempFolder& home) {
        sockaddr_un address{AF_UNIX, {}};
        // Copies one byte less than fits, so that the zeroed array keeps its final zero.
        home.path("bus").copy(address.sun_path, sizeof address.sun_path - 1);
        const int mute = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(bind(mute, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The system accepts connections into the queue, but no one ever reads or replies.
        // Connecting therefore works, and only a time limit can end the wait for an answer.
        ASSERT_EQ(listen(mute, 8), 0);
        SecretStore store;
        EXPECT_EQ(store.password(), "");
        store.setPassword(kPassword);
        // With the bus given up, the password is still kept in memory for this run.
        EXPECT_EQ(store.password(), kPassword);
    });
}

}  // namespace
}  // namespace engine
