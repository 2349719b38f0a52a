/*
 * Supplies a main for one test class. The platform is set before the QApplication exists because
 * Qt picks its platform plugin while constructing it, and the test object comes after, so it can
 * own widgets and is destroyed first.
 */
#pragma once
// A Qt Test main that runs offscreen whether or not a display is present.
#include <QApplication>
#include <QTest>

#define ORVEX_QTEST_MAIN(TestClass)                                                                \
    int main(int argc, char* argv[]) {                                                             \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass tc;                                                                              \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
