#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IniFile.h"

namespace vyk::lang {

// The program's language files in its folder: the active copy "language.lng", the lookup of
// every user-interface text, the choice of a language by its ID and the German file.
class LanguageFiles {
  public:
    // What the selection tells the user; the main window shows it in message boxes.
    class Messages {
      public:
        virtual ~Messages() = default;
        virtual void Information(const std::string& text) = 0;
        virtual void Error(const std::string& text) = 0;
    };

    static constexpr std::string_view kActiveFileName = "language.lng";
    static constexpr std::string_view kGermanFileName = "0_De-de.lng";

    LanguageFiles(std::filesystem::path programDir, Messages& messages);

    bool IsOpen() const { return langFile_ != nullptr; }
    void Open();
    void Close() { langFile_.reset(); }

    // The text of Key in Section, with escapes turned into line breaks; Default when missing, and
    // also when the active file cannot be read, which is then reported.
    std::string ReadLangString(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const;
    void WriteLangString(std::string_view section, std::string_view key, std::string_view value);

    // Makes the file of the ID the active copy; falls back to ID 0, writing the German file when
    // there is none. On return id holds the ID selected.
    void SelectLanguage(int32_t& id);
    void WriteDefaultLanguageFile();
    // The first start (no active file yet) in the desktop's language ("en", "fr"), when a
    // language file of that language other than German lies in the folder: the German file is
    // written as at every first start, that file's first-start message is shown in its own
    // language, and the file becomes the active one. False, with nothing done, otherwise.
    bool SelectDesktopLanguage(std::string_view desktopLanguage, int32_t& id);
    // The language files for the desktop's language ("en", "fr") that a first start tries, in
    // order: none once the program has started in this folder (its active file exists), and never
    // the German one, which a first start takes as designed.
    std::vector<std::string> DesktopLanguageFiles(std::string_view desktopLanguage) const;
    // The language of the active file, by its name ("0_De-de.lng" gives "de"); German while no
    // file was made active.
    std::string ActiveLanguage() const;

    // Lists the language files (every "*.lng" but the active copy) into LangFileNames and
    // returns the language names to append to the menu after the fixed German item.
    std::vector<std::string> ScanLanguageFiles();
    const std::vector<std::string>& LangFileNames() const { return langFileNames_; }
    // The ID of the menu item with this index, when its file name begins with a whole number.
    std::optional<int32_t> IdOfMenuItem(size_t index) const;

    // The ID a language file's name begins with, when it is a whole number.
    static std::optional<int32_t> IdOfFileName(std::string_view fileName);
    // The language code a language file's name gives: the two or three letters after the ID
    // ("1_En-gb.lng" gives "en"); empty for a name that gives none.
    static std::string LanguageOfFileName(std::string_view fileName);

  private:
    std::filesystem::path programDir_;
    Messages& messages_;
    std::unique_ptr<core::IniFile> langFile_;
    std::vector<std::string> langFileNames_;
    std::string activeFileName_;
    mutable bool readFailureShown_ = false;
};

// The ID of the start-up language that the settings file gives ([F_Main] Language; a value that
// is not a whole number gives 0), or none when it gives no ID. Throws IoError when the settings
// file exists but cannot be read.
std::optional<int32_t> SettingsLanguageId(const core::IniFile& settings);

// The language file that a start of the windows in programDir makes active, chosen as they choose
// it (the settings file's ID, at a first start without one the desktop's language, else German;
// an ID without a file falls back to German) but without writing a file or showing a message;
// none when not even a German file is there, so that the built-in German texts serve. Throws
// IoError when the settings file exists but cannot be read.
std::optional<std::filesystem::path> StartLanguageFile(const std::filesystem::path& programDir,
                                                       std::string_view desktopLanguage);

}  // namespace vyk::lang
