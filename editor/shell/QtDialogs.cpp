/*
 * Runs each dialog as a local object that blocks in exec() until the user answers, then turns Qt's
 * result into the interface's own type. A cancelled text prompt gives a null string, a cancelled
 * file dialog gives nullopt. Opening and saving share one helper, which first converts the filter
 * text to Qt's form.
 */
#include "editor/shell/QtDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

namespace orvex {

QString QtFilterOf(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts pair up as description and patterns, and a last part without a partner is dropped.
    // "A|*.a;*.b" becomes "A (*.a *.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title,
                            const QString& defaultText) {
    QInputDialog box(parent_);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    box.setInputMode(QInputDialog::TextInput);
    // A caller that tests isEmpty() sees Cancel and an accepted blank field alike.
    if (box.exec() != QDialog::Accepted) {
        return {};
    }
    return box.textValue();
}

Dialogs::Answer QtDialogs::MessageBox(const QString& text, const QString& title, Buttons buttons) {
    QMessageBox box(parent_);
    box.setWindowTitle(title);
    box.setText(text);
    if (buttons == Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        // The result of exec() is ignored, so closing the box with Esc counts as Ok too.
        return Answer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Enter gives Yes by default; Esc and the window's close button give No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

namespace {
std::optional<QString> RunFileDialog(QWidget* parent, const QString& filter,
                                     const QString& startPath, bool save) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QtFilterOf(filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The open dialog accepts a name that does not exist; the load reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (save) {
        // The dialog returns the name of an existing file without asking, so any question about
        // overwriting is left to the caller.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!startPath.isEmpty()) {
        dialog.selectFile(startPath);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}
} // namespace

std::optional<QString> QtDialogs::OpenFile(const QString& filter, const QString& startPath) {
    return RunFileDialog(parent_, filter, startPath, false);
}

std::optional<QString> QtDialogs::SaveFile(const QString& filter, const QString& startPath) {
    return RunFileDialog(parent_, filter, startPath, true);
}

} // namespace orvex
