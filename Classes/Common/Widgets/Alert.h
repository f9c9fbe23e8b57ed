#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

/// The toast: a strip that slides in at the bottom with a short message, and exists only until it has left again.
class Alert : public engine::Layer {
public:
    static Alert* getInstance();
    static void releaseInstance();

    bool init() override;

    /// Replaces what is on show, and starts over.
    virtual void show(std::string_view text);
    void hide();

    /// The message that was shown last, even if it has left.
    static const std::string& text();

private:
    engine::Ref<engine::Node> banner_;
    engine::Ref<engine::Label> label_;
};

/// Shows the text of a key of the strings file.
void toast(std::string_view key);
