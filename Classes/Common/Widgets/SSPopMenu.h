#pragma once

#include <map>

#include "Common/Widgets/TapCallback.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

class SScale9Button;
class SScale9ButtonList;

/// A titled column of items, hidden until show(). A tap on an item, or anywhere outside, closes it.
class SSPopMenu : public engine::Layer {
public:
    /// The title's line comes on top of that height. Give it 54 for each item, and 36 more.
    explicit SSPopMenu(int width = 0, int height = 0);
    static SSPopMenu* create(int width, int height) { return engine::create<SSPopMenu>(width, height); }

    engine::Size getDimemsion() const { return contentSize(); }
    void setTitle(std::string_view title);
    void setTitleColor(engine::Color color);
    void setMenuScrollable(bool scrollable);

    /// An item that has this tag already keeps its place, and without a text its label.
    SScale9Button* addMenuItem(int tag, std::optional<std::string_view> text, TapCallback callback = {});
    void changeText(int tag, std::string_view text);
    /// The others close up.
    void removeItem(int tag);
    SScale9Button* getItemByTag(int tag) const;
    int count() const;
    void setMenuItemEnabled(int tag, bool enabled);
    /// Whether the item is there and visible, grey or not.
    bool isMenuItemEnabled(int tag) const;

    /// Gets the item as its sender and the tag as its `number`. An item that loses its callback does nothing.
    void setMenuItemCallback(int tag, TapCallback callback);
    /// Gets every tapped item as its sender, in place of the items' own callbacks.
    void setMenuCallBack(TapCallback callback) { menuCallback_ = std::move(callback); }

    void show();
    /// `place` is for the lower-left corner.
    void show(engine::Point place);
    /// Only while all above it are visible too.
    bool isVisible() const override { return Layer::isVisible() && areAncestorsVisible(); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

private:
    void onMenuItemClicked(engine::Node* item, const TapData& data);

    engine::Ref<engine::Node> container_;
    engine::Ref<engine::Label> title_;
    engine::Ref<SScale9ButtonList> list_;
    std::map<int, TapCallback> itemCallbacks_;
    TapCallback menuCallback_;
};
