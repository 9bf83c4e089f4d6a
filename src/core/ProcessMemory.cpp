/*
 * Works out how many bytes the process may still take and keeps a spare block for the moment an
 * allocation fails. ProcessMemoryRoom starts from physical memory and lowers that figure by each
 * further limit it can read; a limit that is absent or unreadable leaves it unchanged. The spare
 * block lives in one static pointer without a lock, so HoldMemoryReserve and ReleaseMemoryReserve
 * must not run at the same time.
 */
#include "core/ProcessMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>

namespace vyk::core {

namespace {

// Where the machine does not tell its memory, that of a small one.
constexpr uint64_t kAssumedPhysicalMemory = uint64_t{4} << 30;
// An error box and the repaint around it take a few megabytes.
constexpr size_t kReserveBytes = size_t{32} << 20;

uint64_t PageSize() {
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    return pageSize > 0 ? static_cast<uint64_t>(pageSize) : 4096;
}

uint64_t PhysicalMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    if (pages <= 0)
        return kAssumedPhysicalMemory;
    return static_cast<uint64_t>(pages) * PageSize();
}

// The process's mapped address space and the part of it held in memory, from /proc/self/statm.
struct OwnSize {
    uint64_t mapped = 0;
    uint64_t resident = 0;
};

// If the file cannot be read, both counts stay 0 and the callers subtract nothing, so the room is
// then overstated rather than reported as used up.
OwnSize ReadOwnSize() {
    std::ifstream statm("/proc/self/statm");
    uint64_t mappedPages = 0;
    uint64_t residentPages = 0;
    statm >> mappedPages >> residentPages;
    return {mappedPages * PageSize(), residentPages * PageSize()};
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The number a control group's file holds; nothing for a missing file or "max".
std::optional<uint64_t> ReadNumber(const std::filesystem::path& file) {
    const std::string text = ReadText(file);
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "max" fails at its first letter. Parsing stops after the digits, so the line feed that ends
    // such a file does no harm; a number beyond 64 bits also counts as no limit.
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    return value;
}

// Usage can exceed a limit, and the plain unsigned difference would then wrap to a huge room; it
// is held at 0 instead.
uint64_t Left(uint64_t limit, uint64_t used) {
    return limit > used ? limit - used : 0;
}

void KeepLeast(std::optional<uint64_t>& least, std::optional<uint64_t> room) {
    if (room)
        least = least ? std::min(*least, *room) : *room;
}

std::optional<uint64_t> RoomIn(const std::filesystem::path& group, const char* limitFile,
                               const char* usageFile) {
    const std::optional<uint64_t> limit = ReadNumber(group / limitFile);
    if (!limit)
        return std::nullopt;
    return Left(*limit, ReadNumber(group / usageFile).value_or(0));
}

// Compares whole names between commas: "cpu,memory" drops "cpu," and then matches, while a longer
// name that merely contains "memory" does not. Both min calls handle the last name, which has no
// comma after it.
bool NamesMemoryController(std::string_view controllers) {
    while (!controllers.empty()) {
        const size_t comma = std::min(controllers.find(','), controllers.size());
        if (controllers.substr(0, comma) == "memory")
            return true;
        controllers.remove_prefix(std::min(comma + 1, controllers.size()));
    }
    return false;
}

std::unique_ptr<char[]>& Reserve() {
    static std::unique_ptr<char[]> reserve;
    return reserve;
}

}  // namespace

std::optional<uint64_t> ControlGroupRoom(std::string_view procSelfCgroup,
                                         const std::filesystem::path& cgroupRoot) {
    std::optional<uint64_t> least;
    while (!procSelfCgroup.empty()) {
        const size_t end = std::min(procSelfCgroup.find('\n'), procSelfCgroup.size());
        const std::string_view line = procSelfCgroup.substr(0, end);
        procSelfCgroup.remove_prefix(std::min(end + 1, procSelfCgroup.size()));
        // hierarchy-ID:controllers:path
        const size_t first = line.find(':');
        const size_t second = line.find(':', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos)
            continue;
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        // The leading slash has to go: appending an absolute path to cgroupRoot would replace the
        // root instead of extending it.
        const std::filesystem::path path = std::filesystem::path(line.substr(second + 1)).relative_path();
        if (line.substr(0, first) == "0" && controllers.empty()) {
            // A group is bound by every group above it as well.
            for (std::filesystem::path group = path;; group = group.parent_path()) {
                // For "a/b" this reads a/b, then a, then the root itself with an empty path; the
                // test for empty comes after the reading so that the root is included.
                KeepLeast(least, RoomIn(cgroupRoot / group, "memory.max", "memory.current"));
                if (group.empty())
                    break;
            }
        } else if (NamesMemoryController(controllers)) {
            KeepLeast(least,
                      RoomIn(cgroupRoot / "memory" / path, "memory.limit_in_bytes", "memory.usage_in_bytes"));
        }
    }
    return least;
}

uint64_t ProcessMemoryRoom() {
    const OwnSize own = ReadOwnSize();
    uint64_t room = Left(PhysicalMemory(), own.resident);
    rlimit addressSpace{};
    // An address-space limit counts everything mapped, touched or not, so mapped is subtracted
    // here where the physical figure uses resident.
    if (getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY)
        room = std::min<uint64_t>(room, Left(addressSpace.rlim_cur, own.mapped));
    if (const auto group = ControlGroupRoom(ReadText("/proc/self/cgroup"), "/sys/fs/cgroup"))
        room = std::min(room, *group);
    return room;
}

// Does nothing while a block is held. On failure the pointer stays null without an exception, so a
// later call tries again.
void HoldMemoryReserve() {
    // Mapped but never touched: it counts against an address-space limit without taking memory.
    if (!Reserve())
        Reserve().reset(new (std::nothrow) char[kReserveBytes]);
}

void ReleaseMemoryReserve() {
    Reserve().reset();
}

}  // namespace vyk::core
