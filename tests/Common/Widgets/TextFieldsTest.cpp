/*
 * Puts single-line and multiline text fields on a stage, feeds them taps, typed text and keyboard
 * messages, and checks the text, focus, cursor, line breaks and stage position that follow. Text
 * goes in through the simulated player or straight through textInput(), whose client() is null
 * while no field has the keyboard. Callbacks of the fields append to one shared list, so its order
 * shows the order of events. A soft keyboard is simulated by posting its height.
 */
#include "Common/Widgets/MultilineTextField.h"
#include "Common/Widgets/PopupLayer.h"
#include "Common/Widgets/RootLayer.h"
#include "Common/Widgets/SButtonList.h"
#include "Net/Messages.h"
#include "Net/SMessage.h"
#include "engine/core/NotificationCenter.h"
#include "tests/support/game/GalleryTest.h"

using namespace engine;

namespace {

using Texts = std::vector<std::string>;

class TextFieldsTest : public GalleryTest {
protected:
    template <class Field = CursorTextField>
    Field* addField(Point place = {100, 100}, Size size = {200, 60}) {
        auto* field = add<Field>(size, "Hint");
        field->setPosition(place);
        const auto note = [this](const char* what) {
            return TapCallback(&stage(),
                               [this, what](Node*, const TapData& data) { calls.push_back(what + data.text); });
        };
        field->setTextChangeFunc(note("change "));
        field->setEditCompleteFunc(note("done "));
        field->setReturnPressedFunc(note("return"));
        return field;
    }

    // Height 0 means that no soft keyboard is showing. The 0.3 s at the end give the stage time to
    // move, so callers can check its position at once.
    void announceKeyboard(int32_t height) {
        SMessage* message = SMessage::createWithData(MSG_LOCAL_SOFTKEYBOARD, &height, sizeof height);
        notifications().post(message->GetMsgID(), message);
        pass(0.3f);
    }

