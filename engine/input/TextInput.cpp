/*
 * Keeps a list of the clients that exist and a pointer to the one that is attached, sends typed
 * text to that one and keyboard changes to the whole list. Both attach() and detach() ask for
 * consent first, then switch the client, and call the hooks last, so a hook already sees the new
 * state.
 */
#include "engine/input/TextInput.h"

#include <algorithm>

#include "engine/render/View.h"

namespace engine {
namespace {

/// Keeps a client that is a counted object alive through a call that may let go of it.
Ref<Object> hold(TextInputClient* client) { return dynamic_cast<Object*>(client); }

}  // namespace

TextInputClient::TextInputClient() { textInput().clients_.push_back(this); }

TextInputClient::~TextInputClient() {
    std::erase(textInput().clients_, this);
    // The derived part is gone by now, so there is no onDetached() call; only the pointer is
    // cleared and the platform told.
    if (isAttached()) textInput().setClient(nullptr);
}

bool TextInputClient::isAttached() const { return textInput().client() == this; }

bool TextInputClient::attach() {
    if (isAttached()) {
        textInput().setClient(this);  // the player may have put the keyboard away
        return true;
    }
    if (!canAttach()) return false;
    TextInputClient* previous = textInput().client();
    if (previous && !previous->canDetach()) return false;
    textInput().setClient(this);
    if (previous) previous->onDetached();
    onAttached();
    return true;
}

bool TextInputClient::detach() {
    if (!isAttached() || !canDetach()) return false;
    textInput().setClient(nullptr);
    onDetached();
    return true;
}

void TextInput::setClient(TextInputClient* client) {
    attached_ = client;
    if (onKeyboardWanted) onKeyboardWanted(client != nullptr);
}

void TextInput::insert(std::string_view text) {
    const auto held = hold(attached_);
    if (attached_ && !text.empty()) attached_->insertText(text);
}

void TextInput::deleteBackward() {
    const auto held = hold(attached_);
    if (attached_) attached_->deleteBackward();
}

std::string_view TextInput::contentText() const { return attached_ ? attached_->contentText() : ""; }

void TextInput::setKeyboardHeight(float height) {
    height = std::max(0.0f, height);
    if (height == keyboardHeight_) return;
    const auto area = [](float tall) { return tall > 0 ? Rect(0, 0, view().designSize().width, tall) : Rect(); };
    // Going from 0 to 300, begin is a default Rect and end is 300 tall at the foot of the design
    // area; going back, the two change places.
    const KeyboardNotice notice{area(keyboardHeight_), area(height)};
    // Stored before the clients are told, so that keyboardHeight() agrees with the notice they
    // get.
    keyboardHeight_ = height;
    for (TextInputClient* client : std::vector(clients_)) {
        if (std::ranges::find(clients_, client) == clients_.end()) continue;  // an earlier one destroyed it
        height > 0 ? client->onKeyboardShown(notice) : client->onKeyboardHidden(notice);
    }
}

}  // namespace engine
