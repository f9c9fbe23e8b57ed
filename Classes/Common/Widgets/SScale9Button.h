#pragma once

#include "Common/Widgets/Pressable.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class NineSliceSprite;
}  // namespace engine

/// A button that stretches to its content size, with an optional pressed picture and label. Its
/// space is centred on its picture. Its callback's number is the user data, if there is any.
class SScale9Button : public engine::Layer, public engine::Tintable, public Pressable {
public:
    SScale9Button();

    /// `inset` is the part of the picture that stretches. The button starts at the picture's size.
    static SScale9Button* createWithFrame(std::string_view name, const engine::Rect& inset);
    static SScale9Button* createWithFrameAndDownFrame(std::string_view name, std::string_view downName,
                                                      const engine::Rect& inset);
    static SScale9Button* createWithFrame(std::string_view name);
    static SScale9Button* createWithFrameAndDownFrame(std::string_view name, std::string_view downName);
    static SScale9Button* create() { return engine::create<SScale9Button>(); }
    /// None of these calls init(), which is left to subclasses.
    bool initWithFrame(std::string_view name, const engine::Rect& inset);
    bool initWithFrameAndDownFrame(std::string_view name, std::string_view downName, const engine::Rect& inset);
    bool initWithFrame(std::string_view name);
    bool initWithFrameAndDownFrame(std::string_view name, std::string_view downName);

    bool setUpFrame(std::string_view name, const engine::Rect& inset);
    bool setDownFrame(std::string_view name, const engine::Rect& inset);
    /// Null where there is no such picture.
    engine::NineSliceSprite* upSprite() const { return up_; }
    engine::NineSliceSprite* downSprite() const { return down_; }
    virtual void setFlipX(bool flipped);
    virtual void setFlipY(bool flipped);
    void setContentSize(engine::Size size) override;

    /// Of the pictures, not of the label.
    engine::Color color() const override;
    void setColor(engine::Color color) override;
    uint8_t opacity() const override;
    void setOpacity(uint8_t opacity) override;

    /// Makes the label on first use. Until then the other label operations do nothing.
    virtual void setLabel(std::string_view text);
    std::string getLabel() const;
    std::string getString() const { return getLabel(); }
    engine::Label* label() const { return label_; }
    /// Also the colour that enabling restores.
    void setLabelColor(engine::Color color);
    void setLabelFontName(std::string_view name);
    void setLabelFontSize(int size);
    void setLabelPosition(engine::Point position);

    /// Centred on the button, whose side stands in for a negative one.
    void setCustomTouchSize(engine::Size size);
    void setCustomTouchRect(const engine::Rect& area) { touchArea_ = area; }
    /// Always large enough for a finger.
    engine::Rect frameRectForTouch() const override;

    /// Enabling, and a new priority, also turn touches on.
    void Enabled(bool enabled) override;
    void setPriority(int priority) override;
    bool isTouchEnabled() const override { return Layer::isTouchEnabled(); }
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(engine::Touch& touch) override { return beginTouch(touch); }
    void onTouchEnded(engine::Touch& touch) override { endTouch(touch); }
    void onTouchCancelled(engine::Touch&) override { cancelPress(); }
    /// A disabled button answers with the error sound.
    void buttonClick() override;

    void onExit() override;

protected:
    void registerForTouches() override;
    void updateRegistration() override;
    void showPress() override;
    void showGray() override;
    engine::Point pressCenter() const override { return {}; }

private:
    bool createScale9Sprite(engine::Ref<engine::NineSliceSprite>& sprite, std::string_view name,
                            const engine::Rect& inset);
    void forBothSprites(auto action);
    void showFlips();

    engine::Ref<engine::NineSliceSprite> up_, down_;
    engine::Ref<engine::Label> label_;
    engine::Color labelColor_;
    std::optional<engine::Size> buttonSize_;
    std::optional<engine::Rect> touchArea_;
    bool flippedX_ = false, flippedY_ = false;
};
