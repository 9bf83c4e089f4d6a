#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace vyk::core {

// A settings or language file in INI form. Every read looks at the file on disk as it is now, so
// a file replaced under an open object gives the new values at the next read. Section and key
// names match without regard to case; a value loses the blanks at both ends and one pair of
// enclosing quotes; a default loses the blanks at its end; at most 2047 characters of a value
// are read. Texts are UTF-8 inside the program; a file is read as UTF-8 when it is (a byte-order
// mark is dropped), else as Windows-1252, and written back in the encoding it was read in; a new
// file is written in Windows-1252. Only a missing file reads as empty: a file that cannot be read
// throws IoError, on reading and before any write, so it is never written over.
struct IniEntry {
    std::string_view section, key, value;
};

class IniFile {
  public:
    explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // What a read gives for a missing key: the default without its trailing blanks, cut to the
    // length a value may have.
    static std::string TrimmedDefault(std::string_view defaultValue);
    // A missing key or a value that is not a whole number gives the default.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
    // "0" is false, any other whole number true; anything else gives the default.
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

    // Replaces the key's value in place, or appends the key at the end of its section, or the
    // section at the end of the file; creates a missing file. The file is rewritten as a whole
    // through a temporary name. Throws IoError when it cannot be read or written, and
    // std::invalid_argument for names and values the file could not give back.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Writes the entries one after the other as WriteString does, with one rewrite of the file.
    void WriteStrings(std::span<const IniEntry> entries);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

  private:
    std::filesystem::path path_;
};

}  // namespace vyk::core
