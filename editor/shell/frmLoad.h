#pragma once
// The progress window of a load: a status line, a running log and an OK
// button that appears when the load ends, however it ends.
#include "editor/files/Loader.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace orvex {

class frmLoad : public QWidget, public LoadProgress {
    Q_OBJECT
public:
    explicit frmLoad(QWidget* parent = nullptr);

    // Shown and brought forward with both labels empty, for a load to begin.
    void Begin();

    void SetStatus(const QString& text) override;
    void AppendLog(const QString& text) override;
    void ShowOk() override;

    QLabel* lblComp;
    QLabel* lblLoad;
    QPushButton* Command1;
};

} // namespace orvex
