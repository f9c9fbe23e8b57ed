#pragma once

#include "Common/Widgets/SScale9ToggleButton.h"
#include "Common/Widgets/SToggleButton.h"

/// A row of toggles of which one is on, each with an optional layer that shows while it is. Its
/// callback's number is the user data, or else the selection.
template <class Segment>
class SegmentedSwitch : public engine::Sprite, public engine::TouchListener, public Tappable {
public:
    int getCurSelect() const { return selection_; }
    /// An index outside the row turns every segment off and leaves the selection as it was.
    void setCurSelect(int index);
    const std::vector<engine::Ref<Segment>>& getToggleList() const { return segments_; }

    /// A segment's tag; -1 where there is no segment.
    int getTagTitleByIndex(int index) const { return has(index) ? segments_[index]->tag() : kNoTag; }
    void setTagTitleByIndex(int index, int tag);

    /// Hangs a layer below the row. Layers belong to the segments in the order in which they are added.
    void addObjByIndex(int index, engine::Layer* layer);
    /// Forgets the segments and the layers, which stay children.
    void removeObject();

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    using Titles = std::vector<std::string>;

    /// A null segment is left out. One without a title is called by `fallbackTitle` and its index.
    void addSegment(Segment* segment, int index, const Titles& titles, std::string_view fallbackTitle);

private:
    static constexpr int kNone = -1;

    bool has(int index) const { return index >= 0 && index < std::ssize(segments_); }
    engine::Layer* selectedLayer() const;

    std::vector<engine::Ref<Segment>> segments_;
    std::vector<engine::Ref<engine::Layer>> layers_;
    int selection_ = 0;
    int pressed_ = kNone;
};

/// A switch of sprite toggles.
class SSwitchButton : public SegmentedSwitch<SToggleButton> {
public:
    static SSwitchButton* createWithFrameNamePrefix(std::string_view prefix, int count, const Titles& titles = {});

    /// Scales the segments as well as the switch.
    void setScale(float scale) override;
};

/// A switch of nine-slice toggles.
class SScale9SwitchButton : public SegmentedSwitch<SScale9ToggleButton> {
public:
    /// The zero size leaves the segments at their picture's.
    static SScale9SwitchButton* createWithFrameNamePrefix(std::string_view prefix, int count, const Titles& titles,
                                                          const engine::Rect& inset, engine::Size segmentSize = {});
};
