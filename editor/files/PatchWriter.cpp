/*
 * Builds a patch from the working images and writes it to a file the user picks. BuildPatchBuffer
 * returns either the bytes or a refusal text, and MakePatchFiles goes on to the save dialog only
 * when that text is empty. A refusal thus ends the run before a path is asked for.
 */
#include "editor/files/PatchWriter.h"

#include "editor/files/TextHelpers.h"
#include "shared/core/PatchFile.h"
#include "shared/io/ByteView.h"
#include "shared/io/WriteTargets.h"

#include <QDir>

namespace orvex {

namespace {

const QString kRefusedTitle = QStringLiteral("Patch not made.");

QString CodeFFRefusal(const QByteArray& english) {
    // Searches for the separator byte of the patch format. The spot found may also lie behind the
    // last string, where there is no line number to name, hence the two wordings below.
    const std::optional<StringSpot> spot = FindStringHolding(ViewOf(english), kPatchSeparatorByte);
    const QString where =
        spot && spot->inString
            ? QStringLiteral("the string on line %1 of ENGLISH.DAT holds it").arg(spot->number)
            : QStringLiteral("the bytes after the last string of ENGLISH.DAT hold it");
    const QString text = spot ? DisplayOfBytes(english.mid(static_cast<qsizetype>(spot->start),
                                                           static_cast<qsizetype>(spot->length)))
                              : QString();
    // Both texts go into one arg call, which fills the places in a single pass. Chained calls
    // would treat a "%1" or "%2" inside the displayed string as a place to fill.
    return QStringLiteral("The patch file cannot be made: the patch format cannot carry the "
                          "code 255 in ENGLISH.DAT, and %1:\n\n%2\n\nChange that string, then "
                          "make the patch again.")
        .arg(where, text);
}

} // namespace

PatchBuffer BuildPatchBuffer(const FileSet& files) {
    const BuiltPatch built =
        BuildPatch(ViewOf(files.ExeImage), files.GameVersion, ViewOf(files.ObDataImage),
                   ViewOf(files.EnglishImage), ViewOf(files.English2Image));
    switch (built.refusal) {
    case BuildRefusal::None:
        return {ArrayOf(built.bytes), {}};
    case BuildRefusal::CodeFFInEnglish:
        return {{}, CodeFFRefusal(files.EnglishImage)};
    // These three share the general message after the switch. With no default label, a compiler
    // that warns about unhandled enumerators can point here when a new refusal is added.
    case BuildRefusal::ExeNotOfRelease:
    case BuildRefusal::ObDataLength:
    case BuildRefusal::EmptyStringFile:
        break;
    }
    return {{},
            QStringLiteral("The patch file cannot be made: the open files are not a complete "
                           "installation.")};
}

void MakePatchFiles(const FileSet& files, Dialogs& dialogs, CommonDialog& cdlg2) {
    if (!files.IsComplete()) {
        return;
    }
    const PatchBuffer patch = BuildPatchBuffer(files);
    // The refusal text decides, not the bytes, so each failing path of BuildPatchBuffer has to
    // return a text that is not empty.
    if (!patch.refusal.isEmpty()) {
        dialogs.MessageBox(patch.refusal, kRefusedTitle, Dialogs::Buttons::Ok);
        return;
    }
    const std::optional<QString> path = cdlg2.ShowSave(dialogs);
    // No path means the dialog was cancelled; the patch already built is simply dropped.
    if (!path) {
        return;
    }
    const io::WriteResult w = io::WriteTargets({{*path, patch.bytes}});
    if (!w.ok) {
        dialogs.MessageBox(QStringLiteral("The patch file could not be written:\n%1\n\n%2")
                               .arg(QDir::toNativeSeparators(w.fileName), w.error),
                           QStringLiteral("Patch not written."), Dialogs::Buttons::Ok);
    }
}

} // namespace orvex
