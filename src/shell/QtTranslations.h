#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace vyk::shell {

// Qt's own texts (the standard buttons of message boxes, its file and print dialogs) in the
// language of the program's active language file, from Qt's translation files.
class QtTranslations {
  public:
    // language: a language code ("de", "en"); the translation loaded before is removed. A language
    // Qt has no translation for leaves Qt's own English texts, without a message.
    void Use(const QString& language);
    // Where the translation of a language lies; empty when there is none.
    static QString FileOf(const QString& language);

  private:
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace vyk::shell
