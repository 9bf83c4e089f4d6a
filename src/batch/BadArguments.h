#pragma once

#include <stdexcept>

namespace vyk::batch {

// A refused command line: one line on standard error, exit status 2.
struct BadArguments : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace vyk::batch
