#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "uikit/Platform.h"

namespace vyk::test {

// Records every message and answers questions and file dialogs from a script.
class ScriptedPlatform : public uikit::Platform {
  public:
    QStringList informations;
    QStringList errors;
    QStringList questions;
    std::deque<bool> yesNoAnswers;          // an empty script answers No
    std::deque<Answer> yesNoCancelAnswers;  // an empty script answers Cancel; both kinds go to questions
    std::deque<QString> fileAnswers;        // an empty script cancels
    QString clipboard;
    QImage clipboardImage;
    // Each answer chooses a printer that writes a PDF file of that name; an empty script cancels.
    std::deque<QString> printerAnswers;
    // What each file dialog was opened with, in order.
    struct FileDialog {
        QString directory;
        QString fileName;  // the proposed name; empty for an open dialog
        QString filter;
        QString title;
    };
    std::vector<FileDialog> fileDialogs;

    void Information(QWidget*, const QString& text) override { informations << text; }
    void Error(QWidget*, const QString& text) override { errors << text; }
    bool AskYesNo(QWidget*, const QString& text) override;
    Answer AskYesNoCancel(QWidget*, const QString& text) override;
    QString SaveFileName(QWidget*, const QString& directory, const QString& fileName, const QString& filter,
                         const QString& title = QString()) override {
        fileDialogs.push_back({directory, fileName, filter, title});
        return NextFile();
    }
    QString OpenFileName(QWidget*, const QString& directory, const QString& filter,
                         const QString& title = QString()) override {
        fileDialogs.push_back({directory, {}, filter, title});
        return NextFile();
    }
    void SetClipboardText(const QString& text) override { clipboard = text; }
    QString ClipboardText() override { return clipboard; }
    void SetClipboardImage(const QImage& image) override { clipboardImage = image; }
    bool ChoosePrinter(QWidget*, QPrinter& printer) override;

  private:
    QString NextFile();
};

// Installs a fresh scripted platform for the lifetime of the object.
class ScopedScriptedPlatform {
  public:
    ScopedScriptedPlatform();
    ~ScopedScriptedPlatform();
    ScriptedPlatform* operator->() { return platform_; }
    ScriptedPlatform& operator*() { return *platform_; }

  private:
    ScriptedPlatform* platform_;
    std::unique_ptr<uikit::Platform> previous_;
};

}  // namespace vyk::test
