#pragma once
// The 8-bit character set (Windows-1252, its five unassigned codes standing for
// the C1 controls of the same number), the two small text helpers, and the one
// rule by which game bytes are shown as text and typed text goes back to bytes.
#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdint>

namespace orvex {

// The character of code (0 gives the NUL character).
QChar CharOfCode(std::uint8_t code);

// Whether ch is one of the set's characters 1 to 255.
bool IsInSet(QChar ch);

// A text of one character of the set gives its code; every other text gives 0.
std::int16_t GetCharCode(const QString& text);

// "7" -> "07", "" -> "00"; any other text is returned unchanged.
QString PadHex2(const QString& text);

// The upper-case hexadecimal text of a byte, as the views pass it to PadHex2.
QString HexOfByte(std::uint8_t value);

// The bytes as characters of the set, up to the first 0x00 byte.
QString TextOfBytes(const QByteArray& bytes);

// Display mapping. Control codes (1 to 31, 127, the five C1 codes), the
// no-break space and the soft hyphen have no visible glyph of their own, so
// they are shown as stand-ins outside the set; every other character shows
// as itself. FromDisplay maps the stand-ins back, so what is shown and what
// is typed go back to the same bytes.
QString ToDisplay(const QString& setText);
QString FromDisplay(const QString& displayText);

// TextOfBytes then ToDisplay: how every list line, caption and input-box
// default shows game bytes.
QString DisplayOfBytes(const QByteArray& bytes);

// Typed or shown text back to bytes, one byte per character through
// GetCharCode after undoing the display mapping.
QByteArray BytesOfDisplay(const QString& displayText);

} // namespace orvex
