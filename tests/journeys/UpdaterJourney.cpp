/*
 * Tests the game's updater against a sandboxed web server, from the download queue up to the
 * screen the player sees. The fixture's helpers put files and a version list on the server, then
 * run the updater to its end and report which files it asked for. The first two tests drive the
 * updater through those helpers, the third uses the download queue directly, and the last two put
 * the update screen in a scene and play it. What a run stores stays for the next run in the same
 * test, so the order of runs matters.
 */
#include <filesystem>
#include <set>

#include "App/ApplicationInfo.h"
#include "App/DownloadFile.h"
#include "App/LoadResVersion.h"
#include "App/LogoScene.h"
#include "App/MainViewCtrl.h"
#include "App/PlatformImplPC.h"
#include "App/UpdateLayer.h"
#include "engine/core/Files.h"
#include "tests/support/game/Journey.h"

namespace {

using testing::ElementsAre;
using Error = DownloadResources::ERROR_CODE;

class UpdaterJourney : public Journey, public DownloadResources::Listener {
protected:
    void SetUp() override {
        Journey::SetUp();
        launch();
    }
    void TearDown() override {
        // Released before the base class tears down, while the listener it was given is still
        // whole.
        DownloadResources::releaseInstance();
        Journey::TearDown();
    }

    // Equal counts also end a run that has nothing to fetch, as 0 of 0.
    void onLoad(int finished, int queued, double, double) override { isDone = finished == queued; }
    void onError(Error code) override { error = code; }
    void onSuccess() override {}

    void serve(const std::string& name, const std::string& bytes) { server.web()->files["/update/" + name] = bytes; }
    void list(std::initializer_list<std::pair<const char*, const char*>> files) {
        std::string text;
        for (const auto& [name, version] : files)
            text += engine::concat("<file src='", name, "' version='", version, "'/>");
        serve("fileversion.xml", "<list><group>" + text + "</group></list>");
    }
    /// Runs the updater to its end, and gives the files that it asked for besides the list.
    std::set<std::string> update() {
        server.web()->requested.clear();
        isDone = false;
        error.reset();
        // A fresh instance for each run, so that an error flag left by the last one cannot end the
        // wait below at once.
        DownloadResources::releaseInstance();
        DownloadResources& updater = *DownloadResources::getInstance();
        updater.registerListener(this);
        updater.run();
        waitUntil([&] { return isDone || updater.getErrorBo(); }, "the update's end");
        std::set<std::string> names;
        const auto web = server.web();
        // Only the part after the last slash is kept, so "/update/ship/a" becomes "a". The set
        // sorts the names and merges repeats, which frees the expectations from the order of
        // requests.
        for (const std::string& path : web->requested) names.insert(path.substr(path.rfind('/') + 1));
        names.erase("fileversion.xml");
        return names;
    }
    static std::string stored(const std::string& name) {
        // The fallback tells a missing file from an empty one.
        return engine::files().read(updateFolder() + name).value_or("nothing");
    }

