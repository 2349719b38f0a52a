/*
 * Prepares a patch in memory and then writes it out in one step. Open collects everything in a
 * local PatchFields and moves it into fields_ only when each check has passed. Apply works from
 * fields_ alone and hands all four files to one WriteTargets call. ready_ links the two: it is set
 * by a complete Open and cleared by the next Open or a successful Apply.
 */
#include "patcher/core/Patcher.h"

#include "shared/core/PatchFile.h"
#include "shared/io/ByteView.h"
#include "shared/io/FileIo.h"
#include "shared/io/GameFolder.h"
#include "shared/io/WriteTargets.h"

#include <QDir>
#include <QFileInfo>

namespace orvex {

bool Patcher::Open() {
    // Cleared first, so every early return below leaves Apply blocked, even if an earlier Open had
    // succeeded.
    ready_ = false;
    const std::optional<QString> patchPath = cdlgOpen.ShowOpen(dialogs_);
    if (!patchPath) {
        return false;
    }
    PatchFields next;
    io::ReadResult patch = io::ReadWholeFile(*patchPath);
    // An empty patch file counts as a failed read.
    if (patch.status != io::ReadStatus::Ok || patch.bytes.isEmpty()) {
        return false;
    }
    next.PatchData = std::move(patch.bytes);

    const std::optional<QString> exePath = cdlgPatch.ShowOpen(dialogs_);
    if (!exePath) {
        return false;
    }
    next.ExePath = *exePath;
    // Qt's dialogs leave the process's current folder alone: the folder is
    // the chosen file's.
    next.ExeFolder = QFileInfo(next.ExePath).absolutePath();
    io::ReadResult exe = io::ReadWholeFile(next.ExePath);
    if (exe.status != io::ReadStatus::Ok) {
        return false;
    }
    // The length alone decides the release, and with it the game folder and the offsets for the
    // blocks. An unknown length ends the Open.
    const std::optional<ReleaseId> version =
        ReleaseFromLength(static_cast<std::size_t>(exe.bytes.size()));
    if (!version) {
        return false;
    }
    next.ExeImage = std::move(exe.bytes);
    next.GameFolder = MakeGameFolder(next.ExeFolder, *version);

    const CutPatchResult cut = CutPatch(ViewOf(next.PatchData));
    if (!cut.images) {
        return false;
    }
    auto* exeBytes = reinterpret_cast<std::uint8_t*>(next.ExeImage.data());
    // Changes only the copy in memory; the executable on disk stays as it is until Apply.
    if (!PutBlocks({exeBytes, static_cast<std::size_t>(next.ExeImage.size())}, *version,
                   cut.images->blocks)) {
        return false;
    }
    next.ObDataImage = ArrayOf(cut.images->obdata);
    next.EnglishImage = ArrayOf(cut.images->english);
    next.English2Image = ArrayOf(cut.images->english2);

    // Nothing can fail from here on, so the previous fields are given up only now.
    fields_ = std::move(next);
    dialogs_.MessageBox(QStringLiteral("All files loaded."), QStringLiteral("SUCCESS!"),
                        Dialogs::Buttons::Ok);
    ready_ = true;
    return true;
}

bool Patcher::Apply() {
    if (!ready_) {
        return false;
    }
    const PatchFields& f = fields_;
    using Name = io::Target::Name;
    // Only the executable has to exist beforehand.
    const io::WriteResult r = io::WriteTargets({
        {f.ExePath, f.ExeImage, Name::Keep, /*mustExist=*/true},
        {DataFilePath(f.GameFolder, QStringLiteral("ENGLISH.dat")), f.EnglishImage, Name::Exact},
        {DataFilePath(f.GameFolder, QStringLiteral("ENGLISH2.dat")), f.English2Image, Name::Exact},
        {DataFilePath(f.GameFolder, QStringLiteral("obdata.dat")), f.ObDataImage, Name::Keep},
    });
    if (!r.ok) {
        // r.changed tells whether the failure left replaced files behind, and the user is told
        // which of the two states the installation is in.
        const QString state =
            r.changed ? QStringLiteral("Some files were replaced and could not be put back.")
                      : QStringLiteral("No file of the installation was changed.");
        // One arg call fills all three places at once, so a percent sign in the path or the error
        // text is not taken for a place marker.
        dialogs_.MessageBox(QStringLiteral("The patch could not be applied. This file could not "
                                           "be written:\n%1\n\n%2\n\n%3 Click Apply to try again.")
                                .arg(QDir::toNativeSeparators(r.fileName), r.error, state),
                            QStringLiteral("Patch not applied."), Dialogs::Buttons::Ok);
        // ready_ stays true, so another try uses the same images without a new Open.
        return false;
    }
    dialogs_.MessageBox(QStringLiteral("The patch has been applied."),
                        QStringLiteral("Patch Applied."), Dialogs::Buttons::Ok);
    // The prepared images are used up: applying again takes another Open.
    ready_ = false;
    return true;
}

} // namespace orvex
