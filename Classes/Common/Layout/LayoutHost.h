#pragma once

#include <map>
#include <typeinfo>

#include "Common/Format.h"
#include "Common/Widgets/TapCallback.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// The part of a dialog, panel or cell that is its layout: loading it, finding its controls by their
/// ID paths, wiring taps and filling labels from their own text.
///
///     title_ = control<engine::Label>("2/2");
///     onTap("1/2/1", &BuildUpgradeComplete::onUIClose);
class LayoutHost {
public:
    /// The file's name below "xml/UI/Dialog/".
    const std::string& layoutName() const { return layoutName_; }
    /// Null until the layout has loaded.
    engine::Node* layoutRoot() const { return root_; }

    /// The control at a path such as "2/8/1" below `start`, or below the root. Null, quietly, when there is none.
    engine::Node* FindControl(std::string_view path, const engine::Node* start = nullptr) const;
    template <class T>
    T* optionalControl(std::string_view path, const engine::Node* start = nullptr) const {
        return dynamic_cast<T*>(FindControl(path, start));
    }

    /// A control that the layout must have. Never null: a wrong path or type is reported, and gives a
    /// stand-in that is on no screen. Keep it in a Ref.
    template <class T = engine::Node>
    T* control(std::string_view path, const engine::Node* start = nullptr) const {
        if (T* found = optionalControl<T>(path, start)) return found;
        reportControl(path, typeid(T));
        if constexpr (requires(T * result) { result = T::standIn(); }) {
            return T::standIn();
        } else {
            return engine::create<T>();
        }
    }

    /// Has the button at `path` call a member function of this screen, or a closure.
    template <class T, class... Arguments>
    void onTap(std::string_view path, void (T::*method)(Arguments...)) {
        T* screen = dynamic_cast<T*>(&owner_);
        screen ? onTap(path, TapCallback(screen, method)) : reportForeignHandler(path);
    }
    void onTap(std::string_view path, std::invocable auto closure) { onTap(path, TapCallback(&owner_, closure)); }
    void onTap(std::string_view path, TapCallback callback);

    /// Remembers the label's present text as its format.
    void CacheLabelFormat(engine::Label* label);
    /// Fills the label from its format. False when it has none.
    template <class... Arguments>
    bool UpdateLabelFormat(engine::Label* label, Arguments... arguments) {
        const auto found = labelFormats_.find(label);
        if (found != labelFormats_.end()) showFormatted(*label, formatText(found->second, std::move(arguments)...));
        return found != labelFormats_.end();
    }
    /// A label whose text in the layout is its format.
    engine::Label* formatLabel(std::string_view path);

protected:
    LayoutHost(engine::Node& owner, std::string_view name);
    ~LayoutHost();

    void setLayoutName(std::string_view name) { layoutName_ = name; }
    /// Builds the layout's tree and makes it the root; attaching it is the caller's. Null when it cannot be loaded.
    engine::Node* loadLayout(int priority);

private:
    void reportControl(std::string_view path, const std::type_info& type) const;
    void reportForeignHandler(std::string_view path) const;
    static void showFormatted(engine::Label& label, std::string text);

    engine::Node& owner_;
    std::string layoutName_;
    engine::Ref<engine::Node> root_;
    std::map<const engine::Label*, std::string> labelFormats_;
};
