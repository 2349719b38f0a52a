/*
 * Supplies the facility tab's type list, the captions of its 16-bit values, the standard-to-build
 * test and the file offset of a record.
 */
#include "editor/records/FacilityLayout.h"

namespace orvex {

ChoiceList FacilityTypes() {
    ChoiceList list;
    for (std::size_t i = 0; i < kFacilityNames.size(); ++i) {
        list.push_back({kFacilityNames[i].toString(), static_cast<int>(i)});
    }
    list.push_back({QStringLiteral("Hangar"), 16});
    return list;
}

bool IsStandardBuild(int facilityIndex, int value) {
    if (facilityIndex < 0 || facilityIndex >= static_cast<int>(kFacilityCount)) {
        return false;
    }
    return value == StandardBuildValues[static_cast<std::size_t>(facilityIndex)].yes;
}

QString FormatThousands(const QString& text) {
    const qsizetype n = text.size();
    qsizetype lead = 0; // characters of the leftmost group
    if (AnswerNumber(text) > 0) {
        if (n < 4 || n > 10) {
            return text;
        }
        // For "28671" n is 5 and lead is 4 % 3 + 1 = 2, so "28" comes before the first comma.
        lead = (n - 1) % 3 + 1;
    } else {
        if (n < 5 || n > 11) {
            return text;
        }
        // The sign counts as one more character: for "-32768" n is 6 and lead is 4 % 3 + 2 = 3,
        // which keeps "-32" together.
        lead = (n - 2) % 3 + 2;
    }
    QString out = text.left(lead);
    for (qsizetype i = lead; i < n; i += 3) {
        out += QLatin1Char(',');
        out += QStringView(text).mid(i, 3);
    }
    return out;
}

std::int32_t ToSignedWord(std::int32_t value) {
    // 32768 gives -32768 and 65535 gives -1.
    return value > 32767 ? value - 65536 : value;
}

QString ShownWord(std::uint8_t hi, std::uint8_t lo) {
    return FormatThousands(QString::number(ToSignedWord(hi * 256 + lo)));
}

std::size_t FacilityRecordAt(ReleaseId version, std::size_t recordOffset) {
    return RegionOffset(version, Region::B) + recordOffset;
}

} // namespace orvex
