#pragma once

#include "Common/Sound.h"
#include "Common/Widgets/TapCallback.h"

namespace engine {
class Touch;
}

/// What the sprite buttons and the nine-slice buttons share: the way from a touch to a press and a
/// click. Lists and switches drive either kind through it.
class Pressable : public Tappable {
public:
    engine::Node& node() const { return node_; }

    // Touches. There is no tracking: a touch taps if it begins and ends inside.

    virtual bool onTouchBegan(engine::Touch& touch) = 0;
    virtual void onTouchEnded(engine::Touch& touch) = 0;
    virtual void onTouchCancelled(engine::Touch& touch) = 0;

    virtual bool isTouchEnabled() const = 0;
    virtual void setTouchEnabled(bool enabled) = 0;
    int getPriority() const { return priority_; }
    virtual void setPriority(int priority);
    /// Switched off by a list that hands its buttons their touches itself.
    void setRegistToTouch(bool registers);

    /// The touch area, in the button's own space.
    virtual engine::Rect frameRectForTouch() const = 0;
    bool touchInFrameRect(const engine::Touch& touch) const;
    bool isParentVisible() const;
    /// Whether touches are on, and the button and all above it are visible.
    bool isTouchable() const;
    /// Widens an area about its middle where the button is too small on screen for a finger.
    engine::Rect scaleRectForTouch(engine::Rect area) const;

    // The steps of a tap.

    virtual void buttonDown();
    virtual void buttonUp() { cancelPress(); }
    virtual void buttonClick() = 0;
    /// Takes back the pressed look and does nothing else.
    void cancelPress();
    bool isPressed() const { return pressed_; }

    // State.

    /// A disabled button is grey and calls nobody, but still swallows its touches.
    virtual void Enabled(bool enabled);
    bool getEnabled() const { return enabled_; }
    /// Changes the look only.
    virtual void setGrayMode(bool gray);
    bool IsGrayMode() const { return gray_; }
    bool getGrayMode() const { return gray_; }

    /// The factor on the scale while pressed. It is ignored unless it lies between 0.1 and 10.
    virtual void setDownScale(float factor);
    Sound getAudioEffect() const { return sound_; }
    void setAudioEffect(Sound sound) { sound_ = sound; }

    /// A button that is no toggle has state 0 only.
    virtual int getToggleIndex() const { return 0; }
    virtual void setToggleIndex(int /*index*/) {}

    // What a list notes on its buttons.

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool getPushBackFlag() const { return pushedBack_; }
    void setPushBackFlag(bool pushedBack) { pushedBack_ = pushedBack; }

protected:
    Pressable(engine::Node& node, int priority) : node_(node), priority_(priority) {}
    ~Pressable() = default;

    bool beginTouch(const engine::Touch& touch);
    void endTouch(const engine::Touch& touch);
    void playClick() const;
    void callBack(std::optional<int> number);

    bool registersItself() const { return registersItself_; }
    /// Brings the registration for touches in line with the priority and registersItself().
    virtual void updateRegistration() = 0;
    /// Show what isPressed() and IsGrayMode() say.
    virtual void showPress() = 0;
    virtual void showGray() = 0;
    virtual bool scalesWhenPressed() const { return true; }
    /// The point of the button's space that stays in place under the down scale.
    virtual engine::Point pressCenter() const = 0;

private:
    struct Placement {
        engine::Point position, scale;
    };
    struct Shrink {
        Placement before, after;
    };

    Placement placement() const;
    void applyScale(engine::Point scale);
    void shrink();
    void unshrink();

    engine::Node& node_;
    int priority_;
    int index_ = -1;
    Sound sound_ = Sound::Click;
    float downScale_ = 1;
    std::optional<Shrink> shrink_;
    bool registersItself_ = true;
    bool pushedBack_ = false;
    bool enabled_ = true;
    bool pressed_ = false;
    bool gray_ = false;
};
