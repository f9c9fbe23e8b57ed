/*
 * Runs the built game as a child process and judges it by its output, its exit status and, on a
 * virtual display, its pixels. A sandbox server inside the test plays the game's services. The
 * tests with a window share one path: wait for "Loading step 3", find the window, click, wait for
 * "Success Login", close the window and expect status 0. Each input follows a wait for the state
 * that it needs, as the game runs at its own pace.
 */
#include <filesystem>

#include "Net/Records/Fleets.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/core/Files.h"
#include "sandbox/Server.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/game/GameTest.h"

using testing::HasSubstr;
using testing::Not;

namespace {

const std::string kProgram = ORVANTA_BUILD_DIR "/orvanta";
constexpr engine::Color kLogoAmber{0xff, 0xb9, 0x38};

using ProgramTest = GameTest;

/// Plays the program in a real window up to the HUD and a while beyond, and closes it. Its output.
std::string playUpToTheHud(std::vector<std::string> command) {
    // Server and display are declared before the game, so they are destroyed after it.
    sandbox::Server server;
    const VirtualDisplay display;
    command.insert(command.end(), {"--services", server.servicesUrl()});
    ChildProcess game(command, display.environment());
    EXPECT_TRUE(game.says("Loading step 3")) << game.output();
    const std::string window = display.takeWindow("Orvanta");
    display.xdotool("mousemove 480 400 click 1");
    EXPECT_TRUE(game.says("Success Login")) << game.output();
    // The request with which loading ends.
    EXPECT_TRUE(eventually([&] { return server.next<MSG_REQUEST_ARRANGESHIPTEAM>().has_value(); }));
    // Taps about the screen, each followed by the back key, which closes whatever the tap opened.
    for (const char* place : {"100 600", "900 600", "900 80", "480 320", "60 80"}) {
        display.xdotool(engine::concat("mousemove ", place, " click 1"));
        display.xdotool("key Escape");
    }
    display.closeWindow(window);
    EXPECT_EQ(game.waitForExit(), 0) << game.output();
    return game.output();
}

TEST_F(ProgramTest, AClickInARealWindowLeadsToTheHud) {
    sandbox::Server server;
    const VirtualDisplay display;
    auto environment = display.environment();
    // Sends the settings into the test's own folder, where they are read back at the end.
    environment["XDG_DATA_HOME"] = folder.path("share");
    ChildProcess game({kProgram, "--services", server.servicesUrl(), "--size", "960x640"}, environment);

    ASSERT_TRUE(game.says("Loading step 3")) << game.output();
    const std::string window = display.takeWindow("Orvanta");
    // One pixel inside the logo stands for the whole start screen: it must turn amber before the
    // click and lose that colour after the login.
    const auto showsLogo = [&] { return display.screenshot().at(492, 143).rgb() == kLogoAmber; };
    ASSERT_TRUE(eventually(showsLogo));
    display.xdotool("mousemove 480 400 click 1");
    ASSERT_TRUE(game.says("Success Login")) << game.output();
    EXPECT_EQ(server.logins(), 1);
    EXPECT_TRUE(eventually([&] { return !showsLogo(); }));
    display.screenshot().savePng(ORVANTA_BUILD_DIR "/screenshots/app/window.png");

    display.xdotool("key Escape");
    ASSERT_TRUE(game.says("Push Back Button"));
    display.closeWindow(window);
    EXPECT_EQ(game.waitForExit(), 0) << game.output();

    const auto settings = engine::files().read(folder.path("share/orvanta/settings.txt"));
    ASSERT_TRUE(settings);
    // Neither key may show up in the output or in the saved settings, which are joined so that one
    // search covers both.
    for (const std::string& secret : {server.accounts()->begin()->sessionKey, sandbox::WebSettings().signingKey})
        EXPECT_THAT(game.output() + *settings, Not(HasSubstr(secret)));
    EXPECT_THAT(server.takeComplaints(), testing::IsEmpty());
}

TEST_F(ProgramTest, AFolderThatCannotBeWrittenIsSaidAndPlayGoesOn) {
    // Not even a superuser can make a file there.
    const std::string output = playUpToTheHud({kProgram, "--data-dir", "/proc/self"});
    EXPECT_THAT(output, HasSubstr("Cannot write /proc/"));
    EXPECT_THAT(output, HasSubstr("settings.txt"));
}

TEST_F(ProgramTest, APackThatCannotBeReadIsSaidAndOneWithDamagedTablesPlaysOn) {
    namespace fs = std::filesystem;
    const std::string pack = engine::files().read(engine::concat(kAssetRoot, "/", SourceCtrl::kPackName)).value();
    // The same lengths, with a tag broken here and there.
    std::string broken = pack;
    for (size_t at = broken.size() / 9; at < broken.size(); at += broken.size() / 9) {
        if ((at = broken.find("</", at)) != std::string::npos) broken[at + 1] = '?';
    }
    // A pack cut to a third and an empty one must stop the program with status 1. The one with
    // broken tags keeps its length and must still play as far as the HUD.
    const std::string packs[] = {pack.substr(0, pack.size() / 3), "", broken};
    for (const std::string& bytes : packs) {
        // A program of its own, whose assets are the built ones but for the pack.
        const TempFolder copy;
        // Copied, whereas the assets are linked, so that the running program's own path lies in
        // the temporary folder.
        fs::copy_file(kProgram, copy.path("orvanta"));
        const fs::path assets = copy.path("assets");
        fs::create_directory(assets);
        for (const auto& entry : fs::directory_iterator(kAssetRoot))
            fs::create_symlink(entry.path(), assets / entry.path().filename());
        // The link has to go before the pack is written: writing through it would overwrite the
        // pack of the build.
        fs::remove(assets / SourceCtrl::kPackName);
        copy.write(engine::concat("assets/", SourceCtrl::kPackName), bytes);
        const std::vector<std::string> command{copy.path("orvanta"), "--data-dir", copy.path("data")};
        // Tells the third pack by its address, which works because the loop takes the strings by
        // reference.
        if (&bytes == &packs[2]) {
            EXPECT_THAT(playUpToTheHud(command), HasSubstr("it does not parse"));
        } else {
            // These two must fail before there is anything to click, so no virtual display is
            // needed.
            ChildProcess program(command, {{"SDL_VIDEODRIVER", "offscreen"}});
            EXPECT_EQ(program.waitForExit(), 1) << bytes.size();
            EXPECT_THAT(program.output(), HasSubstr("assets/PackFile.pak is damaged: build the assets again"));
        }
    }
}

TEST_F(ProgramTest, AMistakeGetsAClearError) {
    // An ordinary file, under which no folder can be made, not even by a superuser.
    const std::string file = folder.write("file", "");
    // Wrong usage gives 2, while a well-formed command that fails when carried out gives 1.
    // "960x64o" ends in a letter, so it checks that the size is read to its end.
    const std::tuple<std::vector<std::string>, int, std::string> cases[] = {
        {{kProgram, "--help"}, 0, "Usage: orvanta"},
        {{kProgram, "--fast"}, 2, "unknown option --fast"},
        {{kProgram, "--services"}, 2, "--services needs a value"},
        {{kProgram, "--services", "localhost"}, 2, "http://"},
        {{kProgram, "--size", "960"}, 2, "--size needs two numbers"},
        {{kProgram, "--size", "960x64o"}, 2, "--size needs two numbers"},
        {{kProgram, "--data-dir", file + "/below"}, 1, "cannot make the folder"},
    };
    for (const auto& [command, status, message] : cases) {
        ChildProcess program(command);
        EXPECT_EQ(program.waitForExit(), status) << message;
        EXPECT_THAT(program.output(), HasSubstr(message));
    }
}

}  // namespace
