/*
 * Gives a screen access to its layout: it loads the tree through the shared LayoutManager, looks
 * controls up below the root and fills labels from remembered formats. Formats are keyed by the
 * label's address. Until loadLayout has succeeded, a search without a start node finds nothing.
 */
#include "Common/Layout/LayoutHost.h"

#include <cxxabi.h>

#include "Common/Diagnostics.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/QylUtils.h"
#include "engine/text/Label.h"

namespace {

constexpr size_t kLongestLabelText = 1023;

}  // namespace

LayoutHost::LayoutHost(engine::Node& owner, std::string_view name) : owner_(owner), layoutName_(name) {}

LayoutHost::~LayoutHost() = default;

engine::Node* LayoutHost::loadLayout(int priority) {
    if (root_) labelFormats_.clear();  // a new label could get an old one's address
    // A failed load also replaces the root, leaving it null.
    return root_ =
               LayoutManager::shareLayoutManager().LoadFromFile(engine::concat(kLayoutFolder, layoutName_), priority);
}

engine::Node* LayoutHost::FindControl(std::string_view path, const engine::Node* start) const {
    return LayoutManager::GetChildByID(path, start ? start : root_.get());
}

void LayoutHost::reportControl(std::string_view path, const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw type name is then used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    reportMissing(AssetKind::Control, path,
                  engine::concat(layoutName_, " has no ", name ? name.get() : type.name(), " there"));
}

void LayoutHost::reportForeignHandler(std::string_view path) const {
    reportMissing(AssetKind::Control, path,
                  engine::concat("its handler belongs to another class than the owner of ", layoutName_));
}

void LayoutHost::onTap(std::string_view path, TapCallback callback) {
    auto* button = optionalControl<Tappable>(path);
    if (!button) return reportControl(path, typeid(Tappable));
    button->setTapFunc(std::move(callback));
}

void LayoutHost::CacheLabelFormat(engine::Label* label) {
    if (label) labelFormats_[label] = label->text();
}

engine::Label* LayoutHost::formatLabel(std::string_view path) {
    auto* label = control<engine::Label>(path);
    // Unlike CacheLabelFormat, emplace keeps an existing format, so asking again for a label
    // already filled does not make its filled text the format.
    labelFormats_.emplace(label, label->text());
    return label;
}

void LayoutHost::showFormatted(engine::Label& label, std::string text) {
    if (text.size() > kLongestLabelText) {
        // The cut counts bytes and may split a UTF-8 character, so NormalUtf8String runs before
        // the text is shown.
        text.resize(kLongestLabelText);
        QylUtils::NormalUtf8String(text);
    }
    label.setText(text);
}
