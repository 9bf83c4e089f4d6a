/*
 * Keeps the program's font family in one function-local static and hands it to Qt's application
 * fonts. Every reader and the override reach the same string through ChosenFamily, so a new choice
 * shows at the next call of ProgramFontFamily. Fonts already given to Qt keep the former family
 * until UseProgramFontEverywhere runs again.
 */
#include "uikit/ProgramFont.h"

#include <QApplication>
#include <QFontDatabase>

namespace vyk::uikit {

namespace {

QString& ChosenFamily() {
    // The search runs once and stops at the first hit: with just Arial and Liberation Sans
    // installed, the result is Arial.
    static QString family = [] {
        for (const char* candidate : ProgramFontCandidates())
            if (QFontDatabase::hasFamily(candidate))
                return QString(candidate);
        return ToolkitFontFamily();
    }();
    return family;
}

}  // namespace

std::span<const char* const> ProgramFontCandidates() {
    // Static, because the returned span points into the array after the call has ended.
    static constexpr const char* kCandidates[] = {"MS Sans Serif", "Microsoft Sans Serif", "Arial",
                                                  "Liberation Sans", "Nimbus Sans"};
    return kCandidates;
}

const QString& ProgramFontFamily() {
    return ChosenFamily();
}

void ChooseProgramFontFamily(const QString& family) {
    ChosenFamily() = family.isEmpty() ? ToolkitFontFamily() : family;
}

QString ToolkitFontFamily() {
    // The platform's font, which the application's font replaced.
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

void UseProgramFontEverywhere() {
    const QString& family = ProgramFontFamily();
    QFont font = QApplication::font();
    font.setFamilies({family});
    QApplication::setFont(font);
    // The platform may give some kinds of controls fonts of their own; these follow the family too.
    for (const char* kind :
         {"QMenu", "QMenuBar", "QMessageBox", "QTipLabel", "QStatusBar", "QLabel", "QPushButton", "QCheckBox",
          "QRadioButton", "QToolButton", "QAbstractItemView", "QListView", "QHeaderView", "QComboMenuItem",
          "QComboLineEdit", "QDockWidgetTitle", "QMdiSubWindowTitleBar", "QSmallFont", "QMiniFont"}) {
        QFont kindFont = QApplication::font(kind);
        kindFont.setFamilies({family});
        QApplication::setFont(kindFont, kind);
    }
}

}  // namespace vyk::uikit
