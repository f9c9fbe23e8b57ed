/*
 * Spells text with the equal cells of a picture and checks the colour that shows for each
 * character.
 */
#include "engine/text/AtlasLabel.h"

#include "tests/support/StageTest.h"

namespace engine {
namespace {

using AtlasLabelTest = StageTest;

TEST_F(AtlasLabelTest, CharactersPickTheirCellsAndOthersLeaveAGap) {
    const Color cells[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    Image sheet(20, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 20; ++x) sheet.at(x, y) = withAlpha(cells[y / 8][x / 10], 255);
    }
    auto* label = add<AtlasLabel>("0", make<Texture>(sheet), Size(10, 8), '0');
    add<AtlasLabel>("0", nullptr, Size(10, 8), '0');
    // Cells count along the rows from '0', four in all. The slash comes before the first and 4
    // after the last, so each leaves a gap 10 wide.
    label->setText("21/403");
    EXPECT_EQ(label->boundingBox(), Rect(0, 0, 60, 8));

    const Screen screen = look();
    const Color expected[] = {kBlue, kGreen, kBlack, kBlack, kRed, kWhite};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(screen.at(i * 10 + 5, 4), expected[i]) << i;
}

}  // namespace
}  // namespace engine