    Texts calls;
};

TEST_F(TextFieldsTest, InputIsFilteredAndCutToWholeCharacters) {
    // max counts bytes, with 0 for no limit, and calls is how many callbacks the insert alone
    // triggers.
    struct Case {
        int max;
        int mask;
        std::string before, typed, after;
        size_t calls;
    };
    // With a limit of 4, "ab" has 2 bytes left, so the 3-byte 星 is dropped whole rather than
    // split, yet a change is still reported. A full field reports nothing. A stray \x80 becomes
    // U+FFFD, while an unfinished character at the end is dropped. Mask 1 takes digits and refuses
    // the whole insert if it holds anything else: "12a" leaves nothing, not "12".
    for (const Case& each : std::vector<Case>{{4, 0, "abc", "de", "abcd", 1},
                                              {4, 0, "abcd", "e", "abcd", 0},
                                              {4, 0, "ab", "星", "ab", 1},
                                              {4, 0, "星河", "", "星", 0},
                                              {0, 0, "", "a\x80z\xE6\x98", "a\uFFFDz", 1},
                                              {0, 1, "", "12a", "", 0},
                                              {0, 1, "", "a\n", "", 0},
                                              {0, 1, "", "42", "42", 1}}) {
        auto* field = addField();
        field->setMaxCharCount(each.max);
        field->setAcceptTextMask(CursorTextField::EInputMask(each.mask));
        field->setString(each.before);
        field->openIME();
        calls.clear();
        textInput().insert(each.typed);
        EXPECT_EQ(field->getString(), each.after);
        EXPECT_EQ(calls.size(), each.calls) << each.typed;
    }
}

// The mask has one star per byte, so 星 shows three. The first backspace removes the whole
// character and the second finds nothing to remove, hence a single empty "change " entry. At the
// line break the field drops "more", reports done and then return.
TEST_F(TextFieldsTest, APasswordIsMaskedAndReturnClosesBeforeItIsReported) {
    auto* field = addField();
    field->setPasswordMode(true);
    player.tap("Hint");
    player.type("星");
    EXPECT_TRUE(player.sees("***"));
    player.backspace(2);
    textInput().insert("ok\nmore");
    EXPECT_EQ(calls, (Texts{"change 星", "change ", "change ok", "done ok", "return"}));
    EXPECT_EQ(textInput().client(), nullptr);
}

// A full-screen keyboard hands over the finished text, so the insert replaces "old" instead of
// being appended to it. The closing line break is not stored, not even by the multiline field.
TEST_F(TextFieldsTest, AFullScreenKeyboardReplacesTheText) {
    textInput().setFullScreen(true);
    for (CursorTextField* field : std::vector<CursorTextField*>{addField(), addField<MultilineTextField>()}) {
        field->setString("old");
        field->openIME();
        textInput().insert("new\n");
        EXPECT_EQ(field->getString(), "new");
    }
    textInput().setFullScreen(false);
}

TEST_F(TextFieldsTest, FocusFollowsTapsButNeverToAHiddenOrCoveredField) {
    auto *first = addField(), *second = addField({400, 100});
    for (auto* field : {first, second, first}) {
        player.tap(field);
        player.type("x");
    }
    EXPECT_EQ(first->getString() + "," + second->getString(), "xx,x");
    player.tapAt({700, 500});
    EXPECT_EQ(calls.back(), "done xx");

    auto* page = add<Node>();
    page->addChild(second);
    page->setVisible(false);
    player.tapAt({450, 120});
    EXPECT_EQ(textInput().client(), nullptr);

    add<PopupLayer>();
    addField({400, 400})->setTouchPriority(kBoxPriority - 1);
    player.tap(first);
    EXPECT_EQ(textInput().client(), nullptr);
}

TEST_F(TextFieldsTest, AReadOnlyFieldLetsTapsThroughButKeepsAnOpenKeyboard) {
    struct Field : CursorTextField {
        using CursorTextField::cursor;
        using CursorTextField::CursorTextField;
    };
    auto* below = addField();
    auto* above = addField<Field>();
    above->setReadOnly(true);
    player.tap(above);
    EXPECT_TRUE(below->isIMEOn()) << "the field under the same place takes it";
    EXPECT_FALSE(above->isIMEOn());

    above->setReadOnly(false);
    player.tap(above);
    ASSERT_TRUE(above->isIMEOn());
    pass(0.2f);
    EXPECT_TRUE(above->cursor().isVisible());
    // Turning read-only on while the keyboard is open hides the cursor but leaves the keyboard
    // with the field. Turning it off shows the cursor again without a new tap.
    above->setReadOnly(true);
    EXPECT_TRUE(above->isReadOnly());
    EXPECT_FALSE(above->cursor().isVisible()) << "no blinking while read-only";
    player.type("ok");
    EXPECT_EQ(above->getString(), "ok") << "what reaches an open keyboard is still taken";
    above->setReadOnly(false);
    EXPECT_TRUE(above->cursor().isVisible());
}

TEST_F(TextFieldsTest, ATouchSizeIsCentredWhereItIsWiderAndKeepsTheFieldsSideWhereNegative) {
    // The field covers x 100 to 300 and y 100 to 160. A touch side longer than the field's is
    // centred on it, a shorter one starts at the field's origin, and -1 keeps the field's own. So
    // 300 by 20 covers x 50 to 350 and y 100 to 120: (60, 110) hits and (200, 150) misses.
    const struct {
        Size size;
        Point inside, outside;
    } cases[] = {
        {{300, 20}, {60, 110}, {200, 150}}, {{-1, 100}, {290, 150}, {310, 150}}, {{100, -1}, {190, 155}, {210, 130}}};
    for (const auto& each : cases) {
        auto* field = addField();
        field->setCustomTouchSize(each.size);
        player.tapAt(each.outside);
        EXPECT_FALSE(field->isIMEOn()) << each.size.width << " by " << each.size.height;
        player.tapAt(each.inside);
        EXPECT_TRUE(field->isIMEOn()) << each.size.width << " by " << each.size.height;
        field->closeIME();
        field->removeFromParent();
    }

    auto* field = addField();
    field->setFontName("Bank Gothic Light BT.ttf");
    field->setFontSize(30);
    field->setOpacity(128);
    EXPECT_EQ(field->currentTextField()->fontName(), "Bank Gothic Light BT.ttf");
    EXPECT_EQ(field->currentTextField()->fontSize(), 30);
    EXPECT_EQ(field->currentTextField()->opacity(), 128);
}

TEST_F(TextFieldsTest, TheSceneMakesRoomForASoftKeyboardAndAlwaysComesBack) {
    auto* field = addField();
    player.tap(field);
    // The lift is the keyboard's height less the field's y of 100: 300 gives 200, and 50 gives 0
    // because it does not reach the field. Height 600 would give 500 but stops at 309.6. The last
    // height leaves the stage raised, so that removing the field has something to undo.
    for (const auto& [height, lift] : {std::pair{300, 200.0}, {600, 309.6}, {0, 0.0}, {50, 0.0}, {300, 200.0}}) {
        announceKeyboard(height);
        EXPECT_NEAR(stage().position().y, lift, 0.01) << height;
    }
    field->removeFromParent();
    pass(0.2f);
    EXPECT_EQ(stage().position(), Point());
    EXPECT_EQ(textInput().client(), nullptr);
}

TEST_F(TextFieldsTest, AMaskDarkensTheRootLayerWhileASoftKeyboardIsUp) {
    auto* root = add<Layer>();
    setRootLayer(root);
    player.tap(addField());
    announceKeyboard(300);
    // The single child is the mask, made when the keyboard first comes up. Later it is hidden and
    // shown again rather than added anew, so the count is still 1 at the end.
    ASSERT_EQ(root->children().size(), 1u);
    const Weak<Node> mask = root->children().front().get();
    EXPECT_TRUE(mask->isVisible());
    announceKeyboard(0);
    EXPECT_FALSE(mask->isVisible());
    announceKeyboard(300);
    EXPECT_TRUE(mask->isVisible());
    EXPECT_EQ(root->children().size(), 1u);
    setRootLayer(nullptr);
}

TEST_F(TextFieldsTest, EscapeIsTheFieldsOnceEvenWithoutASoftKeyboard) {
    struct Root : Layer {
        int backs = 0;
        void onBackKey() override { backs += !CursorTextField::usesBackKey(); }
    };
    // One layer takes keys from before the field opened, the other from after. In whatever order
    // they are called, usesBackKey() must be true for both on the press that closes the field. The
    // next press finds no open field and both layers count it, giving 2.
    auto *early = add<Root>(), *late = add<Root>();
    early->setKeysEnabled(true);
    auto* field = addField();
    player.tap(field);
    announceKeyboard(0);
    late->setKeysEnabled(true);
    player.pressBack();
    EXPECT_FALSE(field->isIMEOn());
    EXPECT_EQ(early->backs + late->backs, 0);
    player.pressBack();
    EXPECT_EQ(early->backs + late->backs, 2);
}

TEST_F(TextFieldsTest, LinesAreCutAtTheFieldsWidthWhetherTypedOrSet) {
    const std::string text = "three cruisers were seen near the outer belt, so send whatever you can spare";
    auto* field = addField<MultilineTextField>();
    const Ref<Label> ruler = make<Label>("", field->getFontName(), field->getFontSize());
    const auto width = [&](const std::string& line) {
        ruler->setText(line);
        return ruler->contentSize().width;
    };
    const float room = field->contentSize().width - 3 - 4;  // the text's offset and the cursor's width
    field->openIME();
    for (const bool typed : {true, false}) {
        typed ? player.type(text) : field->setString(text);
        ASSERT_GT(field->lines().size(), 2u);
        std::string shown;
        for (const auto& line : field->lines()) {
            shown += line;
            EXPECT_FALSE(line.empty());
            EXPECT_LT(width(line), room) << line;
        }
        EXPECT_EQ(shown, text);
    }
    field->setString("星河星河星河星河星河星河星河星河星河星河星河星河星河星河");
    std::string shown;
    for (const auto& line : field->lines()) {
        EXPECT_EQ(line.size() % 3, 0u) << "a character was split";
        shown += line;
    }
    EXPECT_GT(field->lines().size(), 1u);
    EXPECT_EQ(shown, "星河星河星河星河星河星河星河星河星河星河星河星河星河星河");
}

TEST_F(TextFieldsTest, LinesStayInStepWithTheText) {
    auto* field = addField<MultilineTextField>();
    player.tap("Hint");
    player.type("ab\n星");
    EXPECT_EQ(field->lines(), (Texts{"ab", "星"}));
    player.backspace(2);
    EXPECT_EQ(field->lines(), Texts{"ab"});
    EXPECT_EQ(field->getString(), "ab");

    for (int i = 0; i < 12; ++i) textInput().insert("wide 星河 ");
    EXPECT_GT(field->lines().size(), 4u);
    const float end = field->lineList()->getRealPoint();
    // The list stands at its end after typing. Rows are 25 high and the view is 60, so 5 lines
    // would give 125 - 60 = 65.
    EXPECT_EQ(end, 25 * field->lines().size() - 60);
    player.drag({150, 150}, {150, 110}, 10, Player::Lift::AtRest);
    EXPECT_LT(field->lineList()->getRealPoint(), end);
    // The bound of 200 ends the loop even if a delete removes nothing. The text has 98 characters:
    // "ab" and 12 times 8.
    for (int left = 200; left > 0 && !field->getString().empty(); --left) {
        textInput().deleteBackward();
        std::string shown;
        for (const auto& line : field->lines()) shown += line;
        ASSERT_EQ(shown, field->getString());
    }
    EXPECT_EQ(field->lines(), Texts{""});

    // A width of 5 is less than the 7 taken by offset and cursor, yet a line still takes one
    // character, without which splitting could not advance.
    field->setDimensions({5, 60});
    field->setString("星河");
    EXPECT_EQ(field->lines(), (Texts{"星", "河"}));
}

}  // namespace
