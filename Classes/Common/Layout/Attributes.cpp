/*
 * Reads the attributes of a layout element from a private copy and keeps track of which ones were
 * asked for. The typed readings go through text(), which sets the `read` mark, and mostly through
 * readAs(), which passes absence on. reportUnread() goes by those marks, so it belongs after all
 * the reading. Copies of an Attributes share the marks.
 */
#include "Common/Layout/Attributes.h"

#include <tinyxml.h>

#include "Common/Diagnostics.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "engine/core/Parse.h"

namespace {

// The reading runs only when there is a text, so the functions passed in need not deal with
// absence.
template <class Reading>
auto readAs(std::optional<std::string_view> text, Reading reading) -> std::optional<decltype(reading(*text))> {
    if (!text) return std::nullopt;
    return reading(*text);
}

// The clamp comes first because casting a double outside the int range is undefined. "-2.7" gives
// -2, and 1e12 gives INT32_MAX.
int cutTowardsZero(double number) { return static_cast<int>(std::clamp<double>(number, INT32_MIN, INT32_MAX)); }

/// Takes the first of some names that are separated by blanks.
std::string_view takeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(' '));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return name;
}

}  // namespace

struct Attributes::Value {
    std::string name, text;
    // Mutable, because the data is shared as const while reading still has to set the mark.
    mutable bool read = false;
};

struct Attributes::Data {
    std::string elementName, layoutName;
    int line;
    std::vector<Value> values{};
};

// Names and values are copied, so the attributes can outlive the XML document.
Attributes::Attributes(const TiXmlElement& element, std::string_view layoutName) {
    Data data{element.Value(), std::string(layoutName), element.Row()};
    for (const TiXmlAttribute* each = element.FirstAttribute(); each; each = each->Next()) {
        data.values.push_back({each->Name(), each->Value()});
    }
    data_ = std::make_shared<const Data>(std::move(data));
}

std::string_view Attributes::elementName() const { return data_ ? data_->elementName : std::string_view(); }

// Does not set the mark, so it can test for a name without counting it as read.
const Attributes::Value* Attributes::find(std::string_view name) const {
    if (!data_) return nullptr;
    for (const Value& value : data_->values) {
        if (value.name.size() == name.size() && value.name == name) return &value;
    }
    return nullptr;
}

// The view points into the shared data and holds as long as some copy of these Attributes does.
std::optional<std::string_view> Attributes::text(std::string_view name) const {
    const Value* value = find(name);
    if (!value) return std::nullopt;
    value->read = true;
    return value->text;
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
        // The fraction is cut and not rounded: "0.5" makes 127.5 and gives 127.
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

std::optional<engine::HAlign> Attributes::hAlign(std::string_view name) const {
    return readAs(text(name), LayoutManager::GetTextHAlign);
}

std::optional<engine::VAlign> Attributes::vAlign(std::string_view name) const {
    return readAs(text(name), LayoutManager::GetTextVAlign);
}

// Does without readAs(), because GetBlendFunc() has an empty result of its own, which is reported
// here.
std::optional<engine::BlendFunc> Attributes::blend(std::string_view name) const {
    const auto value = text(name);
    if (!value) return std::nullopt;
    const auto blendFunc = LayoutManager::GetBlendFunc(*value);
    if (!blendFunc) report(engine::concat('"', name, "\" is not of the form {source,destination}"));
    return blendFunc;
}

std::optional<engine::Size> Attributes::integerPair(std::string_view first, std::string_view second) const {
    // find() is used so that half a pair stays unmarked and reportUnread() can name it.
    if (!find(first) || !find(second)) return std::nullopt;
    return engine::Size(*integer(first), *integer(second));
}

std::optional<engine::Size> Attributes::realPair(std::string_view first, std::string_view second) const {
    if (!find(first) || !find(second)) return std::nullopt;
    return engine::Size(*real(first), *real(second));
}

std::optional<std::string> Attributes::localized(std::string_view name) const {
    return readAs(text(name), [](std::string_view key) { return LocalizedString(key, key); });
}

std::optional<std::string> Attributes::localizedLines(std::string_view name) const {
    auto lines = localized(name);
    if (lines) LayoutManager::FilterBR(*lines);
    return lines;
}

std::optional<std::string> Attributes::font(std::string_view name) const {
    return readAs(text(name), [](std::string_view family) {
        // NormalFontName() changes the string in place, so it gets a copy.
        std::string file(family);
        QylUtils::NormalFontName(file);
        return file;
    });
}

void Attributes::report(std::string_view problem) const {
    // Gives a place such as "home:12 <Button>", or an empty one for attributes made without an
    // element.
    const auto place = data_ ? engine::concat(data_->layoutName, ':', data_->line, " <", data_->elementName, '>') : "";
    reportMissing(AssetKind::Layout, place, problem);
}

// Stops at the first absent name, so an element gets one report at most. has() goes through
// text(), so the names that are found count as read from here on.
bool Attributes::require(std::string_view names) const {
    while (!names.empty()) {
        const std::string_view name = takeName(names);
        if (has(name)) continue;
        report(engine::concat("needs \"", name, '"'));
        return false;
    }
    return true;
}

// The texts are dropped; calling text() for its mark is the whole point.
void Attributes::readLater(std::string_view names) const {
    while (!names.empty()) text(takeName(names));
}

void Attributes::reportUnread() const {
    if (!data_) return;
    for (const Value& value : data_->values) {
        if (!value.read) report(engine::concat("nothing reads \"", value.name, '"'));
    }
}
