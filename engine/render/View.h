#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// Fits the design area, in which the game lays itself out, into the window's pixels: as large as
/// it goes, centred, and with bars where the shapes differ.
class View {
public:
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    /// The window's size in pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }

    /// Pixels to a design point.
    float scale() const;
    /// The pixels that the design area covers.
    PixelRect viewport() const;

    /// Converts between design points and window pixels, which count from the top-left corner.
    Point toDesign(Point windowPixel) const;
    Point toWindow(Point designPoint) const;

private:
    Size designSize_{960, 640};
    Size frameSize_{960, 640};
};

inline View& view() { return service<View>(); }

}  // namespace engine
