#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A node of a property list. Numbers and booleans are kept as their text and convert loosely;
/// asking for the wrong kind, or for a key that is absent, gives an empty result.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;

    Value() = default;
    explicit Value(std::string text) : content_(std::move(text)) {}
    explicit Value(Array items) : content_(std::move(items)) {}
    explicit Value(Dictionary entries) : content_(std::move(entries)) {}

    bool isNull() const { return content_.index() == 0; }
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    const Value& operator[](std::string_view key) const;

    const Array& items() const;
    const Dictionary& entries() const;
    const std::string& text() const;
    int toInt() const;
    float toFloat() const;
    /// False for "", "0" and "false".
    bool toBool() const;

private:
    std::variant<std::monostate, std::string, Array, Dictionary> content_;
};

/// The root of an XML property list, or nothing when the text is not one. Safe on any thread.
std::optional<Value> parsePropertyList(std::string_view xml);

/// The root of the named file; a null value and a log line when it is missing or damaged. Safe on any thread.
Value readPropertyList(std::string_view name);

}  // namespace engine
