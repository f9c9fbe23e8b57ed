/*
 * Shows a gallery page in a test by expanding its source with the asset builder, putting the
 * result into the pack and loading it as any layout is loaded. loadGallery() does these steps in
 * that order, because the page looks up its layout while it is being constructed.
 */
#include "tests/support/game/GalleryTest.h"

#include "Common/Layout/LayoutManager.h"
#include "engine/core/Strings.h"
#include "tests/support/ChildProcess.h"

using engine::concat;

GalleryPage::GalleryPage(std::string_view layoutName, int priority) : LayoutHost(*this, layoutName) {
    setContentSize(engine::director().windowSize());
    addChild(loadLayout(priority));
}

void GalleryTest::SetUp() {
    GameTest::SetUp();
    loadSheets();
}

void GalleryTest::addGalleryLayout(std::string_view name) {
    ChildProcess builder({ORVANTA_ASSET_BUILDER, "--expand", concat(ORVANTA_GALLERY "/", name, ".xml")});
    if (builder.waitForExit() != 0) throw std::runtime_error(builder.output());
    overridePack({{concat(kLayoutFolder, name, ".xml"), builder.output()}});
}

GalleryPage& GalleryTest::loadGallery(std::string_view family, int priority) {
    addGalleryLayout(family);
    auto* page = add<GalleryPage>(concat(family, ".xml"), priority);
    // A layout that fails to load leaves no root, and stopping here names the page at fault.
    if (!page->layoutRoot()) throw std::runtime_error(concat("the gallery's page ", family, " does not load"));
    player.frames();
    return *page;
}
