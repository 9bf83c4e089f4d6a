#pragma once

#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TypedArrays.h"
#include "core/ChunkedVector.h"

// The lists of windows 1.1 to 1.3 between the worker's run and the page: the values a run listed
// since it last handed some over, and the page's values back into the lists that the desktop's
// tables are built from.
namespace vyk::web {

// The values of `list` from `handed` on, as a typed array; `handed` moves to the end.
template <typename Value, typename List>
emscripten::val TakeNewValues(const List& list, size_t& handed) {
    std::vector<Value> values;
    values.reserve(list.size() - handed);
    for (; handed < list.size(); ++handed)
        values.push_back(static_cast<Value>(list[handed]));
    return TypedArray(values);
}

// Whole numbers of the page (an Int32Array) in a list of their range.
inline core::CompactIntegers CompactFrom(const emscripten::val& values) {
    const std::vector<int32_t> numbers = emscripten::convertJSArrayToNumberVector<int32_t>(values);
    core::CompactIntegers list;
    if (!numbers.empty())
        list.reset(*std::min_element(numbers.begin(), numbers.end()),
                   *std::max_element(numbers.begin(), numbers.end()));
    for (const int32_t number : numbers)
        list.push_back(number);
    return list;
}

// A copied table, or null where it was too long to build (the page says so).
inline emscripten::val TableOrNull(std::optional<std::string> table) {
    return table ? emscripten::val(std::move(*table)) : emscripten::val::null();
}

}  // namespace vyk::web
