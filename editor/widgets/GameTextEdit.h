#pragma once
// A multi-line text box for one string of game text. It holds only the shown
// characters of the 8-bit set (the display rule), on one paragraph that
// wraps: whatever is typed, pasted, dropped or composed is kept to them, a
// control character arriving raw becoming its stand-in and a character
// without a code being left out. Enter writes the stand-in of 0x0A, so what
// the box shows is what Bytes gives, byte for byte: the document never holds
// a paragraph break, a no-break space or a soft hyphen of its own.
#include <QByteArray>
#include <QPlainTextEdit>

class QMimeData;

namespace orvex {

class GameTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit GameTextEdit(QWidget* parent = nullptr);

    // Shows bytes (their first 0x00 and what follows are not shown).
    void SetBytes(const QByteArray& bytes);
    // One byte per shown character; never a 0x00.
    QByteArray Bytes() const;

    // Text as this box keeps it: stand-ins for raw control characters, the
    // characters without a code left out.
    static QString KeptText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace orvex
