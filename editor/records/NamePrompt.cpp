#include "editor/records/NamePrompt.h"

#include "editor/files/TextHelpers.h"

#include <algorithm>

namespace orvex {

namespace {

// Every character of the typed text (stand-ins already mapped back) has a code.
bool AllInSet(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return IsInSet(c); });
}

} // namespace

bool ChangeNameField(Editor& editor, Dialogs& dialogs, const NameField& field, std::size_t at) {
    const QByteArray& image = editor.files.Image(field.image);
    if (field.width == 0 || !ReadByte(image, at + field.width - 1)) {
        return false;
    }
    const auto size = static_cast<qsizetype>(field.width);
    const QString prompt = field.prompt.toString();
    QString answer;
    for (;;) {
        const QString current = DisplayOfBytes(image.mid(static_cast<qsizetype>(at), size));
        answer = dialogs.InputBox(prompt, kNameTitle.toString(), current);
        if (answer.isEmpty()) {
            return false;
        }
        if (static_cast<std::size_t>(answer.size()) <= field.maxChars &&
            AllInSet(FromDisplay(answer))) {
            break;
        }
    }
    QByteArray bytes = BytesOfDisplay(answer);
    bytes.resize(size, '\0');
    editor.PushUndo(field.image);
    QByteArray& target = editor.files.Image(field.image);
    for (qsizetype k = 0; k < size; ++k) {
        WriteByte(target, at + static_cast<std::size_t>(k), static_cast<std::uint8_t>(bytes[k]));
    }
    return true;
}

} // namespace orvex
