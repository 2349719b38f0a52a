#pragma once
// The dialogs interface on Qt's own widgets: QInputDialog, QMessageBox and the
// widget-based QFileDialog.
#include "shared/io/Dialogs.h"

class QWidget;

namespace orvex {

// "Desc|*.ext|Desc2|*.x" as Qt's "Desc (*.ext);;Desc2 (*.x)".
QString QtFilterOf(const QString& filter);

class QtDialogs : public Dialogs {
public:
    // Dialogs are centred on parent when one is given.
    void SetParent(QWidget* parent) { parent_ = parent; }

    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    Answer MessageBox(const QString& text, const QString& title, Buttons buttons) override;
    std::optional<QString> OpenFile(const QString& filter, const QString& startPath) override;
    std::optional<QString> SaveFile(const QString& filter, const QString& startPath) override;

private:
    QWidget* parent_ = nullptr;
};

} // namespace orvex
