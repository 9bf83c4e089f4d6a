#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "app/EventPump.h"
#include "app/HandlerGuard.h"
#include "core/Errors.h"
#include "core/IniFile.h"
#include "support/ScriptedPlatform.h"

namespace vyk::test {
namespace {

TEST(ApplicationTest, GuardedHandlerShowsTheErrorAfterItsCleanUpAndTheProgramGoesOn) {
    ScopedScriptedPlatform platform;
    QPushButton overflowing, failing, foreign, working;
    std::vector<qsizetype> errorsSeenByCleanUp;
    const auto connectFailing = [&](QPushButton& button, auto raise) {
        QObject::connect(&button, &QPushButton::clicked, [&, raise] {
            GuardHandler(&button, [&] {
                struct CleanUp {
                    ScopedScriptedPlatform& platform;
                    std::vector<qsizetype>& seen;
                    ~CleanUp() { seen.push_back(platform->errors.size()); }
                } cleanUp{platform, errorsSeenByCleanUp};
                raise();
            });
        });
    };
    connectFailing(overflowing, [] { throw IntegerOverflow(); });
    // A settings write that fails: the folder cannot be written, not even by root.
    connectFailing(failing, [] { IniFile("/proc/vyk.ini").WriteString("s", "k", "v"); });
    connectFailing(foreign, [] { throw 42; });
    int clicks = 0;
    QObject::connect(&working, &QPushButton::clicked, [&] { ++clicks; });
    for (QPushButton* button : {&overflowing, &failing, &foreign, &working})
        QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(platform->errors.size(), 3);
    EXPECT_EQ(platform->errors[0], "Integer overflow");
    EXPECT_TRUE(platform->errors[1].startsWith("Cannot write file \"/proc/vyk.ini\": "));
    EXPECT_EQ(platform->errors[2], "Unknown error");
    // Each clean-up ran before its error box.
    EXPECT_EQ(errorsSeenByCleanUp, (std::vector<qsizetype>{0, 1, 2}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(GuardHandler(&working, [] {}));
}

TEST(ApplicationTest, LastResortReportsAFaultOfTheProgram) {
    ScopedScriptedPlatform platform;
    ReportProgramFault(std::make_exception_ptr(IntegerOverflow()));
    ASSERT_EQ(platform->errors.size(), 1);
    EXPECT_TRUE(platform->errors[0].startsWith("Program fault")) << platform->errors[0].toStdString();
    EXPECT_TRUE(platform->errors[0].endsWith("Integer overflow"));
}

TEST(ApplicationTest, DelayProcessesEventsAtLeastOnce) {
    for (double seconds : {0.0, -1.0, 0.01}) {
        bool handled = false;
        QTimer::singleShot(0, [&] { handled = true; });
        Delay_seconds(seconds);
        EXPECT_TRUE(handled) << seconds;
    }
}

}  // namespace
}  // namespace vyk::test
