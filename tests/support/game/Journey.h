#pragma once

#include <gmock/gmock.h>

#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/MainUI/MainUICtrl.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/Player.h"
#include "tests/support/game/SandboxedGame.h"

using namespace std::chrono_literals;

/// A test that plays the real game against the sandbox. It needs a process of its own, which CTest gives
/// it. An error line in the log or a complaint of the sandbox that it did not take fails it.
/// With ORVANTA_WIDE set in the environment, every journey runs in the wide window.
///
///     start(Profile::Established, [](sandbox::World& world) { world.player.resources.metal = 0; });
///     player.tap("Confirm");
///     EXPECT_EQ(next<MSG_REQUEST_CREATEBUILD>().kind, BuildingKind::MetalMine);
///     pass(10min);
class Journey : public testing::Test, public SandboxedGame {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Lets the time pass for the game and the sandbox, and settles.
    void pass(Player::Seconds duration);
    /// The toast that was shown last, even if it has left.
    static std::string lastToast();

    LogCapture log;
    Player player;
};
