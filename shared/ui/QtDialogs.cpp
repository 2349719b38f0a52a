/*
 * Shows modal boxes and hands back the user's choice as plain values; no file is opened or written
 * here. Input and message boxes live on the stack and end with the call. File dialogs stay in
 * fileDialogs_ under their name: set up at the first request, lent to the asking window while
 * shown, then detached again with their folder and settings intact.
 */
#include "shared/ui/QtDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>

namespace orvex {

namespace {
// The window whose handler asks.
QWidget* Asker() {
    // Null when no window of the program is active; the box then has no parent.
    return QApplication::activeWindow();
}
} // namespace

QString QtFilterOf(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Descriptions and patterns alternate, so the loop takes them in pairs, and a last description
    // without patterns is dropped. "Text|*.txt;*.log" becomes "Text (*.txt *.log)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

// Constructor and destructor are defined here because the unique_ptrs in the map need the complete
// QFileDialog to delete it; the header only declares that class.
QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

QString QtDialogs::InputBox(const QString& prompt, const QString& title,
                            const QString& defaultText) {
    QInputDialog box(Asker());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    box.setInputMode(QInputDialog::TextInput);
    if (box.exec() != QDialog::Accepted) {
        // A cancelled box and an accepted empty text both come back empty, so isEmpty() cannot
        // tell them apart.
        return {};
    }
    return box.textValue();
}

Dialogs::Answer QtDialogs::MessageBox(const QString& text, const QString& title, Buttons buttons) {
    QMessageBox box(Asker());
    box.setWindowTitle(title);
    box.setText(text);
    if (buttons == Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return Answer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box counts as No, while Enter takes the default, Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<QString> QtDialogs::RunFileDialog(const QString& dialog, const QString& filter,
                                                const QString& startPath, bool save) {
    // The first request under a name makes an empty slot, filled below. Filter and mode are
    // applied only then, so one name has to stand for one filter and one mode.
    std::unique_ptr<QFileDialog>& slot = fileDialogs_[dialog];
    if (!slot) {
        slot = std::make_unique<QFileDialog>();
        slot->setObjectName(dialog);
        slot->setOption(QFileDialog::DontUseNativeDialog);
        slot->setNameFilter(QtFilterOf(filter));
        slot->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // The open dialog accepts a name that does not exist; the caller reports it.
        slot->setFileMode(QFileDialog::AnyFile);
        if (save) {
            slot->setOption(QFileDialog::DontConfirmOverwrite);
        }
    }
    QFileDialog& box = *slot;
    if (!startPath.isEmpty()) {
        box.selectFile(startPath);
    }
    // Tied to the asking window only while it is shown: the dialog outlives
    // every window of the run.
    QWidget* asker = Asker();
    if (asker == &box || box.isAncestorOf(asker)) {
        asker = nullptr; // the dialog itself, still active as it closed last time
    }
    // The flags are passed along because setParent without them would clear the window flag and
    // turn the dialog into a plain child widget.
    box.setParent(asker, box.windowFlags());
    const int result = box.exec();
    // The dialog lives on, hidden; the file name's completion list, a window
    // of its own, would otherwise stay on the screen.
    for (QLineEdit* edit : box.findChildren<QLineEdit*>()) {
        if (QCompleter* completer = edit->completer()) {
            completer->popup()->hide();
        }
    }
    // A parent deletes its children, so a dialog left attached would be destroyed with the window
    // while fileDialogs_ still owns it.
    box.setParent(nullptr, box.windowFlags());
    if (result != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return box.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::OpenFile(const QString& dialog, const QString& filter,
                                           const QString& startPath) {
    return RunFileDialog(dialog, filter, startPath, false);
}

std::optional<QString> QtDialogs::SaveFile(const QString& dialog, const QString& filter,
                                           const QString& startPath) {
    return RunFileDialog(dialog, filter, startPath, true);
}

} // namespace orvex
