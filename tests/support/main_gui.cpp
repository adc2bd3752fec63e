#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Screens are tested headless; a display is never needed.
    // A test may ask for a virtual screen of its own ("offscreen:configfile=…").
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
