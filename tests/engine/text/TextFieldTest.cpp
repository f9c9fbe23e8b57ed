/*
 * Feeds characters, deletions and keyboard heights to the shared text input service and checks
 * what reaches the fields and their listeners. The fixture is itself the fields' delegate: each
 * hook answers with veto, where true refuses the act. Inserted and deleted text is also noted in
 * asked, and the service's requests for the keyboard land in keyboard, so a test can compare whole
 * sequences.
 */
#include "engine/text/TextField.h"

#include "tests/support/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextFieldTest : public StageTest, public TextFieldDelegate {
protected:
    TextFieldTest() {
        textInput().onKeyboardWanted = [this](bool wanted) { keyboard.push_back(wanted); };
    }
    // The callback captures this, so it has to go before the fixture does.
    ~TextFieldTest() override { textInput().onKeyboardWanted = nullptr; }

    bool onTextFieldAttach(TextField&) override { return veto; }
    bool onTextFieldDetach(TextField&) override { return veto; }
    bool onTextFieldInsert(TextField&, std::string_view text) override { return ask(concat('+', text)); }
    bool onTextFieldDelete(TextField&, std::string_view text) override { return ask(concat('-', text)); }
    bool ask(std::string question) {
        // The question is noted before the answer, so refused text is in the list too.
        asked.push_back(std::move(question));
        return veto;
    }

    bool veto = false;
    std::vector<std::string> asked;
    std::vector<bool> keyboard;
};

TEST_F(TextFieldTest, TypingAndDeletingGoByCharactersUntilReturn) {
    auto* field = add<TextField>();
    field->setDelegate(this);
    ASSERT_TRUE(field->attach());
    // The field is still empty, so this asks the delegate nothing: the first entry in asked is the
    // insertion below.
    textInput().deleteBackward();
    textInput().insert("a星际");
    // Three characters in seven bytes of UTF-8, 1 + 3 + 3.
    EXPECT_EQ(field->characterCount(), 3u);
    textInput().deleteBackward();
    // The text is split at the line break. "b" goes in, the break is asked about by itself, and as
    // nobody vetoes it the field gives up the input, so "lost" and "unheard" go nowhere.
    textInput().insert("b\nlost");
    textInput().insert("unheard");
    EXPECT_EQ(field->text(), "a星b");
    EXPECT_THAT(asked, ElementsAre("+a星际", "-际", "+b", "+\n"));
    EXPECT_THAT(keyboard, ElementsAre(true, false));
}

TEST_F(TextFieldTest, TheDelegateVetoesEachAct) {
    auto* field = add<TextField>();
    field->setText("kept");
    field->setDelegate(this);
    veto = true;
    EXPECT_FALSE(field->attach());
    veto = false;
    field->attach();
    veto = true;
    textInput().insert("x");
    textInput().deleteBackward();
    EXPECT_FALSE(field->detach());
    // This field has no delegate, but the first one refuses to let go of the input.
    EXPECT_FALSE(add<TextField>()->attach());
    EXPECT_EQ(textInput().contentText(), "kept");
}

TEST_F(TextFieldTest, TheKeyboardStaysUpBetweenFieldsAndGoesWithTheLast) {
    auto first = make<TextField>(), second = make<TextField>();
    first->attach();
    second->attach();
    EXPECT_FALSE(first->detach());
    textInput().insert("x");
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(second->text(), "x");
    // Dropping the field while it has the input sends the keyboard away, which is the one false
    // below. The change from first to second gave none.
    second = nullptr;
    textInput().insert("y");
    EXPECT_THAT(keyboard, ElementsAre(true, true, false));
}

TEST_F(TextFieldTest, ThePlaceholderShowsInGreyWhileTheTextIsEmpty) {
    auto* field = add<TextField>("I", "", 100);
    field->setPosition({100, 100});
    field->setColor(kRed);
    // The placeholder keeps its grey although the field's colour is red.
    EXPECT_THAT(look().at(100, 100), LooksLike({127, 127, 127}));
    field->setText("I");
    EXPECT_EQ(look().at(100, 100), kRed);
    field->setPlaceholder("");
    field->deleteBackward();
    EXPECT_EQ(field->contentSize(), Size());
}

TEST_F(TextFieldTest, ListenersHearOfEachChangeOfTheKeyboard) {
    struct Listener final : TextInputClient {
        void onKeyboardShown(const KeyboardNotice& notice) override { shown.push_back(notice.end); }
        void onKeyboardHidden(const KeyboardNotice& notice) override { hidden.push_back(notice.begin); }
        std::vector<Rect> shown, hidden;
    } listener;
    // A client that cannot take the input still hears of the keyboard.
    EXPECT_FALSE(listener.attach());
    // The repeated 300 and the -1 after 0 change nothing, so one showing and one hiding are
    // reported.
    for (const float height : {300, 300, 0, -1}) textInput().setKeyboardHeight(height);
    EXPECT_THAT(listener.shown, ElementsAre(Rect(0, 0, 960, 300)));
    EXPECT_EQ(listener.hidden, listener.shown);
}

}  // namespace
}  // namespace engine
