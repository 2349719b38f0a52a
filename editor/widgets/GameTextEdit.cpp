/*
 * Keeps a text box to characters that have a code in the game's 8-bit set. Typing, input method
 * commits and pasted or dropped text each enter through their own override, and all three pass
 * through KeptText before the document changes. SetBytes and Bytes convert between the document
 * and the stored string.
 */
#include "editor/widgets/GameTextEdit.h"

#include "editor/files/TextHelpers.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

namespace orvex {

GameTextEdit::GameTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on, as in a dialog; a pasted tab is still the byte 0x09.
    setTabChangesFocus(true);
}

QString GameTextEdit::KeptText(const QString& text) {
    const QString raw = FromDisplay(text);
    QString kept;
    kept.reserve(raw.size());
    for (QChar ch : raw) {
        if (IsInSet(ch)) {
            kept.append(ch);
        }
    }
    return ToDisplay(kept);
}

void GameTextEdit::SetBytes(const QByteArray& bytes) {
    setPlainText(DisplayOfBytes(bytes));
}

QByteArray GameTextEdit::Bytes() const {
    // toPlainText would turn a no-break space into a blank; the raw text is
    // the characters as they stand.
    QByteArray bytes = BytesOfDisplay(document()->toRawText());
    // Holds the result to its rule of no 0x00, whatever the conversion gave.
    bytes.removeIf([](char c) { return c == '\0'; });
    return bytes;
}

namespace {
// Whether the text edit would insert the key's text: printable input, not a shortcut.
bool IsTyping(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty()) {
        return false;
    }
    // The keypad flag says only where the key is, so it is masked out. Ctrl and Ctrl+Shift mark
    // shortcuts, while Ctrl+Alt still counts as typing because AltGr may arrive as that pair.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false;
    }
    const QChar c = text.at(0);
    return c.isPrint() || c.category() == QChar::Other_Format ||
           c.category() == QChar::Other_PrivateUse || c.isSurrogate();
}
} // namespace

void GameTextEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The base class would start a new paragraph here, which Bytes could not give back as
        // 0x0A.
        insertPlainText(ToDisplay(QStringLiteral("\n")));
        event->accept();
        return;
    }
    if (IsTyping(event)) {
        const QString kept = KeptText(event->text());
        // Unchanged text falls through to the base class. Changed text is inserted here, and if
        // nothing is left of it the key is swallowed.
        if (kept != event->text()) {
            if (!kept.isEmpty()) {
                insertPlainText(kept);
            }
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void GameTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString kept = KeptText(event->commitString());
    if (kept == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // An event's commit string is replaced through a copy, which carries over the preedit text,
    // its formatting and the range to be replaced, so the composition goes on undisturbed.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
    event->accept();
}

void GameTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) {
        insertPlainText(KeptText(source->text()));
    }
}

} // namespace orvex
