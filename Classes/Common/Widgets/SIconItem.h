#pragma once

#include "Common/Layout/SFileNode.h"

namespace engine {
class Sprite;
}

/// An item, a hull or a resource in a frame, with its level or stars. The picture loads in the background.
class ItemIcon : public SFileNode {
public:
    static constexpr int kNothing = -1;
    /// Any other number counts as a resource.
    enum Kind { kItem = 0, kHull = 1, kResource = 2 };

    ItemIcon();

    /// `marked` shows the sign of a bound item.
    void setInfo(int id, int kind, bool marked);

    bool initLayout() override;
    void updateData() override;

protected:
    /// What tells the two sizes apart.
    struct Style;

    ItemIcon(const Style& style, int priority);

private:
    /// Shows the item's level, stars and count, and gives the name of its frame.
    std::string showItemDetails();
    std::string pictureName() const;
    void loadImageCallback();

    const Style& style_;
    engine::Ref<engine::Sprite> frame_, picture_;
    engine::Ref<engine::Node> mark_, starGroup_;
    engine::Ref<engine::Label> level_, count_, stars_;
    std::string picturePath_;
    int id_ = kNothing;
    Kind kind_ = kItem;
    bool marked_ = false;
};

/// 95 by 88.
class SIconItem : public ItemIcon {
public:
    explicit SIconItem(int priority = kDialogPriority);
};

/// 160 by 152, and with the count of a stack.
class SIconItemMiddle : public ItemIcon {
public:
    explicit SIconItemMiddle(int priority = kDialogPriority);
};
