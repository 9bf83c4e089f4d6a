#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <vector>

// Numbers handed to the page as a typed array of their own (a copy: the module's memory may move
// when it grows).
namespace vyk::web {

template <typename T>
const char* TypedArrayName();
template <>
inline const char* TypedArrayName<uint8_t>() {
    return "Uint8Array";
}
template <>
inline const char* TypedArrayName<int32_t>() {
    return "Int32Array";
}
template <>
inline const char* TypedArrayName<uint32_t>() {
    return "Uint32Array";
}
template <>
inline const char* TypedArrayName<double>() {
    return "Float64Array";
}

template <typename T>
emscripten::val TypedArray(const std::vector<T>& values) {
    return emscripten::val::global(TypedArrayName<T>())
        .new_(emscripten::typed_memory_view(values.size(), values.data()));
}

}  // namespace vyk::web
