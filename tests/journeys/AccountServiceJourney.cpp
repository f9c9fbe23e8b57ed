/*
 * Starts the game with a remembered name and password and checks both outcomes: the right password
 * signs in without a form, and a wrong one shows the service's own words.
 */
#include "App/LoginType.h"
#include "App/MakerAccount.h"
#include "tests/support/game/Journey.h"

namespace {

class AccountServiceJourney : public Journey {
protected:
    void startWithPassword(const std::string& password) {
        server.addAccount(Profile::Established);
        server.accounts()->begin()->name = "ada";
        server.accounts()->begin()->password = "right & proper";
        rememberAccount({"ada", password});
        rememberLoginType(LoginType::Maker);
        launch();
        player.tapAt({480, 320});
    }
};

TEST_F(AccountServiceJourney, ARememberedAccountSignsIn) {
    startWithPassword("right & proper");
    finishLoading();
    EXPECT_EQ(playerState().getVunId(), server.accounts()->begin()->accountId);
    EXPECT_EQ(rememberedLoginType(), LoginType::Maker);
    waitUntil([] { return playerState().getPlayerInfo().isAccountBound; }, "the bind check");
    // The word occurs in the password alone, so finding it would mean that the password was
    // logged.
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("proper")));
}

TEST_F(AccountServiceJourney, ARefusalIsShownAsTheServiceWordedIt) {
    startWithPassword("wrong");
    // The whole toast is compared, so nothing may be added to the service's sentence.
    waitUntil([] { return lastToast() == "The name or the password is wrong."; }, "the refusal");
    // The next start must not repeat a sign-in that was refused.
    EXPECT_EQ(rememberedLoginType(), LoginType::Ask);
    EXPECT_EQ(server.logins(), 0);
}

}  // namespace
