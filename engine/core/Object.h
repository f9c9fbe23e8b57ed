#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class Ref;

/// The base of everything that is counted. Make one with make() or create(); one held by value
/// works too, since it keeps the reference it was born with. An object is used by one thread at a
/// time: it may be handed over, but not shared.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    // Assignment leaves an object's count alone, so assigning one to itself has nothing to guard.
    Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    int referenceCount() const { return references_; }

    /// Whether the object's timers and actions are on hold.
    virtual bool isPaused() const { return false; }

    /// How many objects exist, to find leaks by.
    static size_t liveCount();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() const { ++references_; }
    void release() const {
        if (--references_ == 0) destroy();
    }
    void destroy() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int references_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

/// Holds an object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) {
        if (counted_) counted_->retain();
    }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) {
        if (counted_) counted_->retain();
    }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    /// Takes over the reference that a new object is born with.
    static Ref adopt(T* object) {
        Ref ref;
        ref.counted_ = ref.object_ = object;
        return ref;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
    const Object* counted_ = nullptr;  // kept apart so that a header may hold a Ref to a class it only declares
};

/// Watches an object without holding it: null from the moment its destruction begins.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->aliveFlag() : nullptr) {}
    template <class U>
    Weak(const Ref<U>& held) : Weak(held.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// The end-of-frame pool: holds objects until the director has finished the frame. Main thread only.
namespace pool {
void add(Ref<Object> object);
void drain();
}  // namespace pool

/// A new object that the caller holds. Safe on any thread.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Lends an object out until the end of the frame.
template <class T>
T* pooled(const Ref<T>& object) {
    pool::add(object);
    return object.get();
}

/// A new object that lives to the end of the frame, and longer if somebody holds it by then.
template <class T, class... Args>
T* create(Args&&... args) {
    return pooled(make<T>(std::forward<Args>(args)...));
}

/// Like create(), for classes whose set-up needs virtual calls or can fail: null when init() fails.
template <class T, class... Args>
T* createAndInit(Args&&... args) {
    T* object = create<T>(std::forward<Args>(args)...);
    return object->init() ? object : nullptr;
}

/// The one instance of a service. It is never destroyed, so no order of destruction can go wrong.
template <class T>
T& service() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace engine
