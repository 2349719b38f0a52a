#include "editor/files/TextHelpers.h"

#include <array>

namespace orvex {

namespace {

// Windows-1252 from 0x80 to 0x9F; the unassigned codes stand for themselves.
constexpr std::array<char16_t, 32> kHigh{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80 to 0x9F a code is its own Unicode value. Inside, 0x85 takes kHigh[5], which is
// 0x2026, the ellipsis.
constexpr char16_t SetChar(unsigned code) {
    if (code >= 0x80 && code <= 0x9F) {
        return kHigh[code - 0x80];
    }
    return static_cast<char16_t>(code);
}

// The visible stand-in of a code that has no glyph of its own, or 0.
constexpr char16_t StandIn(unsigned code) {
    if (code >= 0x01 && code <= 0x1F) {
        return static_cast<char16_t>(0x2400 + code); // Control Pictures
    }
    switch (code) {
    case 0x7F:
        return 0x2421;
    case 0x81:
        return 0x2422;
    case 0x8D:
        return 0x2423;
    case 0x8F:
        return 0x2424;
    case 0x90:
        return 0x2425;
    case 0x9D:
        return 0x2426;
    case 0xA0:
        return 0x237D; // shouldered open box, the usual sign for a no-break space
    case 0xAD:
        return 0x2010; // a plain hyphen for the invisible soft hyphen
    default:
        return 0;
    }
}

// Reverse tables over the whole 16-bit range, built once.
struct Tables {
    // An entry of 0 means no match, in this table and the next.
    std::array<std::uint8_t, 65536> codeOfChar{};
    std::array<std::uint8_t, 65536> codeOfStandIn{};
    Tables() {
        for (unsigned k = 1; k <= 255; ++k) {
            codeOfChar[SetChar(k)] = static_cast<std::uint8_t>(k);
            if (char16_t s = StandIn(k)) {
                codeOfStandIn[s] = static_cast<std::uint8_t>(k);
            }
        }
    }
};

const Tables& SetTables() {
    static const Tables t;
    return t;
}

} // namespace

QChar CharOfCode(std::uint8_t code) {
    return QChar(SetChar(code));
}

bool IsInSet(QChar ch) {
    return SetTables().codeOfChar[ch.unicode()] != 0;
}

std::int16_t GetCharCode(const QString& text) {
    if (text.size() != 1) {
        return 0;
    }
    return SetTables().codeOfChar[text.at(0).unicode()];
}

QString PadHex2(const QString& text) {
    if (text.size() == 1) {
        return QStringLiteral("0") + text;
    }
    if (text.isEmpty()) {
        return QStringLiteral("00");
    }
    return text;
}

QString HexOfByte(std::uint8_t value) {
    return QString::number(value, 16).toUpper();
}

QString TextOfBytes(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto code = static_cast<std::uint8_t>(c);
        if (code == 0) {
            break;
        }
        text.append(CharOfCode(code));
    }
    return text;
}

QString ToDisplay(const QString& setText) {
    QString out = setText;
    for (QChar& ch : out) {
        const std::uint8_t code = SetTables().codeOfChar[ch.unicode()];
        // A character outside the set has code 0 and stays as it is. A tab has code 9 and becomes
        // 0x2409.
        if (char16_t s = StandIn(code); code != 0 && s != 0) {
            ch = QChar(s);
        }
    }
    return out;
}

QString FromDisplay(const QString& displayText) {
    QString out = displayText;
    for (QChar& ch : out) {
        if (std::uint8_t code = SetTables().codeOfStandIn[ch.unicode()]) {
            ch = CharOfCode(code);
        }
    }
    return out;
}

QString DisplayOfBytes(const QByteArray& bytes) {
    return ToDisplay(TextOfBytes(bytes));
}

QByteArray BytesOfDisplay(const QString& displayText) {
    const QString text = FromDisplay(displayText);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        // A character outside the set gives a 0x00 byte, where TextOfBytes would end the text;
        // IsInSet tells such characters apart beforehand.
        bytes.append(static_cast<char>(GetCharCode(QString(ch))));
    }
    return bytes;
}

} // namespace orvex
