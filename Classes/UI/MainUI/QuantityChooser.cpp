/*
 * Two controls show one count, and the slider is the one that holds it. Steps, drags and finished
 * edits go through refresh(), which writes the slider's value into the field and then runs the
 * changed callback. Typing goes the other way, from field to slider. bind() has to come first,
 * since the other methods use the controls it looks up.
 */
#include "UI/MainUI/QuantityChooser.h"

#include "Common/Layout/LayoutHost.h"
#include "Common/Widgets/ArcSlider.h"
#include "Common/Widgets/CursorTextField.h"
#include "Ctrl/Arithmetic.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

void QuantityChooser::bind(LayoutHost& host, const Paths& paths, Typing typing, TapCallback changed) {
    typing_ = typing;
    changed_ = std::move(changed);
    slider_ = host.control<ArcSlider>(paths.slider);
    slider_->setDragSliderCallback({this, &QuantityChooser::refresh});
    field_ = host.control<CursorTextField>(paths.field);
    if (typing != Typing::Anything) field_->setAcceptTextMask(CursorTextField::INPUT_MASK_DIGITS);
    field_->setTextChangeFunc({this, &QuantityChooser::onNumEditChanged});
    field_->setEditCompleteFunc({this, &QuantityChooser::refresh});

    const auto step = [this](int64_t by) {
        // The 64-bit step widens the sum, so a step up from the largest int does not overflow
        // before it is narrowed.
        return TapCallback(this, [=, this] { setValue(saturated(value() + by)); });
    };
    host.onTap(paths.minus, step(-1));
    host.onTap(paths.plus, step(1));
}

void QuantityChooser::setRange(int minimum, int maximum) {
    slider_->setMinValue(minimum);
    slider_->setMaxValue(maximum);
    field_->setPlaceHolder(engine::concat(minimum));
    setValue(minimum);
}

int QuantityChooser::maximum() const { return slider_->getMaxValue(); }

void QuantityChooser::setValue(int value) {
    slider_->setValue(value);
    refresh();
}

int QuantityChooser::value() const { return slider_->getValue(); }

void QuantityChooser::closeKeyboard() { field_->closeIME(); }

void QuantityChooser::onNumEditChanged(engine::Node*, const TapData& typed) {
    // An emptied field stays so, or no first digit could be typed; the count waits for one.
    if (typed.text.empty() && (typing_ == Typing::Digits || typing_ == Typing::Positive)) return;
    const int number = engine::parseInt(typed.text);
    if (typing_ == Typing::Uncorrected) {
        if (number < slider_->getMinValue()) return;
    } else if (number < 0 || number > maximum()) {
        // With a range of 1 to 20, a typed 25 turns into 20 in both controls at once.
        return setValue(maximum());
    }
    if (number == 0 && typing_ == Typing::Positive) return setValue(0);
    // No refresh() here, as it would rewrite the text while the player is still typing.
    slider_->setValue(number);
    changed_(slider_, {});
}

void QuantityChooser::refresh() {
    field_->setString(engine::concat(value()));
    changed_(slider_, {});
}
