#pragma once

#include "Common/Widgets/TapCallback.h"

class ArcSlider;
class CursorTextField;
class LayoutHost;

/// Keeps a layout's arc slider, number field and step buttons on one count, which never leaves its range.
class QuantityChooser : public engine::Object {
public:
    struct Paths {
        std::string slider, field, minus, plus;
    };

    /// What the field takes. Only Positive puts the minimum in place of a typed 0 at once. Digits and
    /// Positive leave the count as it was while the field is empty.
    /// Uncorrected leaves the digits alone until the typing ends, and ignores a number below the minimum.
    enum class Typing { Anything, Digits, Positive, Uncorrected };

    /// `changed` runs whenever the count may have changed, by the player's hand or by a call below.
    void bind(LayoutHost& host, const Paths& paths, Typing typing, TapCallback changed);

    /// Starts at the minimum, which a lower maximum is raised to.
    void setRange(int minimum, int maximum);
    int maximum() const;
    void setValue(int value);
    int value() const;

    void closeKeyboard();

private:
    void onNumEditChanged(engine::Node*, const TapData& typed);
    void refresh();

    engine::Ref<ArcSlider> slider_;
    engine::Ref<CursorTextField> field_;
    Typing typing_ = Typing::Digits;
    TapCallback changed_;
};
