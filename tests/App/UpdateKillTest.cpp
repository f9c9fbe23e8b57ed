#include <sys/wait.h>

#include <csignal>
#include <random>

#include "App/DownloadResources.h"
#include "App/LoadResVersion.h"
#include "App/PlatformImplPC.h"
#include "App/ServiceSettings.h"
#include "engine/core/Files.h"
#include "engine/core/Scheduler.h"
#include "sandbox/Server.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;

namespace {

/// An update killed at any moment leaves each file old or new and whole, and a record that claims a version only for
/// a file that has it. The next update mends the rest.
///
/// The sandbox has a process of its own, so that the test's stays single-threaded and can fork the updaters.
class UpdateKillTest : public testing::Test, public DownloadResources::Listener {
protected:
    static constexpr const char* kNames[] = {"ship/a", "b", "c"};
    using Clock = std::chrono::steady_clock;

    void SetUp() override {
        int orders[2], answers[2];
        ASSERT_EQ(pipe(orders), 0);
        ASSERT_EQ(pipe(answers), 0);
        sandbox_ = fork();
        ASSERT_GE(sandbox_, 0);
        if (sandbox_ == 0) {
            close(orders[1]);
            close(answers[0]);
            serveUpdates(orders[0], answers[1]);
        }
        close(orders[0]);
        close(answers[1]);
        orders_ = orders[1];
        answers_ = answers[0];
        char url[256] = {};
        ASSERT_GT(read(answers_, url, sizeof url - 1), 0);

        previous_ = PlatformImpl::getInstance();
        PlatformImpl::setInstance(&platform_);
        engine::files().setWritablePath(folder_.path());
        overrideServiceBases(url);
    }
    void TearDown() override {
        overrideServiceBases("");
        PlatformImpl::setInstance(previous_);
        close(orders_);
        close(answers_);
        int status = 0;
        waitpid(sandbox_, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(log_.takeErrors(), "");
    }

    /// What a file holds at a version: the first two are large, so that a kill often lands in them.
    static std::string bytesOf(std::string_view name, char version) {
        const size_t size = name == "c" ? 10 : (name == "b" ? 1 : 2) << 18;
        return engine::concat(name, '@', version, std::string(size, version));
    }
    /// The sandbox's process. It gives its address, then serves the version that each byte it reads names, and
    /// answers each with a byte once it does.
    [[noreturn]] static void serveUpdates(int orders, int answers) {
        sandbox::Server server;
        const std::string url = server.servicesUrl();
        if (write(answers, url.data(), url.size()) != static_cast<ssize_t>(url.size())) _exit(1);
        for (char version = 0; read(orders, &version, 1) == 1;) {
            std::string list;
            const auto web = server.web();
            for (const char* name : kNames) {
                web->files[engine::concat("/update/", name)] = bytesOf(name, version);
                list += engine::concat("<file src='", name, "' version='", version, "'/>");
            }
            web->files["/update/fileversion.xml"] = "<list><group>" + list + "</group></list>";
            if (write(answers, &version, 1) != 1) _exit(1);
        }
        server.stop();
        _exit(0);
    }
    void serve(char version) {
        char done = 0;
        ASSERT_EQ(write(orders_, &version, 1), 1);
        ASSERT_EQ(read(answers_, &done, 1), 1);
    }

    /// Runs one update in a process of its own, which exits when it ends unless it is killed after `patience`.
    /// Whether it ended by itself, in good order.
    bool update(std::optional<Clock::duration> patience) {
        const pid_t updater = fork();
        if (updater < 0) throw std::runtime_error("cannot fork");
        if (updater == 0) {
            DownloadResources::getInstance()->registerListener(this);
            DownloadResources::getInstance()->run();
            for (const auto deadline = Clock::now() + 30s; Clock::now() < deadline;) {
                engine::scheduler().update(0.01f);
                std::this_thread::sleep_for(100us);
            }
            _exit(3);
        }
        if (patience) {
            std::this_thread::sleep_for(*patience);
            kill(updater, SIGKILL);
        }
        int status = 0;
        waitpid(updater, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    void onLoad(int finished, int queued, double, double) override {
        if (finished == queued) _exit(0);
    }
    void onError(DownloadResources::ERROR_CODE) override { _exit(1); }
    void onSuccess() override {}

    /// The version whose bytes the file holds, "none" or "damaged".
    static std::string heldIn(const std::string& name) {
        const auto bytes = engine::files().read(updateFolder() + name);
        if (!bytes) return "none";
        for (const char version : {'1', '2'}) {
            if (*bytes == bytesOf(name, version)) return {version};
        }
        return "damaged";
    }

    LogCapture log_;
    TempFolder folder_;
    PlatformImplPC platform_;
    PlatformImpl* previous_ = nullptr;
    pid_t sandbox_ = -1;
    int orders_ = -1, answers_ = -1;
};

TEST_F(UpdateKillTest, EachFileIsOldOrNewAndWholeAndTheRecordNeverAheadOfIt) {
    serve('1');
    const auto begun = Clock::now();
    ASSERT_TRUE(update({}));
    const auto whole = Clock::now() - begun;

    std::mt19937 chance(7);
    std::uniform_int_distribution<Clock::rep> moment(0, whole.count() * 3 / 2);
    int ended = 0;
    constexpr int kRounds = 30;
    for (int round = 0; round < kRounds; ++round) {
        serve(round % 2 ? '1' : '2');
        ended += update(Clock::duration(moment(chance)));
        LoadResVersion& record = *LoadResVersion::getInstance();
        record.initialize();
        for (const char* name : kNames) {
            const std::string held = heldIn(name);
            ASSERT_TRUE(held == "1" || held == "2") << name << " holds " << held << " in round " << round;
            if (record.isExist(name)) {
                ASSERT_EQ(record.getVersion(name), held) << name << " in round " << round;
            }
        }
    }
    EXPECT_LT(ended, kRounds) << "no kill came in time";

    serve('2');
    ASSERT_TRUE(update({}));
    LoadResVersion::getInstance()->initialize();
    for (const char* name : kNames) {
        EXPECT_EQ(heldIn(name), "2") << name;
        EXPECT_EQ(LoadResVersion::getInstance()->getVersion(name), "2") << name;
    }
}

}  // namespace
