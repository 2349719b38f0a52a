// The value prompts' number reader under libFuzzer: any answer, typed as
// UTF-8 or made of arbitrary UTF-16 code units, is read without a crash, and
// where WholeNumber gives a value, AnswerNumber reads the same one.
#include "editor/records/ValuePrompts.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool Same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

void Read(const QString& answer) {
    const double any = orvex::AnswerNumber(answer);
    const std::optional<double> whole = orvex::WholeNumber(answer);
    if (whole) {
        Check(Same(*whole, any));
        const double rounded = orvex::RoundHalfEven(*whole);
        Check(std::isnan(*whole) || std::isinf(*whole) || std::fabs(rounded - *whole) <= 0.5);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Read(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    Read(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
    return 0;
}
