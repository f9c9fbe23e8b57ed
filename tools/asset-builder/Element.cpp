#include "Element.h"

#include <expat.h>

#include <algorithm>
#include <memory>

#include "Text.h"

namespace assets {

// The pointer leads into the attribute list, so set() or remove() may leave it dangling.
const std::string* Element::find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes)
        if (key == attribute) return &value;
    return nullptr;
}

std::string Element::get(std::string_view attribute, std::string_view otherwise) const {
    const auto* value = find(attribute);
    return value ? *value : std::string(otherwise);
}

const std::string& Element::require(std::string_view attribute) const {
    if (const auto* value = find(attribute)) return *value;
    fail("<" + name + "> needs the attribute " + inQuotes(attribute));
}

double Element::number(std::string_view attribute) const {
    const auto& value = require(attribute);
    if (const auto parsed = toNumber(value)) return *parsed;
    fail(inQuotes(attribute) + " of <" + name + "> must be a number, not " + inQuotes(value));
}

double Element::number(std::string_view attribute, double otherwise) const {
    // The default stands in for a missing attribute only. One that is there but is no number still
    // throws.
    return find(attribute) ? number(attribute) : otherwise;
}

// A known attribute keeps its position and a new one goes last, so the written order stays steady.
void Element::set(std::string_view attribute, std::string value) {
    for (auto& [key, old] : attributes)
        if (key == attribute) return old.swap(value);
    attributes.emplace_back(attribute, std::move(value));
}

void Element::remove(std::string_view attribute) {
    std::erase_if(attributes, [&](const auto& pair) { return pair.first == attribute; });
}

std::string Element::innerText() const {
    std::string joined;
    for (const auto& child : children) joined += child.text;
    return joined;
}

namespace {

/// Grows a tree from the parser's events.
struct TreeReader {
    static constexpr size_t kMaxDepth = 200;

    XML_Parser parser;
    const std::string& file;
    // The first entry is a nameless element that is not popped, so even the root has a parent to
    // move into. The last entry is the innermost open element.
    std::vector<Element> open{1};  ///< the document first

    Place place() const { return {file, static_cast<int>(XML_GetCurrentLineNumber(parser))}; }

    static void onStart(void* self, const char* name, const char** attributes) {
        auto& reader = *static_cast<TreeReader*>(self);
        auto& element = reader.open.emplace_back();
        element.name = name;
        element.place = reader.place();
        // Expat passes names and values in turn, with a null pointer at the end.
        for (; *attributes; attributes += 2) element.attributes.emplace_back(attributes[0], attributes[1]);
        // The document counts too, so 199 nested elements pass and the 200th stops the parser,
        // which makes XML_Parse() fail. The limit also bounds the functions that later walk the
        // tree by recursion.
        if (reader.open.size() > kMaxDepth) XML_StopParser(reader.parser, false);
    }

    static void onEnd(void* self, const char*) {
        auto& open = static_cast<TreeReader*>(self)->open;
        // The element is moved out before the pop, after which the back of the stack is its
        // parent.
        auto element = std::move(open.back());
        open.pop_back();
        // Blank runs can be judged only now, as a run may still grow until the element ends. This
        // also drops the empty runs that onComment() leaves.
        std::erase_if(element.children,
                      [](const Element& child) { return child.isText() && trim(child.text).empty(); });
        open.back().children.push_back(std::move(element));
    }

    static void onText(void* self, const char* text, int length) {
        auto& reader = *static_cast<TreeReader*>(self);
        auto& siblings = reader.open.back().children;
        // Expat may deliver one run of text in several calls, for instance around a line break or
        // an entity, so a piece joins the run before it.
        if (siblings.empty() || !siblings.back().isText()) siblings.emplace_back();
        // An empty run is either new or left by a comment. Both take the line of their first
        // piece, and later pieces do not move it.
        if (siblings.back().text.empty()) siblings.back().place = reader.place();
        siblings.back().text.append(text, length);
    }

    /// A comment ends a run of text, so that the next run knows its own line.
    static void onComment(void* self, const char*) {
        auto& reader = *static_cast<TreeReader*>(self);
        // Outside the root nothing is added. A comment above the root would otherwise become the
        // document's first child, which parseXml() returns as the root.
        if (reader.open.size() > 1) reader.open.back().children.emplace_back();
    }
};

void appendEscaped(std::string& out, std::string_view text, bool keepLines = false) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\n':
                // An XML reader turns a plain line break in an attribute into a blank, so it is
                // written as a character reference there. Runs of text keep it as it is.
                out += keepLines ? "\n" : "&#10;";
                break;
            default:
                out += c;
        }
    }
}

/// Without a depth nothing is indented, as blanks would change the text around the element.
void append(std::string& out, const Element& element, std::optional<int> depth) {
    if (element.isText()) return appendEscaped(out, element.text, true);
    out.append(depth.value_or(0), ' ').append("<").append(element.name);
    for (const auto& [key, value] : element.attributes) {
        out.append(" ").append(key).append("=\"");
        appendEscaped(out, value);
        out += '"';
    }
    if (element.children.empty()) {
        out += "/>";
    } else {
        // One run of text among the children turns indenting off for everything below this
        // element, since the missing depth is handed down. Otherwise each level is indented by one
        // blank more than its parent.
        const bool indent = depth && std::ranges::none_of(element.children, &Element::isText);
        out += indent ? ">\n" : ">";
        for (const auto& child : element.children)
            append(out, child, indent ? std::optional(*depth + 1) : std::nullopt);
        out.append(indent ? *depth : 0, ' ').append("</").append(element.name).append(">");
    }
    if (depth) out += '\n';
}

void refuseDirectives(const Element& element) {
    for (const auto& [name, value] : element.attributes)
        if (name.starts_with("t:")) element.fail(inQuotes(name) + " means nothing here");
    for (const auto& child : element.children) refuseDirectives(child);
}

}  // namespace

Element parseXml(std::string_view xml, const std::string& file) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              XML_ParserFree);
    TreeReader reader{parser.get(), file};
    // The callbacks get this pointer back as self, so the reader must stay in place until
    // XML_Parse() returns.
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(parser.get(), TreeReader::onStart, TreeReader::onEnd);
    XML_SetCharacterDataHandler(parser.get(), TreeReader::onText);
    XML_SetCommentHandler(parser.get(), TreeReader::onComment);
    if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), true) != XML_STATUS_OK)
        throw Error(reader.place(), std::string("malformed XML: ") + XML_ErrorString(XML_GetErrorCode(parser.get())));
    // A document without a root has already failed as malformed, so there is a first child here.
    return std::move(reader.open.front().children.front());
}

std::string toXml(const Element& element) {
    std::string out;
    append(out, element, 0);
    return out;
}

std::string toDocument(const Element& root) {
    // The whole tree is checked before any text is made, and the error names the line of the
    // element at fault.
    refuseDirectives(root);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + toXml(root);
}

std::string escapeXml(std::string_view text) {
    std::string out;
    appendEscaped(out, text);
    return out;
}

}  // namespace assets
