#include <gtest/gtest.h>

#include "shell/VykApplication.h"
#include "uikit/EventPump.h"
#include "uikit/WalkWindow.h"

// Window tests run under the program's own application object, offscreen, and hand over to the
// event loop at every step of a run, showing the run on the controls each time, so that a click
// takes effect at a known step and sees what the run has made so far.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vyk::shell::VykApplication app(argc, argv);
    vyk::uikit::HandOverPacer::SetInterval(std::chrono::microseconds(0));
    vyk::uikit::WalkWindow::SetViewInterval(std::chrono::milliseconds(0));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
