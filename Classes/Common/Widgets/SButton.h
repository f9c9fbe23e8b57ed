#pragma once

#include "Common/Widgets/Pressable.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
}

/// A picture that is tapped. It may have a second picture for while it is pressed or checked. Its
/// callback's number is the user data, or else whether it is checked.
class SButton : public engine::Sprite, public engine::TouchListener, public Pressable {
public:
    SButton();

    static SButton* create() { return engine::create<SButton>(); }
    static SButton* createWithFrameName(std::string_view name);
    static SButton* createWithFrameNameAndDownFrameName(std::string_view upName, std::string_view downName);
    virtual bool initWithFrameName(std::string_view name);
    virtual bool initWithFrameNameAndDownFrameName(std::string_view upName, std::string_view downName);

    engine::SpriteFrame* getUpFrame() const { return upFrame_; }
    engine::SpriteFrame* getDownFrame() const { return downFrame_; }
    void setUpFrame(engine::SpriteFrame* frame);
    void setDownFrame(engine::SpriteFrame* frame);
    bool setUpFrame(std::string_view name);
    bool setDownFrame(std::string_view name);

    /// Scales the button so that it is shown at that size.
    void setSize(engine::Size size);
    /// Neither the button nor its children are drawn while it is out of view.
    void setInView(bool inView) { inView_ = inView; }

    /// A checkable button flips its check on every release, wherever that is.
    bool isCheckabled() const { return checkable_; }
    void setCheckable(bool checkable) { checkable_ = checkable; }
    /// An exclusive one loses it to a touch that begins elsewhere.
    bool isExclusiveChecked() const { return exclusive_; }
    void setExclusiveChecked(bool exclusive) { exclusive_ = exclusive; }
    bool isChecked() const { return checked_; }
    virtual void setChcked(bool checked);

    /// Centred on the content, whose side stands in for a negative one. The zero size means the picture again.
    void setCustomTouchSize(engine::Size size);
    void setCustomTouchSize(engine::Size size, float x, float y) { touchArea_ = {{x, y}, size}; }
    engine::Rect frameRectForTouch() const override;

    bool isTouchEnabled() const override { return touchEnabled_; }
    void setTouchEnabled(bool enabled) override { touchEnabled_ = enabled; }
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override { endTouch(touch); }
    void onTouchCancelled(engine::Touch&) override { cancelPress(); }
    void buttonUp() override;
    void buttonClick() override;

    void onEnter() override;
    void onExit() override;
    void visit() override;

protected:
    /// A new child in the buttons' font.
    engine::Label* addLabel(std::string_view text = "");
    /// The size of the touch area, but with the picture's clear margins, so that labels sit in its middle.
    engine::Size labelArea() const;
    /// That fraction of a size, in whole points.
    static engine::Point placeIn(engine::Size size, engine::Point fraction);

    void updateRegistration() override;
    void showPress() override;
    void showGray() override;
    bool scalesWhenPressed() const override { return !checkable_; }
    engine::Point pressCenter() const override { return anchorInPoints(); }

private:
    bool hasCustomTouchArea() const { return touchArea_.size != engine::Size(); }

    engine::Ref<engine::SpriteFrame> upFrame_, downFrame_;
    engine::Rect touchArea_;
    bool touchEnabled_ = true;
    bool inView_ = true;
    bool checkable_ = false;
    bool exclusive_ = false;
    bool checked_ = false;
};
