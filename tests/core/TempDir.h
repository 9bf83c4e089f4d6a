/*
 * Gives a test a randomly named folder under the system's temporary directory and deletes it with
 * all its content when the object is destroyed.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/Files.h"

namespace vyk::test {

// A folder of the test's own, removed afterwards.
class TempDir {
  public:
    TempDir() {
        path_ =
            std::filesystem::temp_directory_path() / ("vyk-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    void Write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream closes at the end of the statement, so the bytes can be read back at
        // once. Parent folders in name must already exist.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        return core::ReadFileBytes(path_ / name).value_or("<missing>");
    }

  private:
    std::filesystem::path path_;
};

}  // namespace vyk::test
