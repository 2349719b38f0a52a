#include "tests/support/QtTestMain.h"

#include <QObject>

class UnitTabTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

ORVEX_QTEST_MAIN(UnitTabTest)
#include "UnitTabTest.moc"
