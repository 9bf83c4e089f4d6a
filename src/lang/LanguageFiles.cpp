/*
 * Supplies the program's texts from an active language file in the program folder, with built-in
 * German texts as the fallback. Choosing a language copies the numbered file "<id>_*.lng" over the
 * active one; if no German file is there, one is generated from the built-in texts. Reading needs
 * Open first, while writing opens the file on demand. File errors in these methods mostly end as a
 * message, so the program can go on with what it has. The free functions at the end work out the
 * start language without copying a file or showing a message.
 */
#include "lang/LanguageFiles.h"

#include <cctype>

#include "core/Errors.h"
#include "core/Files.h"
#include "core/GermanTexts.h"
#include "core/LangEscapes.h"
#include "core/Numbers.h"

namespace vyk::lang {

// Touches no file yet; langFile_ stays empty until Open or the first write.
LanguageFiles::LanguageFiles(std::filesystem::path programDir, Messages& messages)
    : programDir_(std::move(programDir)), messages_(messages) {}

void LanguageFiles::Open() {
    langFile_ = std::make_unique<core::IniFile>(programDir_ / kActiveFileName);
}

std::string LanguageFiles::ReadLangString(std::string_view section, std::string_view key,
                                          std::string_view defaultValue) const {
    if (!langFile_)
        return "### error - no ini file assigned ###";
    try {
        std::string text = core::DecodeLangEscapes(langFile_->ReadString(section, key, defaultValue));
        // A successful read re-arms the message, so a later failure is reported again.
        readFailureShown_ = false;
        return text;
    } catch (const core::IoError& error) {
        // An active file that exists but cannot be read is reported once, not at every text of
        // every window; the built-in texts stand in for it.
        if (!readFailureShown_)
            messages_.Error(error.what());
        readFailureShown_ = true;
        return core::DecodeLangEscapes(core::IniFile::TrimmedDefault(defaultValue));
    }
}

void LanguageFiles::WriteLangString(std::string_view section, std::string_view key, std::string_view value) {
    if (!langFile_)
        Open();
    langFile_->WriteString(section, key, core::EncodeLangEscapes(value));
}

// The id is in and out: it comes back as 0 when no file carries the number asked for. An id of 3
// looks for "3_*.lng" and takes the first match.
void LanguageFiles::SelectLanguage(int32_t& id) {
    const std::string pattern = core::IntToStr(id) + "_*.lng";
    auto matches = core::ListFolder(programDir_, pattern, true);
    if (matches.empty()) {
        if (id != 0) {
            messages_.Information("No language file with ID " + core::IntToStr(id) + " found.\n" +
                                  "Default Languge (Deutsch) will be loaded.");
            // Set before the call, which limits the recursion to one level: with id 0 this branch
            // is not entered again.
            id = 0;
            SelectLanguage(id);
            return;
        }
        messages_.Information("Sprache: Deutsch, kein Sprachfile gefunden\n-> erzeuge deutsches Sprachfile");
        WriteDefaultLanguageFile();
        // The folder is listed anew to find the file just written.
        matches = core::ListFolder(programDir_, pattern, true);
        if (matches.empty())
            return;  // the folder cannot be written; the built-in texts serve
    }
    try {
        // The name changes only after a copy that reports success, so ActiveLanguage keeps naming
        // the last file that was really put in place.
        if (core::CopyFileAtomically(programDir_ / matches.front(), programDir_ / kActiveFileName))
            activeFileName_ = matches.front();
    } catch (const core::IoError& error) {
        // The previous active file stays, and with it the language.
        messages_.Error(error.what());
    }
}

// Afterwards the active file holds the German texts, so a caller that wants another language must
// select it after this call, as SelectDesktopLanguage does.
void LanguageFiles::WriteDefaultLanguageFile() {
    if (!langFile_)
        Open();
    try {
        // The stored values already hold their escapes, so they go to the file as they stand. The
        // keys are written as WriteLangString writes them, in one rewrite of the file.
        std::vector<std::string> values;
        std::vector<core::IniEntry> entries;
        for (const core::LangSection& section : core::GermanSections()) {
            // The language's own name is not among the section's texts and is added here;
            // ScanLanguageFiles reads it back for the menu.
            if (section.name == "F_Main")
                entries.push_back({section.name, "Language", core::kGermanLanguageName});
            for (const core::LangText& text : section.texts)
                entries.push_back({section.name, text.key, text.FileValue()});
        }
        values.reserve(entries.size());  // the entries view the values: no reallocation
        for (core::IniEntry& entry : entries)
            entry.value = values.emplace_back(core::EncodeLangEscapes(entry.value));
        langFile_->WriteStrings(entries);
        // The numbered German file is a copy of the active one, so this has to follow the write.
        core::CopyFileAtomically(programDir_ / kActiveFileName, programDir_ / kGermanFileName);
    } catch (const core::IoError& error) {
        messages_.Error("Das deutsche Sprachfile kann im Programmordner\n" + programDir_.string() +
                        "\nnicht geschrieben werden (" + error.what() +
                        ").\nDas Programm verwendet seine eingebauten deutschen Texte.");
    }
}

std::vector<std::string> LanguageFiles::ScanLanguageFiles() {
    std::vector<std::string> languageNames;
    for (const std::string& name : core::ListFolder(programDir_, "*.lng", false)) {
        // The active file is a copy of one of the others and would list its language twice.
        if (name == kActiveFileName)
            continue;
        langFileNames_.push_back(name);
        try {
            languageNames.push_back(core::IniFile(programDir_ / name).ReadString("F_Main", "Language", ""));
        } catch (const core::IoError& error) {
            messages_.Error(error.what());
            // An unreadable file gets an empty name, which the loop below leaves out of the menu.
            languageNames.emplace_back();
        }
    }
    std::vector<std::string> menuNames;
    for (const std::string& language : languageNames)
        if (!language.empty() && !core::EqualsIgnoringCase(language, core::kGermanLanguageName))
            menuNames.push_back(language);
    return menuNames;
}

std::optional<int32_t> LanguageFiles::IdOfMenuItem(size_t index) const {
    if (index >= langFileNames_.size())
        return std::nullopt;
    return IdOfFileName(langFileNames_[index]);
}

// Reads the number before the first underscore: "12_en.lng" gives 12.
std::optional<int32_t> LanguageFiles::IdOfFileName(std::string_view fileName) {
    const size_t underscore = fileName.find('_');
    const core::WholeNumber id = core::ParseWholeNumber(
        underscore == std::string_view::npos ? std::string_view{} : fileName.substr(0, underscore));
    if (!id.valid)
        return std::nullopt;
    return id.value;
}

// Takes the letters after the first underscore up to '-', '_' or '.', in lower case: "3_EN-GB.lng"
// gives "en". A digit among them, or a length other than two or three as in "3_English.lng", gives
// an empty string.
std::string LanguageFiles::LanguageOfFileName(std::string_view fileName) {
    const size_t underscore = fileName.find('_');
    if (underscore == std::string_view::npos)
        return {};
    std::string language;
    for (const char c : fileName.substr(underscore + 1)) {
        if (c == '-' || c == '_' || c == '.')
            break;
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return {};
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language.size() == 2 || language.size() == 3 ? language : std::string{};
}

// Until a file has been selected the answer is German, the language of the built-in texts. A
// selected file without a language code in its name gives an empty string.
std::string LanguageFiles::ActiveLanguage() const {
    return activeFileName_.empty() ? std::string("de") : LanguageOfFileName(activeFileName_);
}

std::vector<std::string> LanguageFiles::DesktopLanguageFiles(std::string_view desktopLanguage) const {
    std::error_code error;
    // An existing active file means a language is already in place, so the desktop's is not
    // offered. The error is tested last because exists sets it; a folder that cannot be examined
    // gives no candidates either.
    if (desktopLanguage.empty() || std::filesystem::exists(programDir_ / kActiveFileName, error) || error)
        return {};
    std::vector<std::string> files;
    for (std::string& name : core::ListFolder(programDir_, "*_*.lng", true)) {
        const std::optional<int32_t> fileId = IdOfFileName(name);
        // ID 0 is left out: it belongs to the German file, which needs no search by desktop
        // language.
        if (fileId && *fileId != 0 && core::EqualsIgnoringCase(LanguageOfFileName(name), desktopLanguage))
            files.push_back(std::move(name));
    }
    return files;
}

// Tries the candidates in turn and takes the first that can be read; false means that nothing was
// selected and id is unchanged.
bool LanguageFiles::SelectDesktopLanguage(std::string_view desktopLanguage, int32_t& id) {
    for (const std::string& name : DesktopLanguageFiles(desktopLanguage)) {
        std::string message;
        try {
            // Read straight from the candidate, as the active file does not hold its texts yet;
            // the greeting thus appears in the new language.
            message = core::IniFile(programDir_ / name)
                          .ReadString("Extras", "DialogFirstStart",
                                      core::GermanDefault("Extras", "DialogFirstStart"));
        } catch (const core::IoError& readError) {
            messages_.Error(readError.what());
            continue;
        }
        messages_.Information(core::DecodeLangEscapes(message));
        // The German file must be made before the selection, because making it overwrites the
        // active file.
        if (core::ListFolder(programDir_, "0_*.lng", true).empty())
            WriteDefaultLanguageFile();
        // The value is present: DesktopLanguageFiles returns only names whose ID could be parsed.
        id = *IdOfFileName(name);
        SelectLanguage(id);
        return true;
    }
    return false;
}

namespace {

// Messages of a selection that must show none.
class NoMessages : public LanguageFiles::Messages {
    void Information(const std::string&) override {}
    void Error(const std::string&) override {}
};

// Uses the same pattern and first match as SelectLanguage, so both settle on the same file for an
// ID.
std::optional<std::string> FirstFileOfId(const std::filesystem::path& programDir, int32_t id) {
    std::vector<std::string> matches = core::ListFolder(programDir, core::IntToStr(id) + "_*.lng", true);
    if (matches.empty())
        return std::nullopt;
    return std::move(matches.front());
}

}  // namespace

std::optional<int32_t> SettingsLanguageId(const core::IniFile& settings) {
    // The text is looked at first because the default 0 of ReadInteger could not be told from a
    // stored 0.
    if (settings.ReadString("F_Main", "Language", "").empty())
        return std::nullopt;
    return settings.ReadInteger("F_Main", "Language", 0);
}

// The order is: a file for the desktop language if the settings name none, then the file of the
// settings' ID, then that of ID 0. With ID 5 stored and only a "0_*.lng" present, the last one is
// returned; with no match at all, nothing.
std::optional<std::filesystem::path> StartLanguageFile(const std::filesystem::path& programDir,
                                                       std::string_view desktopLanguage) {
    const std::optional<int32_t> settingsId = SettingsLanguageId(core::IniFile(programDir / "VYK.ini"));
    if (!settingsId) {
        // Needed only to construct LanguageFiles; the query made through it reports nothing.
        NoMessages quiet;
        const std::vector<std::string> desktopFiles =
            LanguageFiles(programDir, quiet).DesktopLanguageFiles(desktopLanguage);
        if (!desktopFiles.empty())
            return programDir / desktopFiles.front();
    }
    std::optional<std::string> file = FirstFileOfId(programDir, settingsId.value_or(0));
    if (!file)
        file = FirstFileOfId(programDir, 0);
    if (!file)
        return std::nullopt;
    return programDir / *file;
}

}  // namespace vyk::lang
