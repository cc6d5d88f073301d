#pragma once

#include <algorithm>
#include <array>

#include "base/format.h"

// The drawing for an offer of so many coins: the more coins, the bigger the heap. An offer of none removes
// advertisements.
inline QString CoinHeap(int coins) {
    constexpr std::array NextHeapFrom{76, 2401, 4251, 10501, 30001, 70001};
    const auto size = 1 + (std::ranges::upper_bound(NextHeapFrom, coins) - NextHeapFrom.begin());
    return Format("economy/heap_{0}", coins == 0 ? 0 : size);
}
