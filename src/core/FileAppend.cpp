#include "core/FileAppend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/Errors.h"
#include "lang/MessageTexts.h"

namespace vyk {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int error) {
    throw IoError(MessageText("ErrorCannotWrite", {path.string(), SystemErrorText(error)}));
}

int OpenForAppend(const std::filesystem::path& path, bool& created) {
    created = false;
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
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

}  // namespace

void AppendToFile(const std::filesystem::path& path, std::string_view bytes, std::string_view headerWhenNew) {
    bool created = false;
    const int fd = OpenForAppend(path, created);
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        const int error = errno;
        ::close(fd);
        Fail(path, error);
    }
    std::string joined;
    if (created && !headerWhenNew.empty()) {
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

}  // namespace vyk
