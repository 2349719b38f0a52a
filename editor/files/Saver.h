#pragma once
// Save, the backups and the master backups: each writes images of the open
// file set as one staged write (shared/io/StagedWrite.h): every file is
// written in full and synced beside its target before the first is replaced,
// then all are put in place in a fixed order. A failure names the file and
// the system's reason; before the first replacement it leaves every file as
// it was.
#include "editor/files/FileSet.h"
#include "shared/io/StagedWrite.h"

namespace orvex {

using SaveResult = io::WriteResult;

// Called after each file has been put in place (tests use it to stop part-way).
using AfterFile = io::AfterCommit;

// Save: with backups, first the four files as loaded beside the game files
// (".bak"), then the four working images over the game files. The string
// files are created anew as "ENGLISH.dat" and "ENGLISH2.dat"; each game file
// must still be where Load found it. A backup that holds the file as loaded
// already is kept; while the game file still holds it, the backup becomes
// the old game file itself rather than a copy written anew.
SaveResult SaveFiles(const FileSet& files, bool makeBackups, const AfterFile& after = {});

// The four files as loaded, as "(MASTER).bak" copies.
SaveResult WriteMasterBackups(const FileSet& files, const AfterFile& after = {});

} // namespace orvex
