#pragma once

#include <optional>
#include <string>
#include <vector>

struct cJSON;

/// Borrows a value of a parsed answer. Whatever is absent or of another type reads as nothing, at any depth.
class JsonView {
public:
    JsonView(const cJSON* node) : node_(node) {}

    bool exists() const { return node_; }
    bool isArray() const;

    /// A member of an object.
    JsonView operator[](const char* key) const;
    /// Those of an object or an array, in order.
    std::vector<JsonView> members() const;

    std::optional<std::string> text() const;
    std::optional<double> number() const;
    /// Copies the text, if this is one.
    bool read(std::string& into) const;

private:
    const cJSON* node_;
};
