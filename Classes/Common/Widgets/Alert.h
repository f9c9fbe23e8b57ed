#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

/// The toast: a strip that slides in with a short message.
class Alert : public engine::Layer {
public:
    static Alert* getInstance();

    void show(std::string_view text);
    /// The message that was shown last.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// Shows the text of a key of the strings file.
void toast(std::string_view key);
