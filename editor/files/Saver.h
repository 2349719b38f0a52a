#pragma once
// Save, the backups and the master backups: each writes images of the open
// file set by atomic replacement, in a fixed order, and stops at the first
// file that fails, naming it and the system's reason.
#include "editor/files/FileSet.h"

#include <QString>

#include <functional>

namespace orvex {

struct SaveResult {
    bool ok = true;
    QString fileName; // the file that failed
    QString error;    // the system's reason
};

// Called after each file has been committed (tests use it to stop part-way).
using AfterFile = std::function<void(const QString& fileName)>;

// Save: with backups, first the four files as loaded beside the game files
// (".bak"), then the four working images over the game files. The string
// files are created anew as "ENGLISH.dat" and "ENGLISH2.dat"; each game file
// must still be where Load found it.
SaveResult SaveFiles(const FileSet& files, bool makeBackups, const AfterFile& after = {});

// The four files as loaded, as "(MASTER).bak" copies.
SaveResult WriteMasterBackups(const FileSet& files, const AfterFile& after = {});

} // namespace orvex
