#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/text/TextLayout.h"

class TiXmlElement;

/// The attributes of one layout element, in the forms that layouts use. Each reading is empty when
/// the attribute is absent; one that is there but malformed reads as zero. The loader reports those
/// that nothing has read by the time the element is built. Copies are cheap, and share that record.
///
///     if (const auto scale = attributes.real("DownScale")) button->setDownScale(*scale);
class Attributes {
public:
    Attributes() = default;
    Attributes(const TiXmlElement& element, std::string_view layoutName);

    std::string_view elementName() const;

    bool has(std::string_view name) const { return text(name).has_value(); }

    std::optional<std::string_view> text(std::string_view name) const;
    std::optional<int> integer(std::string_view name) const;
    std::optional<float> real(std::string_view name) const;
    /// A real number cut towards zero.
    std::optional<int> truncated(std::string_view name) const;
    /// True only for "true".
    std::optional<bool> flag(std::string_view name) const;
    /// A fraction from 0 to 1 as an opacity.
    std::optional<uint8_t> opacity(std::string_view name) const;
    std::optional<engine::Color> color(std::string_view name) const;
    std::optional<engine::Point> point(std::string_view name) const;
    std::optional<engine::Size> size(std::string_view name) const;
    std::optional<engine::Rect> rect(std::string_view name) const;
    std::optional<engine::HAlign> hAlign(std::string_view name) const;
    std::optional<engine::VAlign> vAlign(std::string_view name) const;
    /// "{GL_SRC_ALPHA,GL_ONE}". Any other form is reported, and counts as absent.
    std::optional<engine::BlendFunc> blend(std::string_view name) const;
    /// Two attributes that count only together, as whole numbers or as real ones.
    std::optional<engine::Size> integerPair(std::string_view first, std::string_view second) const;
    std::optional<engine::Size> realPair(std::string_view first, std::string_view second) const;

    /// The text of that key of the strings file, or else the value as it is written.
    std::optional<std::string> localized(std::string_view name) const;
    /// Likewise, with each backslash and "n" made a line break.
    std::optional<std::string> localizedLines(std::string_view name) const;
    /// The file of the font that is named.
    std::optional<std::string> font(std::string_view name) const;

    /// Logs what is wrong with the element, with its layout's name and its line.
    void report(std::string_view problem) const;
    /// Whether all these names, separated by blanks, are there. The first that is not is reported.
    bool require(std::string_view names) const;
    /// Counts these names, separated by blanks, as read: for a node that keeps a copy and reads them later.
    void readLater(std::string_view names) const;
    void reportUnread() const;

private:
    struct Value;
    struct Data;

    const Value* find(std::string_view name) const;

    std::shared_ptr<const Data> data_;
};
