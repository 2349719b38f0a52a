#pragma once
// The dialogs interface on Qt's own widgets: QInputDialog, QMessageBox and the
// widget-based QFileDialog. Each box belongs to the window that asks (the
// active one), and each named file dialog is one object for the whole run,
// so it keeps its folder and opens quickly.
#include "shared/io/Dialogs.h"

#include <map>
#include <memory>

class QFileDialog;

namespace orvex {

// "Desc|*.ext|Desc2|*.x" as Qt's "Desc (*.ext);;Desc2 (*.x)".
QString QtFilterOf(const QString& filter);

class QtDialogs : public Dialogs {
public:
    QtDialogs();
    ~QtDialogs() override;

    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    Answer MessageBox(const QString& text, const QString& title, Buttons buttons) override;
    std::optional<QString> OpenFile(const QString& dialog, const QString& filter,
                                    const QString& startPath) override;
    std::optional<QString> SaveFile(const QString& dialog, const QString& filter,
                                    const QString& startPath) override;

private:
    std::optional<QString> RunFileDialog(const QString& dialog, const QString& filter,
                                         const QString& startPath, bool save);

    std::map<QString, std::unique_ptr<QFileDialog>> fileDialogs_;
};

} // namespace orvex
