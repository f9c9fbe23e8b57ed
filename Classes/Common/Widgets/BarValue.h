#pragma once

#include <algorithm>

/// The value out of a maximum that a bar shows. Setting either redraws nothing: call the bar's UpdateBar().
class BarValue {
public:
    int getMaxValue() const { return maxValue_; }
    void setMaxValue(int maxValue) { maxValue_ = maxValue; }
    int getValue() const { return value_; }
    virtual void setValue(int value) { value_ = value; }

protected:
    ~BarValue() = default;

    /// From 0 to 100. A bar without a positive maximum is empty.
    float percentOf(int value) const {
        return maxValue_ > 0 ? static_cast<float>(std::clamp(value, 0, maxValue_) * 100.0 / maxValue_) : 0;
    }

private:
    int maxValue_ = 100, value_ = 0;
};
