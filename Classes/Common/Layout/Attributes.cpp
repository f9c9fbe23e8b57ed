#include "Common/Layout/Attributes.h"

#include <tinyxml.h>

#include "Common/Diagnostics.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "engine/core/Parse.h"

namespace {

template <class Reading>
auto readAs(std::optional<std::string_view> text, Reading reading) -> std::optional<decltype(reading(*text))> {
    if (!text) return std::nullopt;
    return reading(*text);
}

int cutTowardsZero(double number) { return static_cast<int>(std::clamp<double>(number, INT32_MIN, INT32_MAX)); }

}  // namespace

Attributes::Attributes(const TiXmlElement& element, std::string_view layoutName)
    : place_(engine::concat(layoutName, ':', element.Row(), " <", element.Value(), '>')) {
    for (const TiXmlAttribute* each = element.FirstAttribute(); each; each = each->Next()) {
        values_.emplace_back(each->Name(), each->Value());
    }
}

std::optional<std::string_view> Attributes::text(std::string_view name) const {
    for (const auto& [key, value] : values_) {
        if (key == name) return value;
    }
    return std::nullopt;
}

std::optional<int> Attributes::integer(std::string_view name) const { return readAs(text(name), engine::parseInt); }

std::optional<float> Attributes::real(std::string_view name) const { return readAs(text(name), engine::parseFloat); }

std::optional<int> Attributes::truncated(std::string_view name) const {
    return readAs(text(name), [](std::string_view value) { return cutTowardsZero(engine::parseDouble(value)); });
}

std::optional<bool> Attributes::flag(std::string_view name) const {
    return readAs(text(name), [](std::string_view value) { return value == "true"; });
}

std::optional<uint8_t> Attributes::opacity(std::string_view name) const {
    return readAs(text(name), [](std::string_view value) {
        return static_cast<uint8_t>(cutTowardsZero(engine::parseDouble(value) * 255));
    });
}

std::optional<engine::Color> Attributes::color(std::string_view name) const {
    return readAs(text(name), QylUtils::GetTextColor);
}

std::optional<engine::Point> Attributes::point(std::string_view name) const {
    return readAs(text(name), engine::parsePoint);
}

std::optional<engine::Size> Attributes::size(std::string_view name) const {
    return readAs(text(name), engine::parseSize);
}

std::optional<engine::Rect> Attributes::rect(std::string_view name) const {
    return readAs(text(name), engine::parseRect);
}

std::optional<engine::Size> Attributes::integerPair(std::string_view first, std::string_view second) const {
    if (!has(first) || !has(second)) return std::nullopt;
    return engine::Size(*integer(first), *integer(second));
}

std::optional<engine::Size> Attributes::realPair(std::string_view first, std::string_view second) const {
    if (!has(first) || !has(second)) return std::nullopt;
    return engine::Size(*real(first), *real(second));
}

std::optional<std::string> Attributes::localized(std::string_view name) const {
    return readAs(text(name), [](std::string_view key) { return LocalizedString(key, key); });
}

std::optional<std::string> Attributes::font(std::string_view name) const {
    return readAs(text(name), [](std::string_view family) {
        std::string file(family);
        QylUtils::NormalFontName(file);
        return file;
    });
}

void Attributes::report(std::string_view problem) const { reportMissing(AssetKind::Layout, place_, problem); }
