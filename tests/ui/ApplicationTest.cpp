#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/EventPump.h"
#include "core/Errors.h"
#include "support/ScriptedPlatform.h"

namespace vyk::test {
namespace {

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

}  // namespace
}  // namespace vyk::test
