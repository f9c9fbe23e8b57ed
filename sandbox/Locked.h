#pragma once

#include <mutex>

namespace sandbox {

/// Lends out a piece of the server's state. The server stands still for as long as this exists, so
/// never wait for an answer while holding one.
template <class T>
class Locked {
public:
    Locked(std::recursive_mutex& mutex, T& value) : lock_(mutex), value_(&value) {}

    T* operator->() const { return value_; }
    T& operator*() const { return *value_; }

private:
    std::unique_lock<std::recursive_mutex> lock_;
    T* value_;
};

}  // namespace sandbox