    bool isDone = false;
    std::optional<Error> error;
};

TEST_F(UpdaterJourney, OnlyWhatChangedOrIsMissingIsFetched) {
    const std::string large(3 << 20, 'x');
    serve("ship/a", large);
    serve("b", "old");
    serve("1", "one");
    // A local record cut off in mid-tag must count as no record, not stop the run.
    dataFolder.write("OrvantaS/fileversion_local.xml", "<root><file");
    // "b" is listed twice and its first version holds. "1" is both a file's name and a version.
    list({{"ship/a", "1"}, {"b", "1"}, {"1", "1"}, {"b", "ignored"}});
    EXPECT_THAT(update(), ElementsAre("1", "a", "b"));
    // Compared inside EXPECT_TRUE, so that a failure does not print 3 MiB of text.
    EXPECT_TRUE(stored("ship/a") == large);
    EXPECT_EQ(LoadResVersion::getInstance()->getVersion("b"), "1");
    EXPECT_THAT(update(), ElementsAre());
    EXPECT_TRUE(isDone);

    serve("b", "new");
    list({{"ship/a", "1"}, {"b", "2"}, {"1", "1"}});
    // The record still has "1" at the listed version, so only its absence from the disk can cause
    // the fetch.
    std::filesystem::remove(updateFolder() + "1");
    EXPECT_THAT(update(), ElementsAre("1", "b"));
    EXPECT_EQ(stored("b") + stored("1"), "newone");
    // The record holds each file once, and has not lost the one whose version is another's name.
    EXPECT_THAT(update(), ElementsAre());
}

TEST_F(UpdaterJourney, ARunNeedsRoomAndAReadableList) {
    update();
    EXPECT_EQ(error, Error::NoVersionList);
    for (const char* text : {"", "no list", "<list><file src='a'"}) {
        serve("fileversion.xml", text);
        update();
        EXPECT_EQ(error, Error::NoVersionList) << text;
    }

    struct : PlatformImplPC {
        int32_t requestRemainSpace() override { return space; }
        // One below the least that passes: 119 is refused and 120 goes through, even for an empty
        // list.
        int32_t space = 119;
    } platform;
    PlatformImpl* const desktop = PlatformImpl::getInstance();
    PlatformImpl::setInstance(&platform);
    list({});
    update();
    EXPECT_EQ(error, Error::TooLittleSpace);
    platform.space = 120;
    update();
    EXPECT_TRUE(isDone);
    PlatformImpl::setInstance(desktop);
}

TEST_F(UpdaterJourney, TheQueueReportsEachEndInOrderAndNothingOnceReleased) {
    serve("good", "bytes");
    serve("empty", "");
    engine::Object target;
    std::vector<double> ends;
    const auto fetch = [&](const char* name, const char* path) {
        // Runs after fetch has returned, so it may refer only to what outlives that call, here the
        // test's own list of ends.
        const auto note = [&](const DownloadTask& task) {
            if (!task.isUnderWay()) ends.push_back(task.total);
        };
        DownloadFile::shareDownloadFile()->downloadFileAsync(server.servicesUrl() + "/update/" + name,
                                                             dataFolder.path(path), {&target, note});
    };
    // If any of these twenty still reported after the release, its entry would upset the exact
    // list expected below.
    for (int i = 0; i < 20; ++i) fetch("good", "dropped");
    DownloadFile::releaseInstance();

    fetch("good", "a");
    fetch("empty", "b");
    fetch("absent", "c");
    fetch("good", "no/such/folder");
    waitUntil([&] { return ends.size() == 4; });
    // An ended task's total is its outcome: 1 for a stored file, -1 for an empty or absent one, -2
    // where the target cannot be written.
    EXPECT_THAT(ends, ElementsAre(1, -1, -1, -2));
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path("c")));
}

TEST_F(UpdaterJourney, TheStartButtonWaitsForEveryFileAndBadNamesAreRefused) {
    serve("ship/a.txt", "a");
    serve("z.txt", "z");
    server.web()->files["/escape"] = "gotcha";
    // Three usable names, of which late.txt is not served yet, and three that must be refused: one
    // climbing out of the folder, one absolute and one empty.
    list({{"ship/a.txt", "1"}, {"late.txt", "1"}, {"z.txt", "1"}, {"../escape", "1"}, {"/escape", "1"}, {"", "1"}});

    auto* scene = engine::create<engine::Scene>();
    auto* logo = engine::create<LogoScene>();
    auto* screen = engine::create<UpdateLayer>();
    logo->addChild(screen);
    scene->addChild(logo);
    engine::director().replaceScene(scene);
    // a.txt and z.txt have arrived. The total of 3 leaves out the refused names.
    player.waitFor("2 of 3");
    player.waitFor([] { return DownloadResources::getInstance()->getErrorBo(); }, "the last retry");
    player.screenshot("account/updating");
    EXPECT_FALSE(player.sees("Start"));
    // The first request plus every retry, and no more.
    EXPECT_EQ(std::ranges::count(server.web()->requested, "/update/late.txt"), 1 + DownloadResources::retryLimit);
    EXPECT_EQ(stored("late.txt"), "nothing");

    serve("late.txt", "here at last");
    // Showing the screen again sets off another run, which now finds late.txt.
    screen->setVisible(false);
    screen->setVisible(true);
    player.waitFor("Start");
    player.screenshot("account/updated");
    EXPECT_EQ(engine::files().read("late.txt"), "here at last");
    // Listed as ship/a.txt, yet found by its bare name, as the game would look it up.
    EXPECT_EQ(engine::files().read("a.txt"), "a");
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path("escape")));

    player.tap("Start");
    player.waitFor([] { return MainViewCtrl::shareMainViewCtrl()->isRunning(); }, "the main scene");
}

TEST_F(UpdaterJourney, WithoutAListTheScreenKeepsItsPanelAndOffersSupport) {
    auto* scene = engine::create<engine::Scene>();
    auto* logo = engine::create<LogoScene>();
    logo->addChild(engine::create<UpdateLayer>());
    scene->addChild(logo);
    engine::director().replaceScene(scene);
    player.waitFor([] { return DownloadResources::getInstance()->getErrorBo(); }, "the failed list");
    // Gives the screen time to react to the error before it is judged.
    player.frames(2);
    EXPECT_TRUE(player.sees("Updating the game's files"));
    EXPECT_FALSE(player.sees("Start"));

    player.tap("Support");
    EXPECT_THAT(openedPages, ElementsAre(ApplicationInfo::getInstance()->getLiveSupportUrl()));
}

}  // namespace
