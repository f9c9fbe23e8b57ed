#pragma once

#include "tests/support/StageTest.h"
#include "tests/support/game/TestPack.h"

/// A stage with the built assets. Since a missing asset is an error line, one that the test did
/// not expect fails it.
class GameTest : public StageTest {
protected:
    static constexpr const char* kAssetRoot = ORVANTA_BUILD_DIR "/assets";

    ~GameTest() override;

    void SetUp() override;

    /// Adds the frames of the interface's sheets, as the loading screen does.
    void loadSheets();

    /// Writes a file that is found before the built asset of that name.
    void overrideAsset(std::string_view name, std::string_view bytes);

    /// Reloads the registry from the built pack with these entries, such as "xml/base/Props.xml", added or replaced.
    void overridePack(const PackEntries& entries);

private:
    PackEntries packOverrides_;
};
