#pragma once

#include "Common/Widgets/SScale9Button.h"
#include "Common/Widgets/ToggleStates.h"

/// A nine-slice button that steps to the next of its numbered pictures on each tap. Its callback
/// gets no number.
class SScale9ToggleButton : public SScale9Button {
public:
    /// Null when not even the first picture exists. The pressed picture is one for all states.
    static SScale9ToggleButton* createWithFrameNamePrefix(std::string_view prefix,
                                                          std::optional<engine::Rect> inset = {});
    static SScale9ToggleButton* createWithFrameNamePrefixAndDownFrameName(std::string_view prefix,
                                                                          std::string_view downName,
                                                                          std::optional<engine::Rect> inset = {});
    bool initWithFrameNamePrefix(std::string_view prefix, std::optional<engine::Rect> inset = {});
    bool initWithFrameNamePrefixAndDownFrameName(std::string_view prefix, std::string_view downName,
                                                 std::optional<engine::Rect> inset = {});

    int getToggleIndex() const override { return states_.index; }
    /// A disabled toggle keeps its state.
    void setToggleIndex(int index) override;

    /// The label's colour in state 0, and in all others.
    void setLableColor(engine::Color off, engine::Color on);
    void setToggleButtonColor(engine::Color color) { setColor(color); }

    void buttonClick() override;

private:
    void showLabelColor();

    ToggleStates states_;
    engine::Color offColor_, onColor_;
};
