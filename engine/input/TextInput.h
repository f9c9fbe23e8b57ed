#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// Where the soft keyboard was and where it goes, in design points.
struct KeyboardNotice {
    Rect begin, end;
};

/// Something that takes part in text entry. Every client that exists hears of the keyboard's
/// comings and goings; only the attached one gets what is typed. It detaches when it is destroyed.
class TextInputClient {
public:
    TextInputClient();
    TextInputClient(const TextInputClient&) = delete;

    /// False when this client, or the one attached before, refuses.
    bool attach();
    /// False when the client is not attached, or refuses.
    bool detach();
    bool isAttached() const;

    /// A client that only listens leaves these alone, and so is never attached.
    virtual bool canAttach() { return false; }
    virtual bool canDetach() { return true; }
    virtual void onAttached() {}
    virtual void onDetached() {}

    /// The return key arrives as "\n".
    virtual void insertText(std::string_view /*text*/) {}
    virtual void deleteBackward() {}
    /// What a full-screen keyboard starts out with.
    virtual std::string_view contentText() const { return {}; }

    virtual void onKeyboardShown(const KeyboardNotice&) {}
    virtual void onKeyboardHidden(const KeyboardNotice&) {}

protected:
    ~TextInputClient();
};

/// Stands between the platform's input method and the one client that is attached to it.
class TextInput {
public:
    TextInputClient* client() const { return attached_; }

    /// In design points; 0 while it is hidden.
    float keyboardHeight() const { return keyboardHeight_; }
    /// Whether the keyboard covers the screen with an editor of its own, and hands over whole texts.
    bool isFullScreen() const { return fullScreen_; }

    // The platform's side.

    /// Called with true whenever a client attaches, and with false when none is left.
    std::function<void(bool wanted)> onKeyboardWanted;

    void insert(std::string_view text);
    void deleteBackward();
    std::string_view contentText() const;
    /// Tells every client of a change: a height above 0 as shown, any other as hidden.
    void setKeyboardHeight(float height);
    void setFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }

private:
    friend class TextInputClient;

    void setClient(TextInputClient* client);

    std::vector<TextInputClient*> clients_;
    TextInputClient* attached_ = nullptr;
    float keyboardHeight_ = 0;
    bool fullScreen_ = false;
};

inline TextInput& textInput() { return service<TextInput>(); }

}  // namespace engine
