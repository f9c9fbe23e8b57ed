#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace engine {

/// A call into an object that may be gone by the time it is made: a member function or a closure,
/// with a weakly held target. Calling does nothing once the target has died; during the call the
/// target stays alive, and the callback itself may be replaced or destroyed.
template <class... Args>
class Callback {
public:
    /// A member function with its class forgotten, so that two can be compared.
    using Selector = void (Object::*)(Args...);

    template <class T>
    static Selector selectorOf(void (T::*method)(Args...)) {
        return static_cast<Selector>(method);
    }

    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class T>
    Callback(Target* target, void (T::*method)(Args...)) requires std::derived_from<Target, T>
        : target_(target), selector_(selectorOf(method)) {}

    template <std::invocable<Args...> Closure>
    Callback(Object* target, Closure closure)
        : target_(target), closure_(std::make_shared<std::function<void(Args...)>>(std::move(closure))) {}

    explicit operator bool() const { return target_ && (selector_ || closure_); }
    Object* target() const { return target_; }
    /// Null for a closure.
    Selector selector() const { return selector_; }

    void operator()(Args... args) const {
        const Ref<Object> target = target_.get();
        if (!target) return;
        if (const Selector selector = selector_) {
            (target.get()->*selector)(args...);
        } else if (const auto closure = closure_) {
            (*closure)(args...);
        }
    }

private:
    Weak<Object> target_;
    Selector selector_ = nullptr;
    std::shared_ptr<std::function<void(Args...)>> closure_;
};

}  // namespace engine
