/*
 * Counts the bound and unbound copies of an item in one entry per id. Adding and removing both
 * come down to one signed change of one of the two counts.
 */
#include "Ctrl/ItemStacks.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/Lookup.h"

const Props* ItemStacks::find(int itemId) const { return findById(stacks_, itemId); }

int ItemStacks::count(int itemId, bool bound) const {
    const Props* stack = find(itemId);
    return stack ? stack->count(bound) : 0;
}

int ItemStacks::slotsUsed() const {
    int slots = 0;
    for (const auto& [id, stack] : stacks_) slots += (stack.unbound > 0) + (stack.bound > 0);
    return slots;
}

bool ItemStacks::remove(int itemId, int count, bool bound) {
    if (!find(itemId)) return false;
    change(itemId, -int64_t{count}, bound);
    return true;
}

void ItemStacks::change(int itemId, int64_t by, bool bound) {
    // An id that is not held yet gets a blank entry here.
    Props& stack = stacks_[itemId];
    stack.id = static_cast<int16_t>(itemId);
    // Taking 5 from 3 leaves 0, not -2.
    const auto changed = saturated<int16_t>(std::max<int64_t>(stack.count(bound) + by, 0));
    if (bound) {
        stack.bound = changed;
    } else {
        stack.unbound = changed;
    }
    // Goes last, because erasing ends the life of `stack`.
    if (stack.total() == 0) stacks_.erase(itemId);
}
