#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// What a control passes along with its call. Each control says which of these it fills.
struct TapData {
    std::optional<int> number{};  ///< the owner's own value, a check, an index, an offset or a result
    int previous = 0;             ///< a slider's value before the change
    std::string text{};           ///< a field's text or a link's target
    engine::Point point{};
};

/// The one way in which a control tells its owner that something happened. The owner is watched,
/// not held, and its member function or closure takes as much of (sender, data) as it needs.
class TapCallback : public engine::Callback<engine::Node*, const TapData&> {
public:
    using Callback::Callback;

    template <class Target, class T>
    TapCallback(Target* target, void (T::*method)())
        : Callback(target, [target, method](engine::Node*, const TapData&) { (target->*method)(); }) {}

    template <class Target, class T>
    TapCallback(Target* target, void (T::*method)(engine::Node*))
        : Callback(target, [target, method](engine::Node* sender, const TapData&) { (target->*method)(sender); }) {}

    // With a plain Object* this would hide the inherited form for closures that take both arguments.
    template <class Target, std::invocable Closure>
    TapCallback(Target* target, Closure closure)
        : Callback(target, [closure](engine::Node*, const TapData&) { closure(); }) {}
};

/// A control that is tapped as a whole.
class Tappable {
public:
    /// The first form leaves the user data as it was.
    virtual void setTapFunc(TapCallback callback) { tapFunc_ = std::move(callback); }
    void setTapFunc(TapCallback callback, int userData) {
        userData_ = userData;
        setTapFunc(std::move(callback));
    }
    const TapCallback& getTapFunc() const { return tapFunc_; }
    engine::Object* getTapFuncTarget() const { return tapFunc_.target(); }

protected:
    ~Tappable() = default;

    std::optional<int> userData() const { return userData_; }

private:
    TapCallback tapFunc_;
    std::optional<int> userData_;
};
