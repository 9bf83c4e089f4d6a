#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace vyk::test {

// AddressSanitizer maps terabytes of shadow memory, so a limit of the address space cannot work
// under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceCanBeLimited = false;
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// The address space the process has mapped now.
inline uint64_t MappedBytes() {
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<uint64_t>(sysconf(_SC_PAGE_SIZE));
}

// While it exists, the process may map only `more` bytes beyond what it has mapped now, as under
// `prlimit --as`; the soft limit, so that the old one can come back.
class ScopedAddressSpaceLimit {
  public:
    explicit ScopedAddressSpaceLimit(uint64_t more) {
        getrlimit(RLIMIT_AS, &old_);
        rlimit limited = old_;
        limited.rlim_cur = std::min<uint64_t>(MappedBytes() + more, old_.rlim_max);
        setrlimit(RLIMIT_AS, &limited);
    }
    ~ScopedAddressSpaceLimit() { setrlimit(RLIMIT_AS, &old_); }
    ScopedAddressSpaceLimit(const ScopedAddressSpaceLimit&) = delete;
    ScopedAddressSpaceLimit& operator=(const ScopedAddressSpaceLimit&) = delete;

  private:
    rlimit old_{};
};

}  // namespace vyk::test
