/*
 * Checks services that the whole user interface shares: handlers that throw end in an error text
 * while the program goes on, the delay lets pending events run, and controls, message boxes and
 * titles carry the program's font and name. The error tests use a scripted platform that collects
 * the texts in a list, so the length of that list at a given moment tells the order of events. The
 * message box test opens a real box and has to close it from a timer.
 */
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
#include <vector>

#include "core/Errors.h"
#include "core/IniFile.h"
#include "support/ScriptedPlatform.h"
#include "uikit/EventPump.h"
#include "uikit/HandlerGuard.h"
#include "uikit/Platform.h"
#include "uikit/ProgramFont.h"

namespace vyk::test {
namespace {

// The family the font database gives for a font, as text drawn with it uses it.
std::string DrawnFamily(const QFont& font) {
    return QFontInfo(font).family().toStdString();
}

TEST(ApplicationTest, GuardedHandlerShowsTheErrorAfterItsCleanUpAndTheProgramGoesOn) {
    ScopedScriptedPlatform platform;
    QPushButton overflowing, failing, foreign, working;
    std::vector<qsizetype> errorsSeenByCleanUp;
    const auto connectFailing = [&](QPushButton& button, auto raise) {
        // The slot keeps its own copy of raise, a parameter that is gone once connectFailing has
        // returned; what it holds by reference are locals of the test, which are still there when
        // the clicks come.
        QObject::connect(&button, &QPushButton::clicked, [&, raise] {
            uikit::GuardHandler(&button, [&] {
                // Its destructor runs while the exception leaves the handler's body, and notes how
                // many errors had been reported by then: 0, 1 and 2 for the three failing buttons.
                struct CleanUp {
                    ScopedScriptedPlatform& platform;
                    std::vector<qsizetype>& seen;
                    ~CleanUp() { seen.push_back(platform->errors.size()); }
                } cleanUp{platform, errorsSeenByCleanUp};
                raise();
            });
        });
    };
    connectFailing(overflowing, [] { throw core::IntegerOverflow(); });
    // A settings write that fails: the folder cannot be written, not even by root.
    connectFailing(failing, [] { core::IniFile("/proc/vyk.ini").WriteString("s", "k", "v"); });
    // An int carries no message, so only the general text can be expected for it.
    connectFailing(foreign, [] { throw 42; });
    int clicks = 0;
    QObject::connect(&working, &QPushButton::clicked, [&] { ++clicks; });
    for (QPushButton* button : {&overflowing, &failing, &foreign, &working})
        QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(platform->errors.size(), 3);
    EXPECT_EQ(platform->errors[0], "Integer overflow");
    EXPECT_TRUE(
        platform->errors[1].startsWith("Die Datei \"/proc/vyk.ini\" kann nicht geschrieben werden: "));
    EXPECT_EQ(platform->errors[2], "Unbekannter Fehler");
    // Each clean-up ran before its error box.
    EXPECT_EQ(errorsSeenByCleanUp, (std::vector<qsizetype>{0, 1, 2}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(uikit::GuardHandler(&working, [] {}));
}

TEST(ApplicationTest, LastResortReportsAFaultOfTheProgram) {
    ScopedScriptedPlatform platform;
    uikit::ReportProgramFault(std::make_exception_ptr(core::IntegerOverflow()));
    ASSERT_EQ(platform->errors.size(), 1);
    EXPECT_TRUE(platform->errors[0].startsWith("Programmfehler")) << platform->errors[0].toStdString();
    EXPECT_TRUE(platform->errors[0].endsWith("Integer overflow"));
}

TEST(ApplicationTest, DelayProcessesEventsAtLeastOnce) {
    // A wait of zero or of negative length must still run the timer's event once.
    for (double seconds : {0.0, -1.0, 0.01}) {
        bool handled = false;
        QTimer::singleShot(0, [&] { handled = true; });
        uikit::Delay_seconds(seconds);
        EXPECT_TRUE(handled) << seconds;
    }
}

TEST(ApplicationTest, MessageBoxesAreTitledWithTheProgramNameInTheProgramFont) {
    QString title;
    std::string family;
    // Set before the box opens, because Information returns only when the box is closed: the timer
    // fires inside the box's own event loop, reads it and ends it with done(0).
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                title = box->windowTitle();
                family = DrawnFamily(box->findChild<QLabel*>("qt_msgbox_label")->font());
                box->done(0);
            }
    });
    uikit::QtPlatform().Information(nullptr, "Text");
    EXPECT_EQ(title, "VYK");
    EXPECT_EQ(family, DrawnFamily(QFont(uikit::ProgramFontFamily())));
}

TEST(ApplicationTest, EveryKindOfControlHasTheProgramFontFamily) {
    QMenu popUp;
    QMenuBar menuBar;
    QLineEdit entry;
    QPushButton button;
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    for (QWidget* control : std::initializer_list<QWidget*>{&popUp, &menuBar, &entry, &button, &dialog})
        EXPECT_EQ(DrawnFamily(control->font()), DrawnFamily(QFont(uikit::ProgramFontFamily())))
            << control->metaObject()->className();
}

// The window system shows a window's title as it is: no display name is set that it would append.
TEST(ApplicationTest, NoDisplayNameIsAppendedToTitles) {
    const QString name = QApplication::applicationName();
    EXPECT_EQ(name, "VYK");
    // Without a display name of its own, Qt gives the application name for it, so the new name
    // shows through. The old name is put back for the tests that share this application object.
    QApplication::setApplicationName("renamed");
    EXPECT_EQ(QApplication::applicationDisplayName(), "renamed");
    QApplication::setApplicationName(name);
}

}  // namespace
}  // namespace vyk::test
