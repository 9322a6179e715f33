#pragma once
// Deals of the activities: one draw of distinct values, never a draw repeated until it differs.
#include <algorithm>
#include <span>

#include "platform/random.h"

namespace wr {

// Moves `count` of `items`, drawn at random without repeats, to the front in the order drawn.
// Draw i is one number from [0, size - i): which of the items not yet drawn comes i-th, in
// their order at that point (so draws of 0 keep the items as they stand). No draw is made where
// one item is left, so drawing every item (a shuffle) takes size - 1 draws.
template <class T, size_t N>
void DrawToFront(std::span<T, N> items, size_t count, Random& random) {
    const size_t n = items.size();
    for (size_t i = 0; i < count && i + 1 < n; ++i) {
        const int pick = random.Range(0, static_cast<int>(n - i));
        std::rotate(items.begin() + i, items.begin() + i + pick, items.begin() + i + pick + 1);
    }
}

// The items in a random order.
template <class T, size_t N>
void Shuffle(std::span<T, N> items, Random& random) {
    DrawToFront(items, items.size(), random);
}

}  // namespace wr
