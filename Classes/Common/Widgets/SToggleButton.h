#pragma once

#include "Common/Widgets/SButton.h"
#include "Common/Widgets/ToggleStates.h"

/// A sprite button that steps to the next of its numbered pictures on each tap, without a sound.
/// Its callback gets no number.
class SToggleButton : public SButton {
public:
    /// Null when not even the first picture exists.
    static SToggleButton* createWithFrameNamePrefix(std::string_view prefix);
    static SToggleButton* createWithFrameNamePrefixAndDownFrameNamePrefix(std::string_view prefix,
                                                                          std::string_view downPrefix);
    bool initWithFrameNamePrefix(std::string_view prefix);
    bool initWithFrameNamePrefixAndDownFrameNamePrefix(std::string_view prefix, std::string_view downPrefix);

    int getToggleIndex() const override { return states_.index; }
    void setToggleIndex(int index) override;

    std::string getLabel() const;
    void setLabel(std::string_view text);
    void setLabelFontSize(int size);
    /// The label's place as a fraction of the touch area.
    void setLabelAnchor(engine::Point fraction);

    void buttonClick() override;

protected:
    void showGray() override;

private:
    ToggleStates states_;
    std::string downPrefix_;
    engine::Ref<engine::Label> label_;
};
