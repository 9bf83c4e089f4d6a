// INI reading and writing: the file's bytes, then after a 0 byte an entry "section\1key\1value"
// to write. A written entry must read back as the rules say, or be refused.
#include <fstream>
#include <stdexcept>

#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/IniFile.h"

namespace {

// Strips blanks and tabs only; a line break or other control byte at an end stays and counts in
// the comparison.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vyk;
    const std::string_view input = fuzz::AsText(data, size);
    // Without a 0 byte split is npos, so the whole input is the file and nothing is written.
    const size_t split = input.find('\0');
    const std::string_view file = input.substr(0, split);
    const std::filesystem::path path = fuzz::Scratch().Path() / "t.ini";
    // The temporary stream closes at the end of this statement, so the bytes have left its buffer
    // before ini uses the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << file;

    core::IniFile ini(path);
    // The results are dropped: these reads only have to get through whatever the bytes hold.
    ini.ReadString("F_Main", "Language", "");
    ini.ReadInteger("F21", "Delay", 5);
    if (split == std::string_view::npos)
        return 0;

    const std::string_view entry = input.substr(split + 1);
    const size_t first = entry.find('\1');
    const size_t second = first == entry.npos ? entry.npos : entry.find('\1', first + 1);
    if (second == entry.npos)
        return 0;
    const std::string_view section = entry.substr(0, first);
    const std::string_view key = entry.substr(first + 1, second - first - 1);
    const std::string_view value = entry.substr(second + 1);
    try {
        ini.WriteString(section, key, value);
    } catch (const std::invalid_argument&) {
        return 0;
    } catch (const core::IoError&) {
        return 0;  // a name the scratch folder cannot hold
    }
    std::string_view expected = Trim(value);
    // One matching pair of quotes is taken off, after the trim, so blanks inside it survive: '" a
    // "' gives ' a '. A lone quote is shorter than 2 and stays.
    if (expected.size() >= 2 && (expected.front() == '"' || expected.front() == '\'') &&
        expected.back() == expected.front())
        expected = expected.substr(1, expected.size() - 2);
    // The default is not empty, so a lost entry cannot pass for one written empty.
    FUZZ_CHECK(ini.ReadString(section, key, "\1missing") == expected);
    return 0;
}
