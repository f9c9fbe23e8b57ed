#pragma once

#include <array>

#include "engine/scene/Layer.h"

/// The base of every world view: it pans a large map node with one finger, zooms it with two, lets it
/// glide on, and keeps the map's edges out of sight. It sits at the window's origin, unscaled.
///
/// A subclass's init() calls this one, initMap(), initMapWithMaxMinScale(), addEnvironment() and
/// gotoPosition(). Its touch handlers and update() call the view's first. In either touch mode, all
/// touches reach the four handlers that take a set.
class DragView : public engine::Layer {
public:
    static constexpr int kMapZOrder = 20;
    static constexpr size_t kMostEnvironments = 10;

    bool init() override;

    /// The map is anchored at its lower-left corner, and starts unscaled.
    virtual void initMap(engine::Node* map);
    /// The smallest scale is raised, if need be, to the one at which the map covers the window.
    void initMapWithMaxMinScale(float smallest, float largest);
    engine::Node* getMap() const { return map_; }

    /// Puts a layer below the map and the earlier ones. It has the map's scale, and moves `factor` times as far.
    virtual void addEnvironment(engine::Node* layer, float factor);
    virtual void removeAllEnvironment();
    void reFrushEnvironment();

    /// Puts the map's corner there at once, or as near as the edges allow, and stops a glide.
    void gotoPosition(int x, int y);
    /// The nearest position of the map at which no edge shows.
    engine::Point getBorderPoint(engine::Point position) const;

    /// Whether the present or last gesture was more than a tap.
    bool isMoved() const { return moved_; }
    int touchCount() const { return touchCount_; }

    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;

    bool takesWheelPinch() const override { return true; }
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    void onTouchesCancelled(engine::Touches touches) override;

private:
    struct Environment {
        engine::Ref<engine::Node> layer;
        float factor;
    };

    /// `live` is false for fingers that have lifted.
    void setPoint(engine::Touches touches, bool live);
    /// Takes the reference from which the fingers' movement counts.
    void setTouchData();
    float getChangeMapScale() const;
    engine::Point getChangeMapPoint() const;
    void followFingers();
    engine::Point midpoint() const { return (fingers_[0] + fingers_[1]) / 2; }
    float gap() const { return (fingers_[0] - fingers_[1]).length(); }
    void dropFingers();

    void setSpeedPoint(engine::Point place);
    engine::Point getSpeed(engine::Touches touches) const;
    void resetSpeed() { samples_ = {}; }
    void addSpeed();
    void minusSpeed();

    engine::Ref<engine::Node> map_;
    std::vector<Environment> environments_;
    float smallestScale_ = 0.5f, largestScale_ = 2;

    int touchCount_ = 0;
    bool moved_ = false;
    engine::Point touchStart_;
    std::array<engine::Point, 2> fingers_;  ///< the same while only one is down

    engine::Point anchorOffset_;  ///< from the map's corner to the fingers' midpoint
    float startScale_ = 1, startGap_ = 0;

    engine::Point speed_;                   ///< a frame, pointing backwards
    int speedCounter_ = 0;                  ///< rises with each move and falls with each frame
    std::array<engine::Point, 2> samples_;  ///< the finger's last two places, the older first
};
