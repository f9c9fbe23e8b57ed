#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Strings.h"

namespace engine {

/// Delivers named notifications on the main thread: at once, in the order of registration, and
/// nesting. An observer that is added or removed during a post does not get that post.
/// Observers are watched, not held, and drop out when they die.
class NotificationCenter {
public:
    /// Receives the posted object, which may be null.
    using Handler = Callback<Object*>;

    /// An observer has one registration for a name; adding it again changes nothing.
    void observe(std::string_view name, Handler handler);
    void remove(const Object* observer, std::string_view name);
    void removeAll(const Object* observer);

    void post(std::string_view name, Object* object = nullptr);

    bool isObserved(std::string_view name) const;
    size_t observerCount() const;

private:
    struct Channel {
        std::vector<Handler> handlers;  ///< a removed one is left empty until no post is running
        int runningPosts = 0;

        void remove(const Object* observer);
    };

    StringMap<Channel> channels_;
};

inline NotificationCenter& notifications() { return service<NotificationCenter>(); }

}  // namespace engine
