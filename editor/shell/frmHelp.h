#pragma once
// The Help window: five questions on the left; the answer to the chosen one,
// read-only, on the right. Modeless; a closed one is deleted.
#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace orvex {

class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    // Shows the answer of the chosen question; with none chosen, changes nothing.
    void lstHelp_Click();
    void Command1_Click();

    QLabel* Label1;
    QListWidget* lstHelp;
    QLabel* Label2;
    QPlainTextEdit* txtHelp;
    QLabel* lblInfo;
    QPushButton* Command1;

private:
    void Form_Load();
};

} // namespace orvex
