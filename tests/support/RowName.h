#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace vyk::test {

// The name of a row of a parameterised suite, for the name of its test: the row's number, which
// keeps names apart, and a text that says which case it is, every character that a test name
// cannot hold written as '_'.
inline std::string RowName(std::size_t row, std::string_view text) {
    std::string name = std::to_string(row) + "_";
    for (const char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace vyk::test
