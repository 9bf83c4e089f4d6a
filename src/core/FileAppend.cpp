#include "core/FileAppend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/Errors.h"
#include "core/MessageTexts.h"

namespace vyk::core {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int error) {
    throw IoError(MessageText("ErrorCannotWrite", {path.string(), SystemErrorText(error)}));
}

int OpenForAppend(const std::filesystem::path& path, bool& created) {
    created = false;
    int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        created = fd >= 0;
    }
    if (fd < 0)
        Fail(path, errno);
    return fd;
}

// All of bytes, or the error number of the write that failed.
int WriteAll(int fd, std::string_view bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        written += static_cast<size_t>(n);
    }
    return 0;
}

// The number of the file's last line: its line ends (LF, CR LF or a CR alone) plus one.
int64_t LastLineNumber(int fd, off_t size) {
    int64_t ends = 0;
    char chunk[65536];
    char previous = 0;
    for (off_t at = 0; at < size;) {
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            ends += chunk[i] == '\n' ? previous != '\r' : chunk[i] == '\r';
            previous = chunk[i];
        }
        at += n;
    }
    return ends + 1;
}

// A file that ends inside a line would glue the appended bytes to that line.
void RefuseUnfinishedLine(const std::filesystem::path& path, int fd, off_t size) {
    if (size == 0)
        return;
    char last = 0;
    if (::pread(fd, &last, 1, size - 1) != 1) {
        const int error = errno;
        ::close(fd);
        Fail(path, error == 0 ? EIO : error);
    }
    if (last == '\n' || last == '\r')
        return;
    const int64_t line = LastLineNumber(fd, size);
    ::close(fd);
    throw IoError(MessageText("ErrorUnendedLine", {path.string(), std::to_string(line)}));
}

// The file's length without its unended last line: just after its last line end, or 0.
off_t EndedLength(const std::filesystem::path& path, int fd, off_t size) {
    char chunk[4096];
    for (off_t end = size; end > 0;) {
        const off_t begin =
            end > static_cast<off_t>(sizeof chunk) ? end - static_cast<off_t>(sizeof chunk) : 0;
        const ssize_t n = ::pread(fd, chunk, static_cast<size_t>(end - begin), begin);
        if (n != end - begin) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            Fail(path, error);
        }
        for (off_t at = end; at > begin; --at)
            if (chunk[at - 1 - begin] == '\n' || chunk[at - 1 - begin] == '\r')
                return at;
        end = begin;
    }
    return 0;
}

// Cuts the unended last line off; returns the new length.
off_t CutOffUnendedLine(const std::filesystem::path& path, int fd, off_t size) {
    const off_t ended = EndedLength(path, fd, size);
    if (ended != size && ::ftruncate(fd, ended) != 0) {
        const int error = errno;
        ::close(fd);
        Fail(path, error);
    }
    return ended;
}

}  // namespace

void AppendToFile(const std::filesystem::path& path, std::string_view bytes, std::string_view headerWhenNew,
                  UnendedLine unended) {
    bool created = false;
    const int fd = OpenForAppend(path, created);
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        const int error = errno;
        ::close(fd);
        Fail(path, error);
    }
    if (unended == UnendedLine::CutOff)
        before.st_size = CutOffUnendedLine(path, fd, before.st_size);
    else
        RefuseUnfinishedLine(path, fd, before.st_size);
    std::string joined;
    // A file that was only an unended line gets its header like a new one.
    if ((created || before.st_size == 0) && !headerWhenNew.empty()) {
        joined.reserve(headerWhenNew.size() + bytes.size());
        joined.append(headerWhenNew).append(bytes);
        bytes = joined;
    }
    int error = WriteAll(fd, bytes);
    if (error != 0) {
        // Cut the partial line off; for a file of its own making nothing of it should remain.
        if (created) {
            ::close(fd);
            ::unlink(path.c_str());
        } else {
            static_cast<void>(::ftruncate(fd, before.st_size));
            ::close(fd);
        }
        Fail(path, error);
    }
    if (::close(fd) != 0) {
        error = errno;
        if (created)
            ::unlink(path.c_str());
        else
            static_cast<void>(::truncate(path.c_str(), before.st_size));
        Fail(path, error);
    }
}

}  // namespace vyk::core
