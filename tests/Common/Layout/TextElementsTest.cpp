/*
 * Loads one layout full of text elements and reads back what each made of its attributes,
 * including defaults, odd spellings and values that overrule one another. The nodes share a single
 * load, so the error of the last one must not keep the others from being built.
 */
#include "Common/Widgets/AnimateWrapLabel.h"
#include "Common/Widgets/LinkLabel.h"
#include "Common/Widgets/MultilineTextField.h"
#include "tests/support/game/LayoutTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

using TextElementsTest = LayoutTest;

TEST_F(TextElementsTest, LabelsAndFieldsReadTheirAttributesAsWritten) {
    show(R"(<Node>
        <LinkLabel ID="1" Text="Open" SizeX="200" ShowSubline="True" Href="TimeText1"/>
        <LinkLabel ID="2" Text="Open" CustomTouchSize="{100,60}" CustomTouchRect="{{5,6},{70,20}}"/>
        <LinkLabel ID="3" Text="Open" CustomTouchRect="{{5,6},{70,20}}"/>
        <LinkLabel ID="4" Text="Open" CustomTouchSize="{100,60}"/>
        <AnimateWrapLabel ID="5" SizeX="200" SizeY="30" Text="News" HAlign="Right"/>
        <TextInput ID="6" SizeX="200" SizeY="40" FontSize="18.5" PlaceHolder="TimeText1" VAlign="Bottom" HAlign="Right"/>
        <MultiTextInput ID="7" SizeX="200" SizeY="90" VAlign="Bottom"/>
        <TextInput ID="8" SizeX="200"/>
      </Node>)");
    // The input without a height is on the ninth line of the text, counting from the opening Node.
    EXPECT_THAT(log.takeErrors(), AllOf(HasSubstr("test.xml:9 <TextInput>"), HasSubstr(R"(needs "SizeY")")));

    const auto* link = at<LinkLabel>("1");
    EXPECT_EQ(link->box(), Size());
    // "True" with a capital letter does not switch the line on.
    EXPECT_FALSE(link->isShownSubline());
    EXPECT_EQ(link->getHref(), "TimeText1");
    EXPECT_EQ(link->vAlign(), VAlign::Top);
    // With both attributes given, the rect decides and the size has no effect.
    EXPECT_EQ(at<LinkLabel>("2")->touchRect(), at<LinkLabel>("3")->touchRect());
    EXPECT_NE(at<LinkLabel>("2")->touchRect(), at<LinkLabel>("4")->touchRect());

    const auto* news = at<AnimateWrapLabel>("5");
    EXPECT_EQ(std::pair(news->getHorizontalAlignment(), news->getVerticalAlignment()),
              std::pair(HAlign::Right, VAlign::Bottom));

    const auto* field = at<CursorTextField>("6");
    // The fraction of 18.5 is dropped.
    EXPECT_EQ(field->getFontSize(), 18);
    // A placeholder is looked up as a string key, whereas the Href above keeps the same word as
    // written.
    EXPECT_EQ(field->getPlaceHolder(), "%d/%d %02d:%02d");
    EXPECT_EQ(std::pair(field->getHorizontalAlignment(), field->getVerticalAlignment()),
              std::pair(HAlign::Right, VAlign::Bottom));
    EXPECT_EQ(at<MultilineTextField>("7")->getVerticalAlignment(), VAlign::Bottom);
    EXPECT_FALSE(at("8"));
}

}  // namespace
