#pragma once

#include "Common/Layout/SFileNode.h"

/// What the frames of full dialogs share: a close button, and a back button that shows while there
/// is a dialog to go back to. A frame takes its settings from its attributes, and does without any
/// control that its layout lacks.
class DialogFrame : public SFileNode {
public:
    void checkButtonState();
    virtual void onDialogClose();
    virtual void onDialogReturn();

    void onEnter() override;

protected:
    using SFileNode::SFileNode;

    /// Loads and shows the layout, and wires the buttons at these paths.
    bool initFrame(std::string_view backPath, std::string_view closePath);
    void setText(std::string_view path, std::string_view text);
    /// Gives the label that attribute's text, and tells whether there is one.
    bool showTitle(std::string_view path, std::string_view attribute);
    void showControl(std::string_view path, bool visible);
    /// Gives the sprite the picture of "FrameName", if there is one.
    void showBackground(std::string_view path);

    bool returnAlwaysVisible_ = false;

private:
    engine::Ref<engine::Node> backButton_;
};

/// The usual frame, which a layout places with the element "SDialogBack".
class SDialogBack : public DialogFrame {
public:
    static constexpr std::string_view kDefaultLayout = "Common/SDialogBack.xml";

    explicit SDialogBack(std::string_view name = kDefaultLayout, int priority = kDialogPriority)
        : DialogFrame(name, priority) {}
    static SDialogBack* createFromElement(int priority, const Attributes& attributes);

    bool initLayout() override;

    void setMiddleText(std::string_view text);
    void setMiddleTextFontSize(int size);
    void setMiddleTextFontColor(engine::Color color);
    void setTitleVisible(bool visible);
    void setReturnBtnAlwaysVisible(bool always);
};

/// A frame of 960 by 640 that covers the rest of the window with four strips.
class SDialogBaseBack : public DialogFrame {
public:
    explicit SDialogBaseBack(int priority = kDialogPriority) : DialogFrame("Common/SDialogBaseBack.xml", priority) {}

    bool initLayout() override;

private:
    void coverMargins();
};

/// A frame with a title at the left and one in the middle, over a picture that a mask darkens.
class SDialogBaseTitle : public DialogFrame {
public:
    explicit SDialogBaseTitle(int priority = kDialogPriority) : DialogFrame("Common/SDialogBaseTitle.xml", priority) {}

    bool initLayout() override;

    void setMiddleText(std::string_view text) { setText("5", text); }
};
