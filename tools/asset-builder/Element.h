#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace assets {

using Path = std::filesystem::path;

/// A line of a source file. Line 0 stands for the whole file.
struct Place {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// A fault in a source. It fails the build.
struct Error : std::runtime_error {
    using runtime_error::runtime_error;
    Error(const Place& place, const std::string& message) : runtime_error(place.text() + ": error: " + message) {}
};

/// An XML element that remembers where it was written. One without a name is a run of text.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string text;  ///< of a run of text only
    Place place;

    bool isText() const { return name.empty(); }

    /// The attribute's value, or null.
    const std::string* find(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view otherwise = "") const;
    /// These throw an Error if the attribute is missing without a default, or is no number.
    const std::string& require(std::string_view attribute) const;
    double number(std::string_view attribute) const;
    double number(std::string_view attribute, double otherwise) const;

    void set(std::string_view attribute, std::string value);
    void remove(std::string_view attribute);

    /// The runs of text directly inside, joined.
    std::string innerText() const;
    [[noreturn]] void fail(const std::string& message) const { throw Error(place, message); }
};

/// The root element of a document, without its comments and without the blank runs between elements.
Element parseXml(std::string_view xml, const std::string& file);
/// The element as indented XML, with no declaration.
std::string toXml(const Element& element);
/// The element as a whole file. A t: attribute that is still there is an error.
std::string toDocument(const Element& root);
std::string escapeXml(std::string_view text);

}  // namespace assets
