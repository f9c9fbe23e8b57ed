#pragma once

#include <string>
#include <string_view>

namespace engine {
class Label;
}

/// A player's or a server's words, ready to stand in the text or in a quoted attribute of a
/// RichTextLabel or a SimpleHtmlParser: they show as written and never become mark-up.
std::string escapeMarkup(std::string_view text);

/// What the labels that break or shorten a text share.
namespace markup {

/// No more bytes are measured at once, or an endless word would take quadratic time.
inline constexpr size_t kLongestRun = 256;

/// The whole characters among the first `bytes` bytes.
std::string_view head(std::string_view text, size_t bytes);

/// Shows as much of head(text, bytes) as is no wider than `room`, and gives its length. On a fresh
/// line that is at least one character, so that wrapping always gets on.
size_t showFitting(engine::Label& label, std::string_view text, size_t bytes, float room, bool freshLine);

/// The value of a "size" attribute, within what can be drawn.
float fontSize(std::string_view value);

}  // namespace markup
