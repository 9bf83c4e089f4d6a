/*
 * Sets up the states a program start can meet, by what lies in the folder beforehand, and switches
 * the language through the window's own menu.
 */
#include "support/ProgramFixture.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace vyk::test {

void ProgramFixture::StartQuietly() {
    Start();
    // The old window goes first; the assignment in Start() alone would build the second while the
    // first still lived.
    main.reset();
    platform->informations.clear();
    Start();
}

void ProgramFixture::AddEnglishFile() {
    folder.Write("1_En-gb.lng",
                 "[F_Main]\r\nLanguage=English\r\nFormCaption=Computer simulation: random walks\r\n"
                 "miAbout=About\r\n"
                 "[F10]\r\nFormCaption=1.0: 1D random walk\r\nLabelSteps=Steps\r\n"
                 "Button_Go[0]=Go\r\nButton_Go[1]=Halt\r\nMsg01=Please enter a number of steps.\r\n");
}

void ProgramFixture::AddShippedEnglishFile() {
    QFile file(VYK_ENGLISH_FILE);
    if (!file.open(QIODevice::ReadOnly))
        FAIL() << "cannot read " << VYK_ENGLISH_FILE;
    folder.Write("1_En-gb.lng", file.readAll());
}

void ProgramFixture::ChooseLanguage(const QString& caption) {
    for (QAction* item : main->LanguageMenu()->actions())
        if (item->text() == caption)
            return item->trigger();
    // Ends only this helper; the calling test runs on, marked as failed.
    FAIL() << "no language item " << caption.toStdString();
}

}  // namespace vyk::test
