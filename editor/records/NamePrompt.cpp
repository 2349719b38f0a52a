/*
 * Reads, writes and prompts for a zero-padded name of fixed width inside a file image.
 * ChangeNameField gets the default text through ReadNameField, repeats the input box until the
 * answer is usable or empty, then takes a snapshot and stores the name through WriteNameField.
 * FitsIn is the bounds check in front of each access.
 */
#include "editor/records/NamePrompt.h"

#include "editor/files/TextHelpers.h"

namespace orvex {

namespace {
bool FitsIn(const QByteArray& image, const NameField& field, std::size_t at) {
    const auto size = static_cast<std::size_t>(image.size());
    // Comparing the width first keeps the unsigned subtraction from wrapping, and at + width is
    // avoided because it could overflow. With 100 bytes and width 12, the last offset accepted is
    // 88.
    return field.width <= size && at <= size - field.width;
}
} // namespace

QByteArray ReadNameField(const QByteArray& image, const NameField& field, std::size_t at) {
    if (!FitsIn(image, field, at)) {
        return {};
    }
    const QByteArray entry =
        image.mid(static_cast<qsizetype>(at), static_cast<qsizetype>(field.width));
    const qsizetype end = entry.indexOf('\0');
    return end < 0 ? entry : entry.left(end);
}

bool WriteNameField(QByteArray& image, const NameField& field, std::size_t at,
                    const QByteArray& name) {
    if (!FitsIn(image, field, at) || static_cast<std::size_t>(name.size()) > field.width) {
        return false;
    }
    QByteArray entry = name;
    // A 5-byte name in a 12-byte field gets 7 zeros, so the replace below swaps equal lengths and
    // nothing after the field moves.
    entry.append(static_cast<qsizetype>(field.width) - name.size(), '\0');
    image.replace(static_cast<qsizetype>(at), entry.size(), entry);
    return true;
}

bool ChangeNameField(Editor& editor, Dialogs& dialogs, const NameField& field, std::size_t at) {
    if (!FitsIn(editor.files.Image(field.image), field, at)) {
        return false;
    }
    const QString current =
        DisplayOfBytes(ReadNameField(editor.files.Image(field.image), field, at));
    for (;;) {
        const QString answer =
            dialogs.InputBox(field.prompt.toString(), kNameTitle.toString(), current);
        if (answer.isEmpty()) {
            return false;
        }
        const QByteArray name = BytesOfDisplay(answer);
        // A character without a code gives 0x00: refused like a long answer.
        if (static_cast<std::size_t>(name.size()) > field.limit || name.contains('\0')) {
            continue;
        }
        editor.PushUndo(field.image);
        return WriteNameField(editor.files.Image(field.image), field, at, name);
    }
}

} // namespace orvex
