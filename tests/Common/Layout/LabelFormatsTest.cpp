#include "Common/Layout/SDialogBase.h"
#include "engine/text/Label.h"
#include "tests/support/game/LayoutTest.h"

using namespace engine;

namespace {

using LabelFormatsTest = LayoutTest;

TEST_F(LabelFormatsTest, ALabelIsFilledFromItsOwnTextAndNeverTrustsIt) {
    overridePack({{"xml/UI/Dialog/Formats.xml", R"(<Node>
        <LabelTTF ID="1" Text="Lv.%d"/>
        <LabelTTF ID="2" Text="UpdateLayer_Count"/>
        <LabelTTF ID="3" Text="%s%s"/>
        <LabelTTF ID="4" Text="Untouched %d"/>
      </Node>)"}});
    auto* dialog = createAndInit<SDialogBase>("Formats.xml");
    ASSERT_FALSE(dialog->hasError());
    Label *level = dialog->control<Label>("1"), *count = dialog->control<Label>("2"),
          *joined = dialog->control<Label>("3"), *untouched = dialog->control<Label>("4");
    for (Label* label : {level, count, joined}) dialog->CacheLabelFormat(label);

    EXPECT_TRUE(dialog->UpdateLabelFormat(level, 12));
    EXPECT_EQ(level->text(), "Lv.12");
    EXPECT_TRUE(dialog->UpdateLabelFormat(level, 3));
    EXPECT_EQ(level->text(), "Lv.3");

    // The translation is "%d of %d": a text where it wants a number is not read as one.
    EXPECT_TRUE(dialog->UpdateLabelFormat(count, "many", 3));
    EXPECT_EQ(count->text(), "%d of 3");

    // At most 1023 bytes, and never part of a character: the 1023rd byte is inside one here.
    const std::string filler(1021, 'x');
    EXPECT_TRUE(dialog->UpdateLabelFormat(joined, filler, "\u661f\u6cb3"));
    EXPECT_EQ(joined->text(), filler);

    EXPECT_FALSE(dialog->UpdateLabelFormat(untouched, 5));
    EXPECT_EQ(untouched->text(), "Untouched %d");

    // Caching again takes the label's present text as the new format.
    level->setText("Level %d of %d");
    dialog->CacheLabelFormat(level);
    EXPECT_TRUE(dialog->UpdateLabelFormat(level, 4, 30));
    EXPECT_EQ(level->text(), "Level 4 of 30");
}

}  // namespace
