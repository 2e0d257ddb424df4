#include <QGuiApplication>
#include <gtest/gtest.h>
#include "platform/Log.h"

// Tests run headless: fonts and SVG need a GUI application, on the
// offscreen platform.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    lab::installFaultCounter();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
