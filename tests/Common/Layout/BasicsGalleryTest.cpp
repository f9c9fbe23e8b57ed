/*
 * Loads the Basics gallery page, captures the screen twice with time passing between, and compares
 * each numbered cell pixel by pixel: cells 1 and 2 must stay identical, cells 3 to 8 must differ.
 */
#include "tests/support/game/GalleryTest.h"

namespace {

using BasicsGalleryTest = GalleryTest;

// Samples at steps of one point; the first difference settles it.
bool differWithin(const engine::Rect& area, const Screen& a, const Screen& b) {
    for (float y = area.minY(); y < area.maxY(); ++y) {
        for (float x = area.minX(); x < area.maxX(); ++x) {
            if (a.at(x, y) != b.at(x, y)) return true;
        }
    }
    return false;
}

TEST_F(BasicsGalleryTest, ActionsAndEffectsChangeThePictureAndTheRestStandsStill) {
    addGalleryLayout("BasicsPair");
    const GalleryPage& page = loadGallery("Basics");
    pass(0.4f);
    const Screen before = look();
    pass(0.9f);
    const Screen after = look("gallery/basics");

    constexpr int kStillCells = 2, kCells = 8;
    for (int cell = 1; cell <= kCells; ++cell) {
        const engine::Rect area = page.control(std::to_string(cell))->worldBox();
        EXPECT_EQ(differWithin(area, before, after), cell > kStillCells) << "cell " << cell;
    }
}

}  // namespace
