#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"
#include "core/IniFile.h"
#include "core/RandomGenerator.h"

class QWidget;

namespace vyk::uikit {

// What the windows and their charts need of the program that holds them: its folder, settings
// file, temp file, random generator and the texts of the active language. The main window
// provides them; the windows reach them through TheProgram, so that they need nothing above.
class ProgramServices {
  public:
    // programDir: the folder of every file of the program, with or without a trailing separator.
    explicit ProgramServices(const QString& programDir);
    virtual ~ProgramServices();
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

    virtual QString ReadLangString(const char* section, const char* key,
                                   std::string_view defaultValue) const = 0;
    // The language files of the program folder.
    virtual const std::vector<std::string>& LangFileNames() const = 0;
    // Shows the help page of the window, or of the nearest window that it belongs to.
    virtual void ShowHelpFor(const QWidget* window) = 0;

    core::RandomGenerator& Generator() { return generator_; }

    // Runs a read of the settings file during start-up. A settings file that exists but cannot be
    // read is reported once, however many windows read it, and each read's defaults stand.
    template <typename Read>
    void ReadSettingsAtStart(Read&& read) {
        try {
            read();
        } catch (const core::IoError& error) {
            if (!settingsFailureShown_)
                ShowError(error.what());
            settingsFailureShown_ = true;
        }
    }

    void DeleteTempIfFlagged();
    const QString ProgramDir;  // with a trailing separator
    const QString TempFileName;
    bool DeleteTempFile = false;
    std::unique_ptr<vyk::core::IniFile> IniFile;

  private:
    static void ShowError(const std::string& text);

    core::RandomGenerator generator_;
    bool settingsFailureShown_ = false;
};

// The program's services while a main window lives, else null.
extern ProgramServices* TheProgram;

}  // namespace vyk::uikit
