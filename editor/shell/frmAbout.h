#pragma once
// The About window: the editor's name, version and warnings beside its icon.
// Modeless; OK, Enter and Esc close it, and a closed one is deleted.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace orvex {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    void cmdOK_Click();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    // The grey and the white decoration line.
    QFrame* Line1;
    QFrame* Line2;
    QPushButton* cmdOK;

private:
    void Form_Load();
};

} // namespace orvex
