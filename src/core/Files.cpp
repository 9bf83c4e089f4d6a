#include "core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "core/Errors.h"
// The file layer tells its errors in the active language.
#include "core/MessageTexts.h"

namespace vyk::core {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void FailRead(const fs::path& path, int error) {
    throw IoError(MessageText("ErrorCannotRead", {path.string(), SystemErrorText(error)}));
}

[[noreturn]] void FailWrite(const fs::path& path, int error) {
    throw IoError(MessageText("ErrorCannotWrite", {path.string(), SystemErrorText(error)}));
}

// Closes a descriptor on every path out of a scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports whether the close succeeded (a delayed write error shows here).
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

}  // namespace

std::optional<std::string> ReadFileBytes(const fs::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        FailRead(path, errno);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        FailRead(path, errno);
    if (S_ISDIR(info.st_mode))
        FailRead(path, EISDIR);
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            FailRead(path, errno);
        if (n == 0)
            return content;
        content.append(buffer, static_cast<size_t>(n));
    }
}

namespace {

constexpr std::string_view kTempMarker = ".vyk-tmp-";

// The file a path finally names: symbolic links are followed, also to a target that does not
// exist yet, so that a write goes through the link instead of replacing it.
fs::path FollowLinks(fs::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    FailWrite(path, ELOOP);
}

// Temporary files of a target carry its name, so that those left by an interrupted write are
// recognised and removed by the next write of the same target.
std::string TempPrefix(const fs::path& target) {
    return "." + target.filename().string() + std::string(kTempMarker);
}

void RemoveStaleTemporaries(const fs::path& target) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string prefix = TempPrefix(target);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        // A name of exactly the form mkstemp gives, so that no other file is ever taken.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            it->is_regular_file(ignored))
            fs::remove(it->path(), ignored);
    }
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// At the file's end, or at `offset` when given.
void WriteAll(int fd, std::string_view bytes, const fs::path& target, std::optional<uint64_t> offset = {}) {
    size_t written = 0;
    while (written < bytes.size()) {
        const char* from = bytes.data() + written;
        const size_t size = bytes.size() - written;
        const ssize_t n = offset ? ::pwrite(fd, from, size, static_cast<off_t>(*offset + written))
                                 : ::write(fd, from, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            FailWrite(target, n == 0 ? EIO : errno);
        written += static_cast<size_t>(n);
    }
}

// Hands a long file to the disk as it grows, a piece behind the writer, so that the sync before
// the rename finds little left to write: a stopped run of gigabytes ends within a second.
class DiskPacer {
  public:
    explicit DiskPacer(int fd) : fd_(fd) {}
    void Written(size_t bytes) {
        written_ += bytes;
        while (written_ - handedOver_ >= kPiece) {
#if !defined(__EMSCRIPTEN__)  // the browser build's files live in memory, with no disk behind
            ::sync_file_range(fd_, static_cast<off_t>(handedOver_), kPiece, SYNC_FILE_RANGE_WRITE);
            // The piece before is waited for: the writer never runs more than two pieces ahead.
            if (handedOver_ >= kPiece)
                ::sync_file_range(
                    fd_, static_cast<off_t>(handedOver_ - kPiece), kPiece,
                    SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
#endif
            handedOver_ += kPiece;
        }
    }

  private:
    static constexpr uint64_t kPiece = uint64_t{32} << 20;
    [[maybe_unused]] int fd_;  // unused where files live in memory
    uint64_t written_ = 0;
    uint64_t handedOver_ = 0;
};

// Makes the rename itself durable. File systems that cannot sync a folder say so with EINVAL.
void SyncFolder(const fs::path& folder, const fs::path& target) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return;
    if (::fsync(fd.get()) != 0 && errno != EINVAL)
        FailWrite(target, errno);
}

}  // namespace

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    StreamFileAtomically(path, [bytes](const ByteSink& write) { write(bytes); });
}

void StreamFileAtomically(const fs::path& path, const std::function<void(const ByteSink& write)>& produce) {
    StreamFileAtomically(path, [&produce](const ByteSink& write, const ByteMender&) { produce(write); });
}

void StreamFileAtomically(const fs::path& path,
                          const std::function<void(const ByteSink& write, const ByteMender& mend)>& produce) {
    const fs::path target = FollowLinks(path);
    RemoveStaleTemporaries(target);
    std::string pattern = (target.parent_path() / (TempPrefix(target) + "XXXXXX")).string();
    Descriptor fd(::mkstemp(pattern.data()));
    if (fd.get() < 0)
        FailWrite(target, errno);
    const fs::path temp = pattern;
    struct RemoveTempUnlessRenamed {
        const fs::path& temp;
        bool renamed = false;
        ~RemoveTempUnlessRenamed() {
            if (!renamed)
                ::unlink(temp.c_str());
        }
    } cleanUp{temp};

    // The new file takes the old one's permissions and, where allowed, its owner; a new file
    // gets the usual permissions (mkstemp makes it private).
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        [[maybe_unused]] const int ignored = ::fchown(fd.get(), old.st_uid, old.st_gid);
        ::fchmod(fd.get(), old.st_mode & 07777);
    } else {
        ::fchmod(fd.get(), NewFileMode());
    }
    DiskPacer pacer(fd.get());
    produce(
        [&](std::string_view bytes) {
            WriteAll(fd.get(), bytes, target);
            pacer.Written(bytes.size());
        },
        [&](uint64_t offset, std::string_view bytes) { WriteAll(fd.get(), bytes, target, offset); });
    if (::fsync(fd.get()) != 0 || !fd.Close())
        FailWrite(target, errno);
    if (::rename(temp.c_str(), target.c_str()) != 0)
        FailWrite(target, errno);
    cleanUp.renamed = true;
    SyncFolder(target.parent_path(), target);
}

bool CopyFileAtomically(const fs::path& source, const fs::path& target) {
    const auto bytes = ReadFileBytes(source);
    if (!bytes)
        return false;
    WriteFileAtomically(target, *bytes);
    return true;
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

}  // namespace vyk::core
