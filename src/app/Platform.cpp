/*
 * Keeps the one Platform object through which message boxes, file dialogs and the clipboard are
 * reached, and implements it with Qt. The object can be exchanged while the program runs.
 */
#include "app/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace vyk {

namespace {

std::unique_ptr<Platform>& Installed() {
    // Built at the first use, also when that use is SetPlatform, which then hands back the Qt one.
    static std::unique_ptr<Platform> platform = std::make_unique<QtPlatform>();
    return platform;
}

}  // namespace

Platform& ThePlatform() {
    // Not checked for null, so a null platform must not be in place when this is called.
    return *Installed();
}

std::unique_ptr<Platform> SetPlatform(std::unique_ptr<Platform> platform) {
    // After the swap the parameter holds the former platform; the caller owns it and can put it
    // back later.
    std::swap(Installed(), platform);
    return platform;
}

void QtPlatform::Information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

void QtPlatform::Error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

bool QtPlatform::AskYesNo(QWidget* parent, const QString& text) {
    // Closing the box without choosing counts as No.
    return QMessageBox::question(parent, QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString QtPlatform::SaveFileName(QWidget* parent, const QString& directory, const QString& fileName,
                                 const QString& filter) {
    // Cancelling gives an empty name. An absolute fileName overrides the directory.
    return QFileDialog::getSaveFileName(parent, QString(), QDir(directory).filePath(fileName), filter);
}

QString QtPlatform::OpenFileName(QWidget* parent, const QString& directory, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), directory, filter);
}

void QtPlatform::SetClipboardText(const QString& text) {
    QApplication::clipboard()->setText(text);
}

QString QtPlatform::ClipboardText() {
    return QApplication::clipboard()->text();
}

}  // namespace vyk
