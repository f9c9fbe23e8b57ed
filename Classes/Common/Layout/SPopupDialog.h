#pragma once

#include "Common/Layout/SFileNode.h"

/// A dialog's frame that flies together each time it is shown; its other children wait for that.
/// The frame is as large as the node's content size and centred on its origin. Its close button
/// closes the HUD's current dialog, so it does not suit a box.
class SPopupDialog : public SFileNode {
public:
    explicit SPopupDialog(int priority = kDialogPriority) : SFileNode("Common/SPopupDialog.xml", priority) {}
    /// With its layout loaded.
    static SPopupDialog* create(int priority);

    bool initLayout() override;
    void onShow() override;
    void onHide() override { onShowActionEnd(); }

    /// Gives the children their visibility back.
    virtual void onShowActionEnd();
    virtual void onDialogClose();

private:
    struct Rule;
    struct Piece {
        const Rule* rule;
        engine::Ref<engine::Node> node;
        engine::Point rest;  ///< where it belongs, even while it flies
    };

    void fitPieces();
    /// Puts the piece where its opening starts, and gives that opening.
    engine::Ref<engine::Action> buildAction(const Piece& piece);
    void hideChildren();

    std::vector<Piece> pieces_;
    engine::Size span_;                                                      ///< between the corners at rest
    std::vector<std::pair<engine::Weak<engine::Node>, bool>> visibilities_;  ///< empty unless the children are hidden
};
