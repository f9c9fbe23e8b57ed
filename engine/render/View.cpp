/*
 * Converts between design points and window pixels by one scale and a centring offset, flipping y,
 * which counts up in the design and down in the window.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace engine {

float View::scale() const {
    return std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

PixelRect View::viewport() const {
    // A 960 by 640 design in a 1920 by 1080 frame has the scale 1.6875, hence 1620 by 1080 pixels
    // starting at x = 150.
    const int width = std::max(1, int(std::lround(designSize_.width * scale())));
    const int height = std::max(1, int(std::lround(designSize_.height * scale())));
    return {(int(frameSize_.width) - width) / 2, (int(frameSize_.height) - height) / 2, width, height};
}

Point View::toDesign(Point windowPixel) const {
    const PixelRect box = viewport();
    return Point(windowPixel.x - box.x, frameSize_.height - windowPixel.y - box.y) / scale();
}

Point View::toWindow(Point designPoint) const {
    const PixelRect box = viewport();
    return {box.x + designPoint.x * scale(), frameSize_.height - box.y - designPoint.y * scale()};
}

}  // namespace engine
