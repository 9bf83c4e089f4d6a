#include <gtest/gtest.h>

#include <QCoreApplication>

// The session's lock and folder of its own name themselves after the application.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
