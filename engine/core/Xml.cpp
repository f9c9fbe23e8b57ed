#include "engine/core/Xml.h"

#include <utf8.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

constexpr auto npos = std::string_view::npos;

/// TinyXML looks a few bytes past the end of a text that stops short.
constexpr size_t kPadding = 8;

size_t lengthThrough(std::string_view text, std::string_view end, size_t from) {
    const size_t found = text.find(end, from);
    return found == npos ? npos : found + end.size();
}

size_t startTagLength(std::string_view text) {
    size_t at = text.find_first_of("\"'>");
    while (at != npos && text[at] != '>')
        at = text.find_first_of("\"'>", lengthThrough(text, text.substr(at, 1), at + 1));
    return at == npos ? npos : at + 1;
}

bool startsName(unsigned char c) { return c >= 127 || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// After a malformed "&#", TinyXML jumps to the next semicolon, over any tags in between.
bool hasSoundReferences(std::string_view text) {
    for (size_t at = text.find("&#"); at != npos; at = text.find("&#", at + 2)) {
        const size_t end = text.find_first_not_of("x0123456789abcdefABCDEF", at + 2);
        if (end == npos || text[end] != ';') return false;
    }
    return true;
}

/// Splits the text as TinyXML will and copies it to `safe`, up to the first piece that could do harm.
bool copySafePart(std::string_view text, std::string& safe) {
    for (int depth = 0; !text.empty();) {
        size_t length = 0;
        bool hasReferences = false;
        if (text[0] != '<') {
            length = std::min(text.find('<'), text.size());
            hasReferences = true;
        } else if (text.starts_with("<!--")) {
            length = lengthThrough(text, "-->", 4);
        } else if (text.starts_with("<![CDATA[")) {
            length = lengthThrough(text, "]]>", 9);
        } else if (text.size() > 1 && startsName(text[1])) {
            length = startTagLength(text);
            hasReferences = true;
            if (length != npos && text[length - 2] != '/' && ++depth > kMaxXmlDepth) return false;
        } else {
            length = lengthThrough(text, ">", 1);
            if (text.starts_with("</") && depth > 0) --depth;
        }
        const std::string_view piece = text.substr(0, length);
        if (length == npos || piece.find('\0') != npos || (hasReferences && !hasSoundReferences(piece))) return false;
        // A declaration tells us nothing, and an odd one makes TinyXML abort.
        safe += piece.starts_with("<?") ? "<!---->" : piece;
        text.remove_prefix(length);
        if (text.empty()) return depth == 0;
    }
    return false;
}

}  // namespace

bool parseXml(std::string_view text, TiXmlDocument& document, WhiteSpace whiteSpace) {
    std::string valid, safe;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    const bool whole = copySafePart(valid, safe);
    safe.append(kPadding, '\0');

    static std::mutex switchMutex;
    const std::lock_guard lock(switchMutex);
    TiXmlBase::SetCondenseWhiteSpace(whiteSpace == WhiteSpace::Condense);
    document.Clear();
    document.Parse(safe.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return whole && !document.Error();
}

}  // namespace engine
