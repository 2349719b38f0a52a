#pragma once
// The patch applier's logic, without widgets: Open reads a patch file and the
// executable of the installation to change and prepares the four images;
// Apply writes them. Every question goes through the dialogs interface.
#include "shared/io/Dialogs.h"

#include <QByteArray>
#include <QString>

namespace orvex {

// What an Open prepares, kept until the next Open that succeeds.
struct PatchFields {
    QByteArray PatchData; // the patch file as read
    QString ExePath;      // the executable as chosen
    QString ExeFolder;    // the executable's folder
    QString GameFolder;   // ExeFolder, with ".." for the DOS releases
    QByteArray ExeImage;  // the executable with the patch's blocks at its release's offsets
    QByteArray ObDataImage;
    QByteArray EnglishImage;
    QByteArray English2Image;
};

class Patcher {
public:
    explicit Patcher(Dialogs& dialogs) : dialogs_(dialogs) {}

    // Asks for the patch (cdlgOpen) and then the executable (cdlgPatch),
    // reads both whole, recognises the release by the executable's length
    // and cuts the patch. Ends silently on Cancel and on every failure,
    // leaving Apply not ready and the fields of the last successful Open as
    // they were; on success shows "All files loaded." and makes Apply ready.
    // Returns whether Apply is ready.
    bool Open();

    // Precondition for writing anything: Ready(). Checks that all four files
    // can be written before writing the first, then writes the executable,
    // ENGLISH.dat and ENGLISH2.dat (under exactly these names) and
    // obdata.dat. On success shows "The patch has been applied." and Apply is
    // no longer ready; on a failure shows a message naming the file and the
    // reason, and Apply stays ready for another try. Returns whether it applied.
    bool Apply();

    bool Ready() const { return ready_; }
    const PatchFields& Fields() const { return fields_; }

    CommonDialog cdlgOpen{QStringLiteral("cdlgOpen"), QStringLiteral("Patch File (*.qel)|*.qel")};
    CommonDialog cdlgPatch{QStringLiteral("cdlgPatch"),
                           QStringLiteral("QEL Executable (qel.exe)|*.exe")};

private:
    Dialogs& dialogs_;
    PatchFields fields_;
    bool ready_ = false;
};

} // namespace orvex
