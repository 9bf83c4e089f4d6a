/*
 * Checks how much memory the process may still take, from control group files and from the address
 * space limit. The first test builds a small group tree in a temporary folder and hands it over
 * together with the text of a group membership file, so the machine's own groups play no part; the
 * second puts a real limit on the running process.
 */
#include "core/ProcessMemory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/TempDir.h"
#include "support/AddressSpaceLimit.h"

namespace vyk::core {
namespace {

struct GroupFile {
    std::string path;  // below the control groups' root
    std::string text;
};

// An empty room means that no limit applies, whereas 0 means that a limit is used up, as with 120
// bytes used of 100.
struct GroupCase {
    const char* name;
    std::string procSelfCgroup;
    std::vector<GroupFile> files;
    std::optional<uint64_t> room;
};

TEST(ProcessMemoryTest, ControlGroupRoomIsTheLeastLeftUnderAnyLimit) {
    // Every group on the way up counts: the own group leaves 1000 - 300 = 700, its parent 500 -
    // 450 = 50, and the smaller wins.
    const GroupCase cases[] = {
        {"own v2 limit",
         "0::/user/app\n",
         {{"user/app/memory.max", "1000\n"}, {"user/app/memory.current", "300\n"}},
         700},
        {"tighter parent",
         "0::/user/app\n",
         {{"user/app/memory.max", "1000\n"},
          {"user/app/memory.current", "300\n"},
          {"user/memory.max", "500\n"},
          {"user/memory.current", "450\n"}},
         50},
        {"no limit anywhere",
         "0::/user/app\n",
         {{"user/app/memory.max", "max\n"}, {"user/memory.max", "max\n"}},
         std::nullopt},
        {"used beyond the limit",
         "0::/app\n",
         {{"app/memory.max", "100\n"}, {"app/memory.current", "120\n"}},
         0},
        {"v1 memory controller",
         "7:cpu,cpuacct:/x\n5:memory:/app\n",
         {{"memory/app/memory.limit_in_bytes", "2000\n"}, {"memory/app/memory.usage_in_bytes", "500\n"}},
         1500},
        {"no groups", "", {}, std::nullopt},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir root;
        for (const GroupFile& file : c.files) {
            std::filesystem::create_directories((root / file.path).parent_path());
            root.Write(file.path, file.text);
        }
        EXPECT_EQ(ControlGroupRoom(c.procSelfCgroup, root.Path()), c.room) << c.name;
    }
}

TEST(ProcessMemoryTest, RoomStaysWithinTheAddressSpaceLimit) {
    if (!test::kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    constexpr uint64_t kMore = uint64_t{200} << 20;
    // The object needs a name: a temporary would be destroyed at the end of this line, before the
    // room is measured.
    const test::ScopedAddressSpaceLimit limit(kMore);
    const uint64_t room = ProcessMemoryRoom();
    EXPECT_LE(room, kMore);
    EXPECT_GT(room, kMore / 2);
}

}  // namespace
}  // namespace vyk::core
