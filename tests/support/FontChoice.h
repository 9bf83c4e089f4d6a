#pragma once

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QString>
#include <string>
#include <vector>

#include "uikit/ProgramFont.h"

namespace vyk::test {

// Every family the program may pick on some machine: its candidates, and the toolkit's default
// (empty) where none of them is installed.
inline std::vector<std::string> FontChoices() {
    std::vector<std::string> choices;
    for (const char* candidate : uikit::ProgramFontCandidates())
        choices.emplace_back(candidate);
    choices.emplace_back();
    return choices;
}

// A family as a part of a test's name.
inline std::string FontChoiceName(const std::string& family) {
    std::string name;
    for (char c : family.empty() ? std::string("ToolkitDefault") : family)
        if (c != ' ')
            name += c;
    return name;
}

// Makes `family` the program's family while it lives, for the windows made after it; restores
// the family before it at the end.
class ScopedProgramFont {
  public:
    explicit ScopedProgramFont(const std::string& family) : before_(uikit::ProgramFontFamily()) {
        uikit::ChooseProgramFontFamily(QString::fromStdString(family));
        uikit::UseProgramFontEverywhere();
    }
    ~ScopedProgramFont() {
        uikit::ChooseProgramFontFamily(before_);
        uikit::UseProgramFontEverywhere();
    }
    ScopedProgramFont(const ScopedProgramFont&) = delete;
    ScopedProgramFont& operator=(const ScopedProgramFont&) = delete;

  private:
    QString before_;
};

// Whether this machine has the family; the toolkit's default it always has.
inline bool FontInstalled(const std::string& family) {
    return family.empty() || QFontDatabase::hasFamily(QString::fromStdString(family));
}

}  // namespace vyk::test
