#pragma once

#include <stdexcept>
#include <string>

namespace vyk::core {

// A file could not be read or written; the message names the file.
class IoError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Walk arithmetic left the signed 32-bit range.
class IntegerOverflow : public std::overflow_error {
  public:
    IntegerOverflow() : std::overflow_error("Integer overflow") {}
};

}  // namespace vyk::core
