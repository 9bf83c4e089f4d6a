#include "core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/Errors.h"

namespace vyk {

namespace fs = std::filesystem;

std::optional<std::string> ReadFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(content).str();
}

namespace {

[[noreturn]] void Fail(const fs::path& path, int error) {
    throw IoError("Cannot write file \"" + path.string() + "\": " + std::strerror(error));
}

}  // namespace

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::string pattern = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        Fail(path, errno);
    const fs::path temp = pattern;
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            Fail(path, error);
        }
        written += static_cast<size_t>(n);
    }
    // mkstemp creates the file private; a program file is readable like any other.
    ::fchmod(fd, 0644);
    if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail(path, error);
    }
}

bool CopyFileAtomically(const fs::path& source, const fs::path& target) {
    const auto bytes = ReadFileBytes(source);
    if (!bytes)
        return false;
    try {
        WriteFileAtomically(target, *bytes);
        return true;
    } catch (const IoError&) {
        return false;
    }
}

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return UpperAscii(a) == UpperAscii(b);
}

bool LessByUpperCase(std::string_view a, std::string_view b) {
    const std::string ua = UpperAscii(a), ub = UpperAscii(b);
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

namespace {

bool Matches(std::string_view name, std::string_view pattern) {
    if (pattern.empty())
        return name.empty();
    if (pattern[0] == '*') {
        for (size_t skip = 0; skip <= name.size(); ++skip)
            if (Matches(name.substr(skip), pattern.substr(1)))
                return true;
        return false;
    }
    if (name.empty())
        return false;
    if (pattern[0] != '?' && UpperAscii(name.substr(0, 1)) != UpperAscii(pattern.substr(0, 1)))
        return false;
    return Matches(name.substr(1), pattern.substr(1));
}

}  // namespace

std::vector<std::string> ListFolder(const fs::path& folder, std::string_view pattern, bool filesOnly) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (filesOnly && it->is_directory(error))
            continue;
        const std::string name = it->path().filename().string();
        if (Matches(name, pattern))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return LessByUpperCase(a, b); });
    return names;
}

}  // namespace vyk
