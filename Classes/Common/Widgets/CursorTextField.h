#pragma once

#include "Common/Widgets/TapCallback.h"
#include "engine/scene/Layer.h"
#include "engine/text/TextField.h"

class SMessage;

/// A text node that offers each input to its delegate whole, line breaks included.
class STextFieldTTF : public engine::TextField {
public:
    using TextField::TextField;

    void insertText(std::string_view typed) override;
};

/// A line of text that the player types, with a blinking cursor. A tap gives it the keyboard, which
/// one field has at a time, and the scene slides up while a soft keyboard would cover it. Its text is
/// always whole UTF-8 characters.
class CursorTextField : public engine::Layer,
                        public engine::Tintable,
                        private engine::TextFieldDelegate,
                        private engine::TextInputClient {
public:
    enum EInputMask { INPUT_MASK_ANY = 0, INPUT_MASK_DIGITS = 1, INPUT_MASK_LETTERS = 2, INPUT_MASK_SYMBOLS = 4 };

    static constexpr std::string_view kDefaultFont = "MagistralC.ttf";
    static constexpr float kDefaultFontSize = 20;

    explicit CursorTextField(engine::Size size = {}, std::string_view placeholder = "",
                             std::string_view fontName = kDefaultFont, float fontSize = kDefaultFontSize);
    ~CursorTextField() override;
    static CursorTextField* textFieldWithPlaceHolder(int width, int height, std::string_view placeholder,
                                                     std::string_view fontName, float fontSize);

    /// Whether the back key that is being handed round is a field's, which closes its keyboard with it.
    /// The answer is the same for listeners before and after the field.
    static bool usesBackKey();

    // The text. Setting it calls nobody.

    const std::string& getString() const { return text_; }
    const std::string& getContentText() const { return text_; }
    void setString(std::string_view text);
    void clear() { setString(""); }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolder(std::string_view placeholder);

    /// In bytes; 0 or less is no limit.
    int getMaxCharCount() const { return maxBytes_; }
    void setMaxCharCount(int bytes) { maxBytes_ = bytes; }
    /// An input is refused whole unless all of it is of that class. Nothing is of two classes.
    EInputMask getAcceptTextMask() const { return mask_; }
    void setAcceptTextMask(EInputMask mask) { mask_ = mask; }
    bool isPasswordMode() const { return password_; }
    void setPasswordMode(bool password);
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    bool isReturnAsCloseIME() const { return returnCloses_; }
    void setReturnAsCloseIME(bool closes) { returnCloses_ = closes; }

    // The look.

    float getFontSize() const { return textNode_->fontSize(); }
    void setFontSize(float size);
    const std::string& getFontName() const { return textNode_->fontName(); }
    void setFontName(std::string_view name);
    engine::HAlign getHorizontalAlignment() const { return textNode_->hAlign(); }
    void setHorizontalAlignment(engine::HAlign alignment) { textNode_->setHAlign(alignment); }
    engine::VAlign getVerticalAlignment() const { return textNode_->vAlign(); }
    void setVerticalAlignment(engine::VAlign alignment) { textNode_->setVAlign(alignment); }
    void setColor(engine::Color color) override;
    void setOpacity(uint8_t opacity) override;
    engine::Size getDimensions() const { return contentSize(); }
    void setDimensions(engine::Size size);

    /// Centred along a side where it is larger than the field. In both, a negative side is the field's.
    void setCustomTouchSize(engine::Size size);
    void setCustomTouchRect(const engine::Rect& area);

    /// Gets the whole `text` after each insertion and deletion.
    void setTextChangeFunc(TapCallback callback) { textChanged_ = std::move(callback); }
    /// Gets the whole `text` when the keyboard closes.
    void setEditCompleteFunc(TapCallback callback) { editComplete_ = std::move(callback); }
    void setReturnPressedFunc(TapCallback callback) { returnPressed_ = std::move(callback); }

    void openIME();
    void closeIME();
    bool isIMEOn() const { return open_; }
    /// The node that takes the keyboard's input.
    STextFieldTTF* currentTextField() const { return textNode_; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onBackKey() override;

protected:
    static constexpr float kTextOffset = 3, kCursorWidth = 4;

    /// The text has been replaced, or has just grown by `added`. The caller calls refresh() next.
    virtual void applyNewText() {}
    virtual void applyInsertText(std::string_view /*added*/) {}
    /// Answers a delete, as a rule by taking the last character off the text.
    virtual void applyDeleteBackward() { dropLastCharacter(text_); }
    /// Brings what is shown in line with the text, the look and the keyboard.
    virtual void refresh();
    /// The font or the size has changed.
    virtual void restyle() { refresh(); }

    static void dropLastCharacter(std::string& text);
    bool showsPlaceholder() const { return text_.empty() && !open_; }
    engine::Node& cursor() const { return *cursor_; }

    void drawTree() override;

private:
    bool onTextFieldInsert(engine::TextField& node, std::string_view typed) override;
    bool onTextFieldDelete(engine::TextField& node, std::string_view character) override;
    void onKeyboardShown(const engine::KeyboardNotice& notice) override;
    void onKeyboardHidden(const engine::KeyboardNotice&) override;
    void onRespSoftKeyboardStateChanged(const SMessage& message);

    bool shouldFilter(std::string_view input) const;
    /// As much of `input` as fits after `used` bytes, in whole characters.
    std::string fitting(std::string_view input, size_t used) const;
    bool isInTextField(engine::Point world) const;
    void updateBlink();
    void lowerScene();

    engine::Ref<STextFieldTTF> textNode_;
    engine::Ref<engine::Node> cursor_;
    std::string text_, placeholder_;
    int maxBytes_ = 0;
    EInputMask mask_ = INPUT_MASK_ANY;
    std::optional<engine::Rect> touchArea_;
    engine::Point sceneAtTouch_;
    TapCallback textChanged_, editComplete_, returnPressed_;
    bool password_ = false;
    bool readOnly_ = false;
    bool returnCloses_ = true;
    bool clips_ = false;
    bool open_ = false;
    bool sawSoftKeyboard_ = false;  ///< since it was opened; never on a desktop
};

/// Closes the keyboard of whichever field has it.
void TextInput_CloseIME();
inline void TextInput_CloseCurrentIME(CursorTextField* field) {
    if (field) field->closeIME();
}
