#include "uikit/ProgramFont.h"

#include <QApplication>
#include <QFontDatabase>

namespace vyk {

const QString& ProgramFontFamily() {
    static const QString family = [] {
        for (const char* candidate :
             {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans"})
            if (QFontDatabase::hasFamily(candidate))
                return QString(candidate);
        return QApplication::font().family();
    }();
    return family;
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

}  // namespace vyk
