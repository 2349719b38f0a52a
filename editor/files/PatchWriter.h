#pragma once
// File > "Make Patch Files": one patch file from the working images of the
// open installation, whatever its release. The whole file is built before
// the dialog is shown and written with one atomic write.
#include "editor/files/FileSet.h"
#include "shared/io/Dialogs.h"

#include <QByteArray>
#include <QString>

namespace orvex {

// The patch of the open set, or (bytes empty) the message that says why the
// format cannot carry it: an ENGLISH.DAT holding the code 255 is refused,
// naming the first string that holds it.
struct PatchBuffer {
    QByteArray bytes;
    QString refusal;
};
PatchBuffer BuildPatchBuffer(const FileSet& files);

// Builds the patch, asks for its file in cdlg2 (a save dialog that adds no
// extension and asks nothing when the file exists) and writes exactly the
// patch there. Cancel and success show nothing; a refusal or a failing write
// is shown in a message naming the string, or the file and the system's
// reason. Changes no image and no undo or Save state. Without a complete
// installation open it does nothing.
void MakePatchFiles(const FileSet& files, Dialogs& dialogs, CommonDialog& cdlg2);

} // namespace orvex
