#pragma once

#include "Common/Widgets/SButton.h"

/// A sprite button with a small text in its upper right corner.
class SSuperscriptButton : public SButton {
public:
    static SSuperscriptButton* createWithFrameNameAndDownFrameName(std::string_view upName, std::string_view downName);

    void setSuperscript(std::string_view text);

private:
    engine::Ref<engine::Label> badge_;
};
