/*
 * Holds the one object through which message boxes, file dialogs, the clipboard and the choice of
 * printer are reached, and implements it with Qt. Code that fetches it through ThePlatform at each
 * use follows an exchange made by SetPlatform. The message methods share one box function, which
 * returns once the user has answered.
 */
#include "uikit/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRegularExpression>

#include "uikit/ProgramTitle.h"

namespace vyk::uikit {

namespace {

// Created at the first use, with the Qt implementation as the default.
std::unique_ptr<Platform>& Installed() {
    static std::unique_ptr<Platform> platform = std::make_unique<QtPlatform>();
    return platform;
}

// The program's texts break lines the old way, with carriage returns, alone or paired with a
// line feed in either order; the toolkit's message boxes break at line feeds only.
QString WithLineFeeds(QString text) {
    // The order matters: pairs are reduced before lone carriage returns, or "\r\n" would become
    // two breaks. "a\r\nb\rc" ends as "a\nb\nc".
    return text.replace("\r\n", "\n").replace("\n\r", "\n").replace('\r', '\n');
}

}  // namespace

Platform& ThePlatform() {
    return *Installed();
}

// The swap leaves the former object in the parameter, so the caller receives it and can put it
// back later. Dropping the result destroys it, and references taken earlier from ThePlatform then
// dangle. The argument must not be null when ThePlatform is called next, as the pointer is
// dereferenced there.
std::unique_ptr<Platform> SetPlatform(std::unique_ptr<Platform> platform) {
    std::swap(Installed(), platform);
    return platform;
}

namespace {

int ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, kProgramTitle, WithLineFeeds(text), buttons, parent);
    // Keeps a text that contains something like markup, such as a name in angle brackets, from
    // being read as rich text.
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

}  // namespace

void QtPlatform::Information(QWidget* parent, const QString& text) {
    ShowMessage(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

void QtPlatform::Error(QWidget* parent, const QString& text) {
    ShowMessage(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

bool QtPlatform::AskYesNo(QWidget* parent, const QString& text) {
    return ShowMessage(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

Platform::Answer QtPlatform::AskYesNoCancel(QWidget* parent, const QString& text) {
    switch (ShowMessage(parent, QMessageBox::Question, text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Anything other than a clear Yes or No counts as Cancel.
        default:
            return Answer::Cancel;
    }
}

QString QtPlatform::SaveFileName(QWidget* parent, const QString& directory, const QString& fileName,
                                 const QString& filter, const QString& title) {
    QFileDialog dialog(parent, title, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QDir(directory).filePath(fileName));
    // One pattern "*.ext" in the filter: its extension is the default.
    static const QRegularExpression onePattern(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    // "Text (*.txt)" gives the suffix txt, while "Data (*.txt *.csv)" does not match and sets
    // none.
    if (const QRegularExpressionMatch match = onePattern.match(filter); match.hasMatch())
        dialog.setDefaultSuffix(match.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString QtPlatform::OpenFileName(QWidget* parent, const QString& directory, const QString& filter,
                                 const QString& title) {
    return QFileDialog::getOpenFileName(parent, title, directory, filter);
}

void QtPlatform::SetClipboardText(const QString& text) {
    QApplication::clipboard()->setText(text);
}

QString QtPlatform::ClipboardText() {
    return QApplication::clipboard()->text();
}

void QtPlatform::SetClipboardImage(const QImage& image) {
    QApplication::clipboard()->setImage(image);
}

bool QtPlatform::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace vyk::uikit
