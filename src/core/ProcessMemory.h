#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace vyk::core {

// The memory this process may still take: the least of what is left under the machine's physical
// memory, under its address-space limit (RLIMIT_AS) and under the memory limits of its control
// groups. Whichever runs out first ends an allocation (or the process), whatever the others allow.
uint64_t ProcessMemoryRoom();

// What is left under the memory limits of the control groups that `procSelfCgroup` (the text of
// /proc/self/cgroup) names, their files looked up below `cgroupRoot` (/sys/fs/cgroup): in cgroup v2
// the least of memory.max − memory.current over the group and the groups above it, in cgroup v1
// memory.limit_in_bytes − memory.usage_in_bytes of the memory controller's group. Nothing where no
// limit is set.
std::optional<uint64_t> ControlGroupRoom(std::string_view procSelfCgroup,
                                         const std::filesystem::path& cgroupRoot);

// A block of memory held back while the lists grow, given up when an allocation has failed anyway,
// so that the program still has the few megabytes it needs to say so and go on. Holding it again
// is allowed to fail: the program then goes on without it.
void HoldMemoryReserve();
void ReleaseMemoryReserve();

}  // namespace vyk::core
