#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vyk::scalingcore {

// Reads a file line by line in chunks, so that a file of any size costs a bounded amount of
// memory. A line ends at LF, at CR LF or at a CR alone; a last line without an end counts.
class LineReader {
  public:
    // The longest line taken; a longer one ends the reading (TooLong).
    static constexpr size_t kMaxLineLength = 1 << 20;

    // Nothing when the file does not exist; IoError naming the file when it cannot be opened or
    // read. Reading begins at byte `offset`.
    static std::optional<LineReader> Open(const std::filesystem::path& path, uint64_t offset = 0);

    // The next line without its end, valid until the next call; false at the end of the file
    // and at a line longer than kMaxLineLength.
    bool Next(std::string_view& line);
    // The end of the line last given: "\n", "\r\n", "\r", or nothing at the end of the file.
    std::string_view LineEnd() const { return lineEnd_; }
    // Lines given so far.
    int64_t LineNumber() const { return lineNumber_; }
    bool TooLong() const { return tooLong_; }
    // Called after every chunk read from the disk: the place to hand events over.
    std::function<void()> onChunk;

  private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    LineReader(std::unique_ptr<std::FILE, Closer> file, std::filesystem::path path);
    // Appends the next chunk to the buffer, dropping what was given before; false at the end.
    bool Fill(size_t& scan);

    std::unique_ptr<std::FILE, Closer> file_;
    std::filesystem::path path_;
    std::string buffer_;
    size_t position_ = 0;  // first byte of the buffer not yet given
    bool atEnd_ = false;
    bool tooLong_ = false;
    int64_t lineNumber_ = 0;
    std::string_view lineEnd_;
};

}  // namespace vyk::scalingcore
