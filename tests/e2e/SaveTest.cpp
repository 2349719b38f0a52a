#include "tests/support/QtTestMain.h"

#include <QObject>

class SaveTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

ORVEX_QTEST_MAIN(SaveTest)
#include "SaveTest.moc"
