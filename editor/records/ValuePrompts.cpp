/*
 * Asks for new field values and writes accepted ones to a file image. ScanNumber is the one
 * parser: AnswerNumber uses it leniently, taking the number at the front, and WholeNumber
 * strictly, refusing leftovers. The byte prompt accepts the lenient reading, while the 16-bit
 * prompt uses it for the limit and needs the strict one before storing. Both loop until an answer
 * is stored or left empty, and touch the image after the undo snapshot.
 */
#include "editor/records/ValuePrompts.h"

#include <QStringList>

#include <cfenv>
#include <cmath>

namespace orvex {

namespace {

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads sign, digits and one period from text (blanks already handled by the
// caller); returns the value and how many characters it used, 0 when none.
struct Scan {
    double value = 0;
    qsizetype used = 0;
    bool digits = false;
};

// used counts a sign or period even when no digit follows: "-." gives used 2, value 0 and digits
// false. A caller that must tell this from a real 0 has to look at digits.
Scan ScanNumber(const QString& text) {
    Scan s;
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    QString digits;
    bool period = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            digits.append(c);
            s.digits = true;
        } else if (c == QLatin1Char('.') && !period) {
            digits.append(c);
            period = true;
        } else {
            break;
        }
    }
    s.used = i;
    if (s.digits) {
        // The added 0 gives a leading period a digit before it: ".5" is converted as "0.5".
        s.value = (QStringLiteral("0") + digits).toDouble();
        if (negative) {
            s.value = -s.value;
        }
    }
    return s;
}
} // namespace

int ShownValue(const ValueField& field, std::uint8_t stored) {
    return field.conversion ? field.conversion->shown(stored) : stored;
}

double AnswerNumber(const QString& answer) {
    QString packed;
    packed.reserve(answer.size());
    for (QChar c : answer) {
        if (!IsBlank(c)) {
            packed.append(c);
        }
    }
    return ScanNumber(packed).value;
}

// Blanks inside the number are not skipped here: "1 2" stops after one of three characters and
// gives none, where AnswerNumber reads 12. A fraction is allowed, so "2.5" gives 2.5 and the
// caller rounds it.
std::optional<double> WholeNumber(const QString& answer) {
    qsizetype b = 0;
    qsizetype e = answer.size();
    while (b < e && IsBlank(answer[b])) {
        ++b;
    }
    while (e > b && IsBlank(answer[e - 1])) {
        --e;
    }
    const QString core = answer.mid(b, e - b);
    Scan s = ScanNumber(core);
    if (!s.digits || s.used != core.size()) {
        return std::nullopt;
    }
    return s.value;
}

// 2.5 gives 2 and 3.5 gives 4. The rounding mode belongs to the whole thread, so the earlier one
// is put back. A value such as -0.4 gives negative zero, which does not count as below 0.
double RoundHalfEven(double value) {
    // nearbyint rounds in the current mode; the default is to nearest, ties to even.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(mode);
    return r;
}

void ChangeByteAmount(Editor& editor, Dialogs& dialogs, const ValueField& field,
                      std::size_t recordAt, const std::function<void()>& view) {
    const std::size_t offset = recordAt + field.offset;
    QByteArray& image = editor.files.Image(field.image);
    // The loop dereferences ReadByte without a test and relies on this check.
    if (!ReadByte(image, offset)) {
        return;
    }
    const QString prompt = field.prompt.toString();
    for (;;) {
        const std::uint8_t current = *ReadByte(image, offset);
        const QString answer = dialogs.InputBox(prompt, kPromptTitle.toString(),
                                                QString::number(ShownValue(field, current)));
        const double number = AnswerNumber(answer);
        // The limit is compared before rounding, so 255.4 is asked again although it would round
        // to 255. This also keeps the cast below within a byte for limits up to 255.
        if (number > field.limit) {
            continue;
        }
        // An answer that has characters but no digits does not end the prompt; it counts as 0.
        if (answer.isEmpty()) {
            return;
        }
        std::optional<std::uint8_t> value;
        if (field.conversion) {
            value = field.conversion->stored(number);
        } else if (const double r = RoundHalfEven(number); r >= 0) {
            // -0.4 rounds to zero and is stored as 0, while -0.6 rounds to -1, leaves value empty
            // and is asked again.
            value = static_cast<std::uint8_t>(r);
        }
        if (!value) {
            continue; // the field cannot hold it: ask again
        }
        // Reached once per call, with the value settled, so refused answers leave no undo step.
        // Entering the current value again still takes one.
        editor.PushUndo(field.image);
        WriteByte(editor.files.Image(field.image), offset, *value);
        if (view) {
            view();
        }
        return;
    }
}

void ChangeFacilityAmount(Editor& editor, Dialogs& dialogs, std::size_t hiOffset,
                          std::size_t loOffset) {
    QByteArray& image = editor.files.ExeImage;
    if (!ReadByte(image, hiOffset) || !ReadByte(image, loOffset)) {
        return;
    }
    for (;;) {
        const int current = *ReadByte(image, hiOffset) * 256 + *ReadByte(image, loOffset);
        const QString answer = dialogs.InputBox(kPrompt16Bit.toString(), kPromptTitle.toString(),
                                                QString::number(current));
        // Commas are dropped so that thousands can be typed as in the prompt: "1,000" is read as
        // 1000.
        const QString plain = QString(answer).remove(QLatin1Char(','));
        if (AnswerNumber(plain) > kLimit16Bit) {
            continue;
        }
        // Only a truly empty answer ends the edit; commas alone are asked again.
        if (answer.isEmpty()) {
            return;
        }
        // Stricter than the byte prompt: "12abc" passes the limit test as 12 but is asked again
        // here.
        const std::optional<double> whole = WholeNumber(plain);
        if (!whole || RoundHalfEven(*whole) < 0) {
            continue; // not a number the field can hold: ask again
        }
        const int value = static_cast<int>(RoundHalfEven(*whole));
        editor.PushUndo(FileId::Exe);
        // 1000 is split into high byte 3 and low byte 232, as 3 * 256 + 232 = 1000. The limit
        // 28671 gives 111 and 255, so the high byte fits.
        WriteByte(editor.files.ExeImage, hiOffset, static_cast<std::uint8_t>(value / 256));
        WriteByte(editor.files.ExeImage, loOffset, static_cast<std::uint8_t>(value % 256));
        return;
    }
}

} // namespace orvex
