/*
 * Keeps a list of handlers for each name and calls them directly from post(). Removal blanks a
 * handler instead of erasing it, so the positions that a running post() walks through stay valid.
 * observe() sweeps out blank and dead handlers once no post is running on that channel.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

void NotificationCenter::observe(std::string_view name, Handler handler) {
    if (!handler) return;
    Channel& channel = channels_[std::string(name)];
    if (channel.runningPosts == 0) std::erase_if(channel.handlers, [](const Handler& h) { return !h; });
    // Only the target is compared, so a second method of the same observer is ignored for this
    // name.
    const bool known = std::any_of(channel.handlers.begin(), channel.handlers.end(),
                                   [&](const Handler& h) { return h.target() == handler.target(); });
    if (!known) channel.handlers.push_back(std::move(handler));
}

void NotificationCenter::Channel::remove(const Object* observer) {
    for (Handler& handler : handlers) {
        if (handler.target() == observer) handler = {};
    }
}

void NotificationCenter::remove(const Object* observer, std::string_view name) {
    if (const auto found = channels_.find(name); found != channels_.end()) found->second.remove(observer);
}

void NotificationCenter::removeAll(const Object* observer) {
    for (auto& [name, channel] : channels_) channel.remove(observer);
}

void NotificationCenter::post(std::string_view name, Object* object) {
    const auto found = channels_.find(name);
    if (found == channels_.end()) return;
    // Keeps the posted object alive until the last handler has returned, even if one of them
    // releases it.
    const Ref<Object> held = object;
    Channel& channel = found->second;
    // A count rather than a flag, because a handler may post the same name again.
    ++channel.runningPosts;
    // The count is fixed beforehand, so handlers added meanwhile wait for the next post. Indexing
    // still works when such an addition reallocates the vector, and calling a blanked handler does
    // nothing.
    for (size_t i = 0, count = channel.handlers.size(); i < count; ++i) channel.handlers[i](object);
    --channel.runningPosts;
}

bool NotificationCenter::isObserved(std::string_view name) const {
    const auto found = channels_.find(name);
    return found != channels_.end() && std::ranges::any_of(found->second.handlers, [](auto& h) { return bool(h); });
}

size_t NotificationCenter::observerCount() const {
    size_t count = 0;
    for (const auto& [name, channel] : channels_) {
        // A handler whose target has died tests false, so it is not counted even before it is
        // swept out.
        count += std::count_if(channel.handlers.begin(), channel.handlers.end(), [](auto& h) { return bool(h); });
    }
    return count;
}

}  // namespace engine
