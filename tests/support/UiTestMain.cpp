#include <gtest/gtest.h>

#include "app/EventPump.h"
#include "app/VykApplication.h"

// Window tests run under the program's own application object, offscreen, and hand over to the
// event loop at every step of a run, so that a click takes effect at a known step.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vyk::VykApplication app(argc, argv);
    vyk::HandOverPacer::SetInterval(std::chrono::microseconds(0));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
