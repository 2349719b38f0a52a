#pragma once
// Between Qt's byte arrays and the plain bytes that the Qt-free formats take.
#include "shared/core/PatchFile.h"

#include <QByteArray>

namespace orvex {

inline ByteView ViewOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

inline QByteArray ArrayOf(ByteView bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

} // namespace orvex
