/*
 * Swaps the translator for Qt's own texts when the program's language changes. At most one is held
 * at a time.
 */
#include "shell/QtTranslations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace vyk::shell {

QString QtTranslations::FileOf(const QString& language) {
    if (language.isEmpty())
        return {};
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + language + ".qm";
    return QFileInfo::exists(file) ? file : QString();
}

void QtTranslations::Use(const QString& language) {
    // The old translator leaves the application as it is destroyed.
    translator_.reset();
    const QString file = FileOf(language);
    if (file.isEmpty())
        return;
    // Qt does not take ownership of an installed translator, so the member keeps it alive. If
    // loading or installing fails, it is freed here.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file) && QCoreApplication::installTranslator(translator.get()))
        translator_ = std::move(translator);
}

}  // namespace vyk::shell
