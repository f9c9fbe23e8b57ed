/*
 * Turns property list XML into a tree of Values and reads that tree forgivingly. valueOf() builds
 * the tree recursively, and one malformed node makes the whole parse fail. The accessors never
 * fail: a wrong kind or an absent key leads to a shared empty object, so lookups can be chained
 * without checks in between.
 */
#include "engine/core/Value.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Xml.h"

namespace engine {
namespace {

// The empty object comes from service() and is never destroyed, so the reference stays valid even
// where no value exists.
template <class T>
const T& orEmpty(const T* value) {
    return value ? *value : service<T>();
}

std::string textOf(const TiXmlElement& element) { return element.GetText() ? element.GetText() : ""; }

// Recursion is bounded because parseXml() refuses text nested deeper than kMaxXmlDepth.
std::optional<Value> valueOf(const TiXmlElement* element) {
    if (!element) return std::nullopt;
    const std::string_view kind = element->Value();
    // The tag itself carries the boolean; stored as "1" or "0", it works for toInt() as well as
    // toBool().
    if (kind == "true" || kind == "false") return Value(std::string(kind == "true" ? "1" : "0"));
    if (kind == "array") {
        Value::Array items;
        for (auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
            auto item = valueOf(child);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return Value(std::move(items));
    }
    if (kind == "dict") {
        Value::Dictionary entries;
        // Children come as key and value in turn, so each step moves on by two. The value is known
        // to exist by then, since valueOf() gives nothing for a null element and the body returns.
        for (auto* key = element->FirstChildElement(); key; key = key->NextSiblingElement()->NextSiblingElement()) {
            auto entry = valueOf(key->NextSiblingElement());
            if (key->Value() != std::string_view("key") || !entry) return std::nullopt;
            // When a key occurs twice, the later entry wins.
            entries.insert_or_assign(textOf(*key), std::move(*entry));
        }
        return Value(std::move(entries));
    }
    // A key in the place of a value means that the pairs are out of step.
    if (kind == "key") return std::nullopt;
    // Any other tag is accepted and kept as its text, whatever its name.
    return Value(textOf(*element));
}

}  // namespace

const Value& Value::operator[](std::string_view key) const {
    // On a node that is not a dictionary, entries() is empty, so the search just finds nothing.
    const auto found = entries().find(key);
    return orEmpty(found == entries().end() ? nullptr : &found->second);
}

const Value::Array& Value::items() const { return orEmpty(std::get_if<Array>(&content_)); }

const Value::Dictionary& Value::entries() const { return orEmpty(std::get_if<Dictionary>(&content_)); }

const std::string& Value::text() const { return orEmpty(std::get_if<std::string>(&content_)); }

int Value::toInt() const { return parseInt(text()); }

float Value::toFloat() const { return parseFloat(text()); }

// The comparison is by text, not by number: "0.0" is true.
bool Value::toBool() const { return !text().empty() && text() != "0" && text() != "false"; }

std::optional<Value> parsePropertyList(std::string_view xml) {
    TiXmlDocument document;
    if (!parseXml(xml, document)) return std::nullopt;
    const TiXmlElement* root = document.FirstChildElement("plist");
    if (!root) return std::nullopt;
    // An empty plist has no first child and so counts as damaged, not as a null value.
    return valueOf(root->FirstChildElement());
}

Value readPropertyList(std::string_view name) {
    const auto xml = files().read(name);
    auto root = xml ? parsePropertyList(*xml) : std::nullopt;
    if (root) return std::move(*root);
    log::error("The property list ", name, xml ? " is damaged" : " is missing");
    return {};
}

}  // namespace engine
