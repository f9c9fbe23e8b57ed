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

TEST_F(ProgramTest, AClickInARealWindowLeadsToTheHud) {
    sandbox::Server server;
    const VirtualDisplay display;
    auto environment = display.environment();
    environment["XDG_DATA_HOME"] = folder.path("share");
    ChildProcess game({kProgram, "--services", server.servicesUrl(), "--size", "960x640"}, environment);

    ASSERT_TRUE(game.says("Loading step 3")) << game.output();
    const std::string window = display.takeWindow("Orvanta");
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
    for (const std::string& secret : {server.accounts()->begin()->sessionKey, sandbox::WebSettings().signingKey})
        EXPECT_THAT(game.output() + *settings, Not(HasSubstr(secret)));
    EXPECT_THAT(server.takeComplaints(), testing::IsEmpty());
}

TEST_F(ProgramTest, AMistakeGetsAClearError) {
    const std::string file = folder.write("file", "");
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
