/*
 * Splits a file into lines ended by LF, CR or CR LF, reading it in chunks into one buffer. Next
 * looks for a line end from position_ on and calls Fill while it finds none. The line it returns
 * is a view into that buffer, so it holds only until the following call.
 */
#include "scalingcore/LineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Errors.h"

namespace vyk::scalingcore {

namespace {

constexpr size_t kChunkSize = 1 << 16;

// The first CR or LF at or after `from`, or npos. find_first_of calls memchr once for every
// byte to test it against the set of two; this loop reads a line in a fraction of that.
size_t FindLineEnd(std::string_view text, size_t from) {
    const auto end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                  [](char c) { return c == '\n' || c == '\r'; });
    return end == text.end() ? std::string_view::npos : static_cast<size_t>(end - text.begin());
}

[[noreturn]] void Fail(const std::filesystem::path& path, int error) {
    throw core::IoError("Cannot read file \"" + path.string() + "\": " + std::strerror(error));
}

}  // namespace

std::optional<LineReader> LineReader::Open(const std::filesystem::path& path, uint64_t offset) {
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        // Only a missing file gives an empty result; other failures to open throw.
        if (errno == ENOENT)
            return std::nullopt;
        Fail(path, errno);
    }
    if (offset > 0 && ::fseeko(file.get(), static_cast<off_t>(offset), SEEK_SET) != 0)
        Fail(path, errno);
    return LineReader(std::move(file), path);
}

LineReader::LineReader(std::unique_ptr<std::FILE, Closer> file, std::filesystem::path path)
    : file_(std::move(file)), path_(std::move(path)) {}

bool LineReader::Fill(size_t& scan) {
    // Drops the lines already returned, so the buffer does not grow with the file. scan moves with
    // the bytes: position 10 and scan 50 become 0 and 40.
    if (position_ > 0) {
        buffer_.erase(0, position_);
        scan -= position_;
        position_ = 0;
    }
    const size_t old = buffer_.size();
    buffer_.resize(old + kChunkSize);
    // Cleared so that an old error is not reported for this read; if fread sets none, EIO stands
    // in.
    errno = 0;
    const size_t count = std::fread(buffer_.data() + old, 1, kChunkSize, file_.get());
    buffer_.resize(old + count);
    // A short read is not yet the end; only a read of nothing sets atEnd_.
    if (count == 0) {
        if (std::ferror(file_.get()))
            Fail(path_, errno != 0 ? errno : EIO);
        atEnd_ = true;
    }
    if (onChunk)
        onChunk();
    return count > 0;
}

bool LineReader::Next(std::string_view& line) {
    lineEnd_ = {};
    if (tooLong_)
        return false;
    size_t scan = position_;
    while (true) {
        const size_t end = FindLineEnd(buffer_, scan);
        if (end != std::string::npos && end - position_ <= kMaxLineLength) {
            // A CR at the end of the buffer may be the first half of CR LF.
            if (buffer_[end] == '\r' && end + 1 == buffer_.size() && !atEnd_) {
                // scan stays on the CR, which is tested again once the next byte is there or the
                // end is known. Otherwise a CR LF split between chunks would count as two line
                // ends and add an empty line.
                scan = end;
                Fill(scan);
                continue;
            }
            const size_t endLength =
                buffer_[end] == '\r' && end + 1 < buffer_.size() && buffer_[end + 1] == '\n' ? 2 : 1;
            const std::string_view all(buffer_);
            line = all.substr(position_, end - position_);
            lineEnd_ = all.substr(end, endLength);
            position_ = end + endLength;
            ++lineNumber_;
            return true;
        }
        // Also reached when a line end was found too far away. tooLong_ stays set, so later calls
        // return false too.
        if (buffer_.size() - position_ > kMaxLineLength) {
            tooLong_ = true;
            return false;
        }
        if (atEnd_) {
            if (position_ == buffer_.size())
                return false;
            // The last line may lack a line end; lineEnd_ then stays empty.
            line = std::string_view(buffer_).substr(position_);
            position_ = buffer_.size();
            ++lineNumber_;
            return true;
        }
        // Bytes already searched are not searched again after the next chunk.
        scan = buffer_.size();
        Fill(scan);
    }
}

}  // namespace vyk::scalingcore
