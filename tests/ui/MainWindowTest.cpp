#include "tests/support/QtTestMain.h"

#include <QObject>

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

ORVEX_QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
