#pragma once

#include <QString>
#include <memory>

class QImage;
class QPrinter;
class QWidget;

namespace vyk::uikit {

// Everything that waits for a person or touches the desktop. Windows go through this seam, so
// tests answer questions, pick files and read the clipboard without a person.
class Platform {
  public:
    virtual ~Platform() = default;
    virtual void Information(QWidget* parent, const QString& text) = 0;
    virtual void Error(QWidget* parent, const QString& text) = 0;
    virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
    enum class Answer { Yes, No, Cancel };
    // A question with Yes, No and Cancel; closing the box is Cancel.
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& text) = 0;
    // The chosen path, or an empty text when the user cancelled. A name typed without extension
    // gets the filter's when the filter names one ("Data (*.dat)"); the dialog asks before an
    // existing file is replaced.
    virtual QString SaveFileName(QWidget* parent, const QString& directory, const QString& fileName,
                                 const QString& filter, const QString& title = QString()) = 0;
    virtual QString OpenFileName(QWidget* parent, const QString& directory, const QString& filter,
                                 const QString& title = QString()) = 0;
    virtual void SetClipboardText(const QString& text) = 0;
    virtual QString ClipboardText() = 0;
    virtual void SetClipboardImage(const QImage& image) = 0;
    // Lets the user choose and set up the printer; false when the user cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

Platform& ThePlatform();
// Installs a platform (tests install a scripted one); returns the one it replaces.
std::unique_ptr<Platform> SetPlatform(std::unique_ptr<Platform> platform);

// Message boxes, dialogs and clipboard of the desktop.
class QtPlatform : public Platform {
  public:
    void Information(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& text) override;
    QString SaveFileName(QWidget* parent, const QString& directory, const QString& fileName,
                         const QString& filter, const QString& title = QString()) override;
    QString OpenFileName(QWidget* parent, const QString& directory, const QString& filter,
                         const QString& title = QString()) override;
    void SetClipboardText(const QString& text) override;
    QString ClipboardText() override;
    void SetClipboardImage(const QImage& image) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
};

}  // namespace vyk::uikit
