#pragma once

#include "Common/Layout/Attributes.h"
#include "Common/Layout/LayoutHost.h"
#include "Common/Widgets/TouchPriority.h"

/// A panel or page whose content is a layout file. It costs nothing until it is first drawn, which
/// loads the layout; the frame after that shows it. Whoever changes its data marks it dirty, and
/// the next frame calls updateData().
class SFileNode : public engine::Node, public LayoutHost {
public:
    /// `name` is a file below "xml/UI/Dialog/". Its controls are built one below `priority`.
    explicit SFileNode(std::string_view name = {}, int priority = kDialogPriority);

    int getPriority() const { return priority_; }

    /// Loads the layout, hidden. An override calls this first and then looks its controls up.
    virtual bool initLayout();

    virtual void setDataDirty(bool dirty) { dirty_ = dirty; }
    virtual void setOnEnterSetDirty(bool sets) { dirtyOnEnter_ = sets; }
    /// Fills the controls. It never runs without a layout.
    virtual void updateData() {}

    /// Where to start and stop observing. Either may run twice in a row, and onHide() even before the layout has
    /// loaded.
    virtual void onShow() {}
    virtual void onHide() {}
    bool isParentVisible() const { return areAncestorsVisible(); }

    /// The attributes of the element that made this node. One that is absent reads as empty.
    void setAttribute(const Attributes& attributes) { attributes_ = attributes; }
    std::string Attribute(std::string_view name) const { return std::string(attributes_.text(name).value_or("")); }

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    void visit() override;

protected:
    const Attributes& attributes() const { return attributes_; }

private:
    void refresh();

    Attributes attributes_;
    int priority_;
    bool loaded_ = false;
    bool dirty_ = true;
    bool dirtyOnEnter_ = true;
};
