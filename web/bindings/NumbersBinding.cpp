#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "core/Numbers.h"

// The desktop's number forms: a whole number typed into an entry, read as the windows read it,
// and numbers written as the windows write them.
namespace vyk::web {
namespace {

emscripten::val ParseWholeNumber(const std::string& text) {
    const core::WholeNumber number = core::ParseWholeNumber(text);
    emscripten::val result = emscripten::val::object();
    result.set("value", number.value);
    result.set("valid", number.valid);
    result.set("failPosition", number.failPosition);
    return result;
}

std::string FormatFixed(double value, int precision, int decimals, const std::string& decimalSeparator) {
    return core::FormatFixed(value, precision, decimals, decimalSeparator);
}

}  // namespace

EMSCRIPTEN_BINDINGS(numbers) {
    emscripten::function("parseWholeNumber", &ParseWholeNumber);
    emscripten::function("formatFixed", &FormatFixed);
}

}  // namespace vyk::web
