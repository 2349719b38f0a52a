#pragma once
// Where an installation's data files lie, by the rule both programs share:
// the executable's folder, with ".." appended for the DOS releases, then
// "geodata" and the file's name.
#include "shared/core/ReleaseTable.h"

#include <QString>

namespace orvex {

// The folder whose geodata subfolder holds the data files: the executable's
// folder, with ".." appended for the DOS releases (kept literally, not resolved).
QString MakeGameFolder(const QString& exeFolder, ReleaseId version);

// GameFolder + "geodata" + name, joined with the native separator.
QString DataFilePath(const QString& gameFolder, const QString& name);

} // namespace orvex
