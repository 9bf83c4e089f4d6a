#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <memory>

#include "shell/TF_Main.h"
#include "support/ScriptedPlatform.h"
#include "support/TempFolder.h"

namespace vyk::test {

// A program started in a folder of the test's own, with a scripted platform. Files placed in the
// folder before Start() are there at the program's start.
class ProgramFixture : public testing::Test {
  protected:
    ScopedScriptedPlatform platform;
    TempFolder folder;
    std::unique_ptr<shell::TF_Main> main;
    // The desktop's language, which decides the language of a first start.
    QLocale desktop{QLocale::German, QLocale::Germany};

    void Start() { main = std::make_unique<shell::TF_Main>(folder.Path(), desktop); }
    // Starts in a folder where the German file was written before, so no message is shown.
    void StartQuietly();
    // A second language file, ID 1, "English", with a few texts of the main window and window 1.0.
    void AddEnglishFile();
    // The English language file that ships with the program.
    void AddShippedEnglishFile();
    // Chooses the language of the item with this caption in the language menu.
    void ChooseLanguage(const QString& caption);
};

}  // namespace vyk::test
