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
class UpdateKillTest : public testing::Test, public DownloadResources::Listener {
protected:
    static constexpr const char* kNames[] = {"ship/a", "b", "c"};
    using Clock = std::chrono::steady_clock;

    void SetUp() override {
        previous = PlatformImpl::getInstance();
        PlatformImpl::setInstance(&platform);
        engine::files().setWritablePath(folder.path());
        overrideServiceBases(server.servicesUrl());
    }
    void TearDown() override {
        overrideServiceBases("");
        PlatformImpl::setInstance(previous);
        EXPECT_EQ(log.takeErrors(), "");
    }

    /// What a file holds at a version: megabytes for the first two names, so that a kill often lands in them.
    static std::string bytesOf(std::string_view name, std::string_view version) {
        const size_t size = name == "c" ? 10 : (name == "b" ? 1 : 2) << 20;
        return engine::concat(name, '@', version, std::string(size, version[0]));
    }
    void serve(std::string_view version) {
        std::string list;
        const auto web = server.web();
        for (const char* name : kNames) {
            web->files[engine::concat("/update/", name)] = bytesOf(name, version);
            list += engine::concat("<file src='", name, "' version='", version, "'/>");
        }
        web->files["/update/fileversion.xml"] = "<list><group>" + list + "</group></list>";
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

    /// The versions whose bytes the file holds, or "none".
    std::string heldIn(const std::string& name) const {
        const auto bytes = engine::files().read(updateFolder() + name);
        if (!bytes) return "none";
        for (const char* version : {"1", "2"}) {
            if (*bytes == bytesOf(name, version)) return version;
        }
        return "damaged";
    }

    LogCapture log;
    TempFolder folder;
    PlatformImplPC platform;
    PlatformImpl* previous = nullptr;
    sandbox::Server server;
};

TEST_F(UpdateKillTest, EachFileIsOldOrNewAndWholeAndTheRecordNeverAheadOfIt) {
    serve("1");
    const auto begun = Clock::now();
    ASSERT_TRUE(update({}));
    const auto whole = Clock::now() - begun;

    std::mt19937 chance(7);
    std::uniform_int_distribution<Clock::rep> moment(0, whole.count() * 3 / 2);
    int ended = 0;
    for (int round = 0; round < 40; ++round) {
        serve(round % 2 ? "1" : "2");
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
    EXPECT_LT(ended, 40) << "no kill came in time";

    serve("2");
    ASSERT_TRUE(update({}));
    LoadResVersion::getInstance()->initialize();
    for (const char* name : kNames) {
        EXPECT_EQ(heldIn(name), "2") << name;
        EXPECT_EQ(LoadResVersion::getInstance()->getVersion(name), "2") << name;
    }
}

}  // namespace
