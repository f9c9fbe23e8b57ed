#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Label.h"

/// What one frame shows in writing. It knows no test framework, so any program that plays the game can use it.
class Sight {
public:
    struct Text {
        engine::Ref<engine::Label> label;
        std::string text;
        engine::Rect whole;  ///< around its glyphs, in the world
        engine::Rect shown;  ///< the part of that which is neither clipped away nor outside the window
        bool masked;         ///< a list or the like limits where it is drawn
    };

    /// Draws a frame, in which no time passes, and reads it.
    Sight();

    /// From the bottom to the top. A text and its shadows or outlines count once.
    const std::vector<Text>& texts() const { return texts_; }

    /// The place of the topmost label with just that text, or of a run of labels that spell it.
    std::optional<engine::Point> find(std::string_view text) const;
    /// Whether these words stand anywhere, in one label or running on over several. "Lv. 2" is not in "Lv. 20".
    bool shows(std::string_view words) const { return search(words, false) != nullptr; }

    /// A line for each text that is cut off by its box or the window, collides with another, or is
    /// a string key or an unfilled format.
    std::vector<std::string> flaws() const;
    /// All texts in quotes, for a message.
    std::string describe() const;

private:
    const Text* search(std::string_view words, bool wholeLabels) const;

    std::vector<Text> texts_;
};

/// The nodes of the running scene that are not hidden, from the bottom to the top.
std::vector<engine::Node*> visibleNodes();

template <class T>
std::vector<T*> visibleNodesOf() {
    std::vector<T*> found;
    for (engine::Node* node : visibleNodes()) {
        if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}
