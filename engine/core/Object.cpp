#include "engine/core/Object.h"

#include <atomic>
#include <limits>
#include <vector>

namespace engine {
namespace {

std::atomic<size_t> liveObjects;

struct Pool : std::vector<Ref<Object>> {};

}  // namespace

Object::Object() { liveObjects.fetch_add(1, std::memory_order_relaxed); }

Object::~Object() {
    if (alive_) *alive_ = false;
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

size_t Object::liveCount() { return liveObjects.load(std::memory_order_relaxed); }

void Object::destroy() const {
    if (alive_) *alive_ = false;
    // A destructor that briefly holds its own object must not bring the count to zero again.
    references_ = std::numeric_limits<int>::max() / 2;
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void pool::add(Ref<Object> object) { service<Pool>().push_back(std::move(object)); }

void pool::drain() {
    auto& objects = service<Pool>();
    while (!objects.empty()) {
        // Released only once it is out of the list, because its destructor may add to the list.
        const Ref<Object> last = std::move(objects.back());
        objects.pop_back();
    }
}

}  // namespace engine
