#pragma once

#include "Common/Widgets/TapCallback.h"
#include "engine/scene/Node.h"

/// Makes a button list keep one of its toggle buttons selected. A linked node can follow the
/// selection by showing its child with the same tag.
template <class List, class Toggle>
class RadioList : public List {
public:
    using RadioButton = Toggle;
    static constexpr int kNone = -1;

    explicit RadioList(int width = 0, int height = 0) : List(width, height) {}

    void addRadioButton(Toggle* button) { this->addButton(selectIfDefault(button)); }
    void addRadioButton(Toggle* button, engine::Point place) { this->addButton(selectIfDefault(button), place); }

    /// While nothing is selected, a button that is added with this tag becomes the selection.
    void setDefaultSelectedID(int tag) { defaultId_ = tag; }
    int getDefaultSelectedID() const { return defaultId_; }
    int getSelectedID() const { return selected_ ? selected_->tag() : kNone; }
    Toggle* getSelectedButton() const { return selected_; }
    /// With `tap`, the list's callback hears of it. The linked node does not follow.
    virtual void setSelectedID(int tag, bool tap = false) {
        select(toggleByTag(tag));
        if (tap) List::buttonTapped(selected_, {});
    }

    /// Links the list's parent.
    void setLinkNode(bool linked) { linksParent_ = linked; }
    /// Links the nearest ancestor's child with that tag.
    void setLinkGroupID(int tag) { linkGroupId_ = tag; }

    void buttonTapped(engine::Node* button, const TapData& data) override {
        const engine::Ref<engine::Node> self = this, tapped = button;
        const bool changes = !button || button != selected_;
        if (changes) showLinkedPage(button);
        select(dynamic_cast<Toggle*>(button));
        if (changes || reportsRetap_) List::buttonTapped(button, data);
    }

    bool removeButton(typename List::ListButton* button, engine::Cleanup cleanup = engine::Cleanup::Yes) override {
        if (selected_ == button) selected_ = nullptr;
        return List::removeButton(button, cleanup);
    }
    void removeAllButton(engine::Cleanup cleanup = engine::Cleanup::Yes) override {
        selected_ = nullptr;
        List::removeAllButton(cleanup);
    }

protected:
    Toggle* toggleByTag(int tag) const { return tag == kNone ? nullptr : this->template GetButtonByTag<Toggle>(tag); }
    void setReportsRetap(bool reports) { reportsRetap_ = reports; }

private:
    Toggle* selectIfDefault(Toggle* button) {
        if (button && !selected_ && button->tag() == defaultId_) select(button);
        return button;
    }

    void select(Toggle* button) {
        if (selected_ && selected_ != button) selected_->setToggleIndex(0);
        selected_ = button;
        if (button) button->setToggleIndex(1);
    }

    engine::Node* linkedNode() const {
        if (linksParent_) return this->parent();
        for (engine::Node* above = this->parent(); above && linkGroupId_ != kNone; above = above->parent()) {
            if (engine::Node* group = above->childByTag(linkGroupId_)) return group;
        }
        return nullptr;
    }

    void showLinkedPage(const engine::Node* button) const {
        const engine::Node* group = linkedNode();
        const auto show = [group](const engine::Node* tab, bool shown) {
            if (engine::Node* page = group && tab ? group->childByTag(tab->tag()) : nullptr) page->setVisible(shown);
        };
        show(selected_, false);
        show(button, true);
    }

    engine::Weak<Toggle> selected_;
    int defaultId_ = kNone, linkGroupId_ = kNone;
    bool linksParent_ = false, reportsRetap_ = false;
};
