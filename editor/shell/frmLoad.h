#pragma once
// The progress window of a load: a status line, a running log and an OK
// button that appears when the load ends, however it ends.
#include <QWidget>

class QLabel;
class QPushButton;

namespace orvex {

class frmLoad : public QWidget {
    Q_OBJECT
public:
    explicit frmLoad(QWidget* parent = nullptr);

    QLabel* lblComp;
    QLabel* lblLoad;
    QPushButton* Command1;
};

} // namespace orvex
