#pragma once

#include "engine/input/TextInput.h"
#include "engine/text/Label.h"

namespace engine {

class TextField;

/// Is asked before a text field acts. Answering true vetoes the act.
class TextFieldDelegate {
public:
    virtual bool onTextFieldAttach(TextField&) { return false; }
    virtual bool onTextFieldDetach(TextField&) { return false; }
    virtual bool onTextFieldInsert(TextField&, std::string_view /*text*/) { return false; }
    /// `character` is the bytes of the text's last character.
    virtual bool onTextFieldDelete(TextField&, std::string_view /*character*/) { return false; }

protected:
    ~TextFieldDelegate() = default;
};

/// A label that takes what is typed between attach() and detach(), and shows a grey placeholder while it is empty.
class TextField : public Label, public TextInputClient {
public:
    explicit TextField(std::string_view placeholder = "", std::string_view fontName = "",
                       float fontSize = kDefaultFontSize, Size box = {}, HAlign hAlign = HAlign::Left,
                       VAlign vAlign = VAlign::Top);

    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string_view placeholder);

    /// Characters, not bytes.
    size_t characterCount() const;

    /// Not owned: a delegate that goes first has to clear itself.
    TextFieldDelegate* delegate() const { return delegate_; }
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }

    bool canAttach() override { return !delegate_ || !delegate_->onTextFieldAttach(*this); }
    bool canDetach() override { return !delegate_ || !delegate_->onTextFieldDetach(*this); }
    /// Appends what precedes the first line break. The break, offered to the delegate on its own, detaches the field.
    void insertText(std::string_view typed) override;
    void deleteBackward() override;
    std::string_view contentText() const override { return text(); }

protected:
    std::string_view shownText() const override { return text().empty() ? placeholder_ : text(); }
    Rgba shownColor() const override;

private:
    bool vetoesInsert(std::string_view typed) { return delegate_ && delegate_->onTextFieldInsert(*this, typed); }

    std::string placeholder_;
    TextFieldDelegate* delegate_ = nullptr;
};

}  // namespace engine
