#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/EventPump.h"
#include "app/Platform.h"
#include "app/ProgramFont.h"
#include "core/Errors.h"
#include "support/ScriptedPlatform.h"

namespace vyk::test {
namespace {

// The family the font database gives for a font, as text drawn with it uses it.
std::string DrawnFamily(const QFont& font) {
    return QFontInfo(font).family().toStdString();
}

TEST(ApplicationTest, ErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
    ScopedScriptedPlatform platform;
    QPushButton overflowing, failing, working;
    QObject::connect(&overflowing, &QPushButton::clicked, [] { throw IntegerOverflow(); });
    QObject::connect(&failing, &QPushButton::clicked, [] { throw IoError("Cannot write file \"x\""); });
    int clicks = 0;
    QObject::connect(&working, &QPushButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(&overflowing, Qt::LeftButton);
    QTest::mouseClick(&failing, Qt::LeftButton);
    QTest::mouseClick(&working, Qt::LeftButton);
    EXPECT_EQ(platform->errors, (QStringList{"Integer overflow", "Cannot write file \"x\""}));
    EXPECT_EQ(clicks, 1);
}

TEST(ApplicationTest, DelayProcessesEventsAtLeastOnce) {
    for (double seconds : {0.0, -1.0, 0.01}) {
        bool handled = false;
        QTimer::singleShot(0, [&] { handled = true; });
        Delay_seconds(seconds);
        EXPECT_TRUE(handled) << seconds;
    }
}

TEST(ApplicationTest, MessageBoxesAreTitledWithTheProgramNameInTheProgramFont) {
    QString title;
    std::string family;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                title = box->windowTitle();
                family = DrawnFamily(box->findChild<QLabel*>("qt_msgbox_label")->font());
                box->done(0);
            }
    });
    QtPlatform().Information(nullptr, "Text");
    EXPECT_EQ(title, "VYK");
    EXPECT_EQ(family, DrawnFamily(QFont(ProgramFontFamily())));
}

TEST(ApplicationTest, EveryKindOfControlHasTheProgramFontFamily) {
    QMenu popUp;
    QMenuBar menuBar;
    QLineEdit entry;
    QPushButton button;
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    for (QWidget* control : std::initializer_list<QWidget*>{&popUp, &menuBar, &entry, &button, &dialog})
        EXPECT_EQ(DrawnFamily(control->font()), DrawnFamily(QFont(ProgramFontFamily())))
            << control->metaObject()->className();
}

// The window system shows a window's title as it is: no display name is set that it would append.
TEST(ApplicationTest, NoDisplayNameIsAppendedToTitles) {
    const QString name = QApplication::applicationName();
    EXPECT_EQ(name, "VYK");
    QApplication::setApplicationName("renamed");
    EXPECT_EQ(QApplication::applicationDisplayName(), "renamed");
    QApplication::setApplicationName(name);
}

}  // namespace
}  // namespace vyk::test
