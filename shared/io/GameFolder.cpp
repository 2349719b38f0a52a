/*
 * Builds paths as text without touching the disk: release 4 in "/g/dos" gives "/g/dos/..", and
 * OBDATA.DAT then lies at "/g/dos/../geodata/OBDATA.DAT".
 */
#include "shared/io/GameFolder.h"

#include "shared/io/FileIo.h"

namespace orvex {

QString MakeGameFolder(const QString& exeFolder, ReleaseId version) {
    if (version == 2 || version == 4) {
        return io::JoinPath(exeFolder, QStringLiteral(".."));
    }
    return exeFolder;
}

QString DataFilePath(const QString& gameFolder, const QString& name) {
    return io::JoinPath(io::JoinPath(gameFolder, QStringLiteral("geodata")), name);
}

} // namespace orvex
