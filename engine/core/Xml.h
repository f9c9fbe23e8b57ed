#pragma once

#include <tinyxml.h>

#include <string_view>

namespace engine {

/// What becomes of the blanks in an element's text: kept as written, or trimmed with each run made one space.
enum class WhiteSpace { Keep, Condense };

inline constexpr int kMaxXmlDepth = 100;

/// Parses untrusted UTF-8 into `document`; bytes that are not UTF-8 become U+FFFD. False when the text
/// is damaged or nested too deeply, and the document then holds what came before the fault.
///
/// Safe on any thread, as long as all XML comes through here: TinyXML's white-space switch is
/// process-wide, so nobody else may set it or call TinyXML's parser.
bool parseXml(std::string_view text, TiXmlDocument& document, WhiteSpace whiteSpace = WhiteSpace::Keep);

}  // namespace engine
