#pragma once

#include <algorithm>
#include <iterator>

namespace Engine {

/// A stable sort that never allocates and takes linear time on items that are nearly in order.
template <class Iterator, class Less>
void InsertionSort(Iterator first, Iterator last, Less less) {
    for (Iterator item = first; item != last; ++item) {
        if (item == first || !less(*item, *std::prev(item))) continue;
        std::rotate(std::upper_bound(first, item, *item, less), item, std::next(item));
    }
}

}  // namespace Engine
