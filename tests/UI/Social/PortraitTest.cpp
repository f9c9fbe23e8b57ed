/*
 * Checks how a head number becomes a picture file name, against a small table of heads put in
 * place of the packed one. The number is matched with a HeadId; the large picture's name is the
 * small one's without its first five characters, and a name that can't be formed gives an empty
 * string.
 */
#include "UI/Social/Portrait.h"

#include <gtest/gtest.h>

#include "tests/support/game/GameTest.h"

namespace {

class PortraitTest : public GameTest {};

TEST_F(PortraitTest, NamesTheSmallOrLargePictureOfAHead) {
    overridePack({{"xml/base/HeadPortrait.xml",
                   "<HeadPortrait>"
                   "<Head HeadId='0' ImageFileName='SmallCommand1' Credit='0'/>"
                   "<Head HeadId='4' ImageFileName='SmallCommand5' Credit='50'/>"
                   "<Head HeadId='5' ImageFileName='' Credit='0'/>"
                   "<Head HeadId='6' Credit='0'/>"
                   "<Head HeadId='7' ImageFileName='A' Credit='0'/>"
                   "</HeadPortrait>"}});
    // Head 4 gives SmallCommand5.png, or Command5.png when large. -1 has a picture without having
    // a row, while -2 has none.
    const struct {
        int head;
        bool large;
        const char* picture;
    } kCases[] = {
        {-1, false, "SmallCommand53.png"},
        {-1, true, "SmallCommand53.png"},  // the default, at either size
        {0, false, "SmallCommand1.png"},
        {0, true, "Command1.png"},
        {4, false, "SmallCommand5.png"},
        {4, true, "Command5.png"},
        {5, false, ""},
        {5, true, ""},  // an empty name
        {6, false, ""},
        {6, true, ""},  // no name
        {3, false, ""},
        {-2, true, ""},
        {200, true, ""},  // no row
        {7, false, "A.png"},
        {7, true, ""},  // too short to lose five characters
    };
    for (const auto& [head, large, picture] : kCases) {
        EXPECT_EQ(Portrait_GetPortrait(head, large), picture) << head << (large ? " large" : " small");
    }
}

}  // namespace
