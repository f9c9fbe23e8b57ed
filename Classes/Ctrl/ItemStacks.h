#pragma once

#include <map>

#include "Net/Records/Items.h"

/// The items of the bag or the warehouse, by ascending id. No count is negative and no stack is empty.
class ItemStacks {
public:
    /// Null when there is no such stack.
    const Props* find(int itemId) const;
    int count(int itemId, bool bound) const;
    /// The unbound and the bound copies of an item take a slot each.
    int slotsUsed() const;

    void add(int itemId, int count, bool bound) { change(itemId, count, bound); }
    /// False when there is no such stack.
    bool remove(int itemId, int count, bool bound);
    void clear() { stacks_.clear(); }

    size_t size() const { return stacks_.size(); }
    auto begin() const { return stacks_.begin(); }
    auto end() const { return stacks_.end(); }

private:
    void change(int itemId, int64_t by, bool bound);

    std::map<int, Props> stacks_;
};
