#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vyk {

// A growing array kept in chunks of equal size: appending never moves what is stored, so a list of
// any length needs little more than its own size, also while it grows, and clear() gives the
// memory back.
template <typename T>
class ChunkedVector {
  public:
    ChunkedVector() = default;
    ChunkedVector(std::initializer_list<T> values) {
        for (const T& value : values)
            push_back(value);
    }

    void push_back(T value) {
        const size_t offset = size_ & (kChunkSize - 1);
        if (offset == 0)
            chunks_.push_back(std::make_unique_for_overwrite<T[]>(kChunkSize));
        chunks_.back()[offset] = value;
        ++size_;
    }
    const T& operator[](size_t i) const { return chunks_[i / kChunkSize][i & (kChunkSize - 1)]; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() {
        chunks_.clear();
        chunks_.shrink_to_fit();
        size_ = 0;
    }

  private:
    static constexpr size_t kChunkSize = size_t{1} << 16;
    std::vector<std::unique_ptr<T[]>> chunks_;
    size_t size_ = 0;
};

// The steps of a ±1 walk, one bit each: set for +1, clear for −1.
class StepBits {
  public:
    void push_back(int32_t step) {
        if (step > 0)
            current_ |= uint64_t{1} << (size_ & 63);
        if ((++size_ & 63) == 0) {
            words_.push_back(current_);
            current_ = 0;
        }
    }
    int32_t operator[](size_t i) const {
        const uint64_t word = i / 64 < words_.size() ? words_[i / 64] : current_;
        return (word >> (i & 63)) & 1 ? 1 : -1;
    }
    size_t size() const { return size_; }
    void clear() {
        words_.clear();
        current_ = 0;
        size_ = 0;
    }

  private:
    ChunkedVector<uint64_t> words_;
    uint64_t current_ = 0;  // the steps after the last whole word
    size_t size_ = 0;
};

}  // namespace vyk
