/*
 * Looks fonts up by alias and file name, and checks what is used and logged when a name leads
 * nowhere. Fonts are compared by pointer, so equal means the very same loaded font.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Files.h"
#include "engine/text/Label.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using FontsTest = StageTest;
using testing::HasSubstr;

TEST_F(FontsTest, ANameIsAnAliasOrAFileWithOrWithoutFolderAndExtension) {
    const Font* heavy = fonts().find(folder.write("fonts/Heavy.ttf", *files().read(ORVANTA_FONT_BOLD)));
    // Otherwise every name below could fall back to the default font and still compare equal.
    ASSERT_NE(heavy, fonts().find(""));
    fonts().addAlias("Title", "Heavy");
    for (const char* name : {"Heavy", "Heavy.ttf", "fonts/Heavy", "fonts/Heavy.ttf", "Title"}) {
        EXPECT_EQ(fonts().find(name), heavy) << name;
    }
}

TEST_F(FontsTest, TheDefaultStandsInForUnknownAndDamagedFontsWithOneLineEach) {
    folder.write("Cut.ttf", files().read(ORVANTA_FONT_BOLD)->substr(0, 100));
    fonts().addAlias("Lost", "Gone.ttf");
    // Each name is asked for twice, yet three log lines are allowed in all, so a repeated failure
    // has to stay silent.
    for (const char* name : {"Unheard", "Cut", "Lost", "Unheard", "Cut", "Lost"}) {
        EXPECT_EQ(fonts().find(name), fonts().find(ORVANTA_FONT_REGULAR));
    }
    EXPECT_EQ(std::ranges::count(log.text(), '\n'), 3);
    EXPECT_THAT(log.text(), HasSubstr("Unheard"));
    EXPECT_THAT(log.takeErrors(), testing::AllOf(HasSubstr("Cut.ttf"), HasSubstr("Gone.ttf")));
}

TEST_F(FontsTest, WithNoFontAtAllALabelIsBlank) {
    // Takes away the default font as well, so the label has nothing to fall back on.
    fonts().reset();
    add<Label>("text", "Unheard")->setPosition({100, 100});
    EXPECT_EQ(look().inkBox(), Rect());
    EXPECT_THAT(log.takeErrors(), HasSubstr("Unheard"));
}

}  // namespace
}  // namespace engine
