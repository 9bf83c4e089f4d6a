#pragma once

namespace vyk::uikit {

// The program's name in the task bar and the title of its message boxes.
inline constexpr char kProgramTitle[] = "VYK";

}  // namespace vyk::uikit
