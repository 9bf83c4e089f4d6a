#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vyk::core {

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
            // Left uninitialised, as every place is written before it is read.
            chunks_.push_back(std::unique_ptr<T[]>(new T[kChunkSize]));
        chunks_.back()[offset] = value;
        ++size_;
    }
    const T& operator[](size_t i) const { return chunks_[i / kChunkSize][i & (kChunkSize - 1)]; }
    T& operator[](size_t i) { return chunks_[i / kChunkSize][i & (kChunkSize - 1)]; }
    size_t size() const { return size_; }
    // The memory a list of `count` elements holds: its whole chunks and their pointers.
    static size_t BytesFor(size_t count) {
        const size_t chunks = (count + kChunkSize - 1) / kChunkSize;
        return chunks * (kChunkSize * sizeof(T) + sizeof(std::unique_ptr<T[]>));
    }
    // The memory the list holds now, and once one more element is in.
    size_t BytesHeld() const { return BytesFor(size_); }
    size_t BytesAfterPush() const { return BytesFor(size_ + 1); }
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

// Whole numbers from `lo` to `hi` in steps of `step`, each stored in the fewest bits their count
// needs: the end points of a run of N ±1 steps (R = 2k − N, k = 0 … N) take the bits of N, not 32,
// and a run whose end points can only be 0 takes none.
class CompactIntegers {
  public:
    CompactIntegers() = default;
    // Values in [lo, hi] with the spacing step (≥ 1); lo ≤ hi.
    CompactIntegers(int64_t lo, int64_t hi, int64_t step = 1) { reset(lo, hi, step); }
    // The given values, within the range from their least to their greatest.
    CompactIntegers(std::initializer_list<int32_t> values) {
        if (values.size() != 0)
            reset(std::min(values), std::max(values));
        for (int32_t value : values)
            push_back(value);
    }

    // Empties the list and sets its range.
    void reset(int64_t lo, int64_t hi, int64_t step = 1) {
        clear();
        lo_ = lo;
        step_ = step;
        bits_ = static_cast<unsigned>(std::bit_width(static_cast<uint64_t>((hi - lo) / step)));
    }
    // A value of the range: lo + a whole number of steps, at most hi.
    void push_back(int64_t value) {
        const uint64_t code = static_cast<uint64_t>((value - lo_) / step_);
        if (bits_ != 0) {
            const uint64_t bit = static_cast<uint64_t>(size_) * bits_;
            const size_t word = bit / 64;
            const unsigned offset = bit % 64;
            const bool spans = offset + bits_ > 64;
            while (words_.size() <= word + spans)
                words_.push_back(0);
            words_[word] |= code << offset;
            if (spans)
                words_[word + 1] |= code >> (64 - offset);
        }
        ++size_;
    }
    int64_t operator[](size_t i) const {
        if (bits_ == 0)
            return lo_;
        const uint64_t bit = static_cast<uint64_t>(i) * bits_;
        const size_t word = bit / 64;
        const unsigned offset = bit % 64;
        uint64_t code = words_[word] >> offset;
        if (offset + bits_ > 64)
            code |= words_[word + 1] << (64 - offset);
        code &= (uint64_t{1} << bits_) - 1;
        return lo_ + static_cast<int64_t>(code) * step_;
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    unsigned bits() const { return bits_; }
    void clear() {
        words_.clear();
        size_ = 0;
    }
    // The memory the list holds now, and once one more value is in.
    size_t BytesHeld() const { return ChunkedVector<uint64_t>::BytesFor(words_.size()); }
    size_t BytesAfterPush() const {
        return ChunkedVector<uint64_t>::BytesFor(((size_ + 1) * bits_ + 63) / 64);
    }

  private:
    ChunkedVector<uint64_t> words_;
    size_t size_ = 0;
    int64_t lo_ = 0;
    int64_t step_ = 1;
    unsigned bits_ = 0;
};

}  // namespace vyk::core
