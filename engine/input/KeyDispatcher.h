#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

enum class Key { Back, Menu };

/// What an object implements to hear the device's two keys.
class KeyListener {
public:
    virtual void onBackKey() {}
    virtual void onMenuKey() {}

protected:
    ~KeyListener() = default;
};

/// Hands each key to every listener, in the order in which they registered.
///
/// Listeners are watched, not held, but live to the end of their own call. One that is added during
/// a key does not get that key, and one that is removed gets nothing more.
class KeyDispatcher {
public:
    /// Adding a listener twice is one registration.
    template <class T>
    void add(T* listener) {
        add(listener, listener);
    }
    void remove(const KeyListener* listener);

    /// Where the platform, or a test, reports a key.
    void dispatch(Key key);

private:
    struct Registration : Object {
        Weak<Object> owner;  ///< null once removed
        KeyListener* listener = nullptr;
    };

    void add(Object* owner, KeyListener* listener);

    std::vector<Ref<Registration>> registrations_;
};

inline KeyDispatcher& keys() { return service<KeyDispatcher>(); }

}  // namespace engine
