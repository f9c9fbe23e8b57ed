/*
 * Takes touches for a layer and calls a list of callbacks when a taken touch ends. In full mode
 * each touch is taken while the layer and its ancestors are visible; otherwise one outside the
 * area runs touchOutFunc_ and is passed on.
 */
#include "Common/Widgets/PopupLayer.h"

#include <algorithm>

PopupLayer::PopupLayer() { setTouchEnabled(true); }

std::vector<TapCallback>::iterator PopupLayer::findTapFunc(const TapFuncMeta& callback) {
    // A callback without a member function matches nothing, so it can be added twice and
    // removeTabFunc() cannot find it.
    if (!callback.selector()) return tapFuncs_.end();
    return std::ranges::find(tapFuncs_, callback.selector(), &TapFuncMeta::selector);
}

bool PopupLayer::addTapFunc(TapFuncMeta callback) {
    std::erase_if(tapFuncs_, [](const TapFuncMeta& entry) { return !entry; });
    if (!callback || findTapFunc(callback) != tapFuncs_.end()) return false;
    tapFuncs_.push_back(std::move(callback));
    return true;
}

bool PopupLayer::removeTabFunc(const TapFuncMeta& callback) {
    const auto found = findTapFunc(callback);
    if (found == tapFuncs_.end()) return false;
    tapFuncs_.erase(found);
    return true;
}

void PopupLayer::execCallbackFuncs(const engine::Touch& touch) {
    const TapData data{.point = toLocal(touch)};
    // Runs over a copy, so a callback may add or remove entries meanwhile.
    for (const TapFuncMeta& callback : std::vector(tapFuncs_)) callback(this, data);
}

void PopupLayer::registerForTouches() { engine::touches().addTargeted(this, priority_); }

bool PopupLayer::onTouchBegan(engine::Touch& touch) {
    if (!isVisible() || !isParentVisible()) return false;
    if (fullMode_ || engine::Rect({}, contentSize()).contains(toLocal(touch))) return true;
    touchOutFunc_(this, {});
    return false;
}

void PopupLayer::onTouchEnded(engine::Touch& touch) {
    if (isVisible()) execCallbackFuncs(touch);
}
