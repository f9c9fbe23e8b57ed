#pragma once

#include "Common/Layout/LayoutHost.h"
#include "Common/Widgets/TouchPriority.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Player.h"

/// A layout of the gallery, on stage. Its root's parent is the window.
class GalleryPage : public engine::Node, public LayoutHost {
public:
    GalleryPage(std::string_view layoutName, int priority);
};

/// A stage with the interface's sheets and a player, for the pages in tests/gallery/. They may use the
/// palette and the templates, as shipped layouts do.
///
///     GalleryPage& page = loadGallery("Buttons");
///     player.tap("Confirm");
///     EXPECT_TRUE(page.control<SScale9ToggleButton>("2/5")->isChecked());
///     player.screenshot("gallery/buttons");
class GalleryTest : public GameTest {
protected:
    void SetUp() override;

    /// Shows tests/gallery/<family>.xml.
    GalleryPage& loadGallery(std::string_view family, int priority = kDialogPriority);
    /// Only puts it into the pack, as the layout "<name>.xml": for a cell or an include that a page needs.
    void addGalleryLayout(std::string_view name);

    Player player;
};
