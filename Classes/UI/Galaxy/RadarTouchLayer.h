#pragma once

#include "Common/Widgets/TapCallback.h"
#include "engine/scene/Layer.h"

class Attributes;

/// The radar's scope: a fixed grid, and over it a chart with icons that can be zoomed and then dragged.
class RadarTouchLayer : public engine::Layer {
public:
    static constexpr engine::Size kNominalSize{865, 406};

    explicit RadarTouchLayer(int width = 0, int height = 0, int priority = 0);

    /// Gets the `point` of a tap, in the space that the icons are placed in.
    void setTouchCallback(TapCallback callback) { tapped_ = std::move(callback); }

    void addIcon(engine::Node* icon, engine::Point place);
    void removeIcon(engine::Node* icon, engine::Cleanup cleanup = engine::Cleanup::Yes);

    void setScaleRate(float rate);
    engine::Size getScaledContentSize() const { return contentSize() * scaleRate_; }
    /// The nearest place for the chart's middle at which the chart still fills the scope.
    engine::Point clamPoint(engine::Point place) const;
    bool isTouchInArea(const engine::Touch& touch) const;

    bool isVisible() const override { return Layer::isVisible() && areAncestorsVisible(); }
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void visit() override;

private:
    engine::Point centre() const;
    bool isZoomed() const;
    void resetCoordBkgStatus();
    void resetIconNodeStatus();

    TapCallback tapped_;
    engine::Ref<engine::Node> chart_, icons_;
    float scaleRate_ = 1;
    bool moved_ = false;
    engine::Point offset_;  ///< of the chart from the centre, as it was last dragged
    engine::Point touchStart_, iconsAtTouch_;
};

struct RadarTouchLayerFactory {
    /// Null without "SizeX" and "SizeY".
    static engine::Node* createControl(int priority, const Attributes& attributes);
};
