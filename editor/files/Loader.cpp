#include "editor/files/Loader.h"

#include "shared/io/FileIo.h"

#include <QFileInfo>

namespace orvex {

namespace {

const QString kDone = QStringLiteral("DONE!    ");

struct DataFile {
    QString name;          // as looked up in geodata
    QString logText;       // appended to lblLoad before the file is read
    QString emptyText;     // lblComp when the file is empty or missing
    qsizetype exactLength; // 0: any length from one byte
    QString wrongSizeText; // lblComp when exactLength is not met
    QByteArray FileSet::*loaded;
    QByteArray FileSet::*image;
};

const DataFile kDataFiles[] = {
    {QStringLiteral("obdata.dat"), QStringLiteral("OBDATA.DAT...  "),
     QStringLiteral("Unable to load obdata.dat"), static_cast<qsizetype>(kObDataLength),
     QStringLiteral("The file obdata.dat is not the right size"), &FileSet::ObDataLoaded,
     &FileSet::ObDataImage},
    {QString::fromLatin1(kEnglishFileName),
     QStringLiteral("ENGLISH.DAT...  "),
     QStringLiteral("Unable to load english.dat"),
     0,
     {},
     &FileSet::EnglishLoaded,
     &FileSet::EnglishImage},
    {QString::fromLatin1(kEnglish2FileName),
     QStringLiteral("ENGLISH2.DAT...  "),
     QStringLiteral("Unable to load english2.dat"),
     0,
     {},
     &FileSet::English2Loaded,
     &FileSet::English2Image},
};

} // namespace

bool LoadFiles(Editor& editor, Dialogs& dialogs, CommonDialog& cdlg, LoadProgress& progress) {
    progress.AppendLog(QStringLiteral("QEL.EXE...  "));

    std::optional<QString> chosen = cdlg.ShowOpen(dialogs);
    if (!chosen) {
        progress.ShowOk();
        return false;
    }

    // Everything is read into a new set; the open one is replaced only at the end.
    FileSet next;
    next.ExePath = *chosen;

    // The length decides before anything is read: a huge file chosen by
    // mistake is refused at once.
    io::ReadResult exe = io::ReadWholeFile(next.ExePath, /*requireWritable=*/true, [](qint64 n) {
        return ReleaseFromLength(static_cast<std::size_t>(n)).has_value();
    });
    if (exe.status == io::ReadStatus::CannotOpen) {
        progress.ShowOk();
        return false;
    }
    if (exe.status == io::ReadStatus::Missing || exe.length == 0) {
        progress.SetStatus(QStringLiteral("Unable to load qel.exe"));
        progress.ShowOk();
        return false;
    }
    std::optional<ReleaseId> version = ReleaseFromLength(static_cast<std::size_t>(exe.length));
    if (!version) {
        progress.SetStatus(QStringLiteral("Not correct executable file version."));
        progress.ShowOk();
        return false;
    }
    next.GameVersion = *version;
    next.ExeLoaded = std::move(exe.bytes);
    next.ExeImage = next.ExeLoaded;

    // The editors are switched on and the base views drawn once the whole set
    // is read (below); these texts still mark the steps as they pass.
    progress.SetStatus(QStringLiteral("Enabling All"));
    progress.SetStatus(QStringLiteral("UpdateItemsList"));
    progress.SetStatus(QStringLiteral("Update Base"));
    progress.AppendLog(kDone);

    next.GameFolder = MakeGameFolder(QFileInfo(next.ExePath).absolutePath(), next.GameVersion);
    progress.AppendLog(kDataFiles[0].logText);
    progress.SetStatus(QStringLiteral("Go back a directory if DOS"));

    for (std::size_t i = 0; i < std::size(kDataFiles); ++i) {
        const DataFile& f = kDataFiles[i];
        if (i > 0) {
            progress.AppendLog(f.logText);
        }
        io::ReadResult data =
            io::ReadWholeFile(DataFilePath(next.GameFolder, f.name), true,
                              [&f](qint64 n) { return f.exactLength == 0 || n == f.exactLength; });
        if (data.status == io::ReadStatus::CannotOpen) {
            progress.ShowOk();
            return false;
        }
        if (data.status == io::ReadStatus::Missing || data.length == 0) {
            progress.SetStatus(f.emptyText);
            progress.ShowOk();
            return false;
        }
        if (f.exactLength != 0 && data.length != f.exactLength) {
            progress.SetStatus(f.wrongSizeText);
            progress.ShowOk();
            return false;
        }
        next.*f.loaded = std::move(data.bytes);
        next.*f.image = next.*f.loaded;
        progress.AppendLog(kDone);
    }

    editor.files = std::move(next);
    const ViewRegistry& views = editor.views;
    views.Run(View::ShowRelease);
    editor.switches.EnableAll();
    views.Run(View::UpdateItemsList);
    views.Run(View::UpdateBase);

    progress.SetStatus(QStringLiteral("All files loaded successfully!"));
    progress.ShowOk();
    editor.switches.SwitchTabsOn();
    views.Run(View::ClearItemList);
    views.Run(View::UpdateItemNames);
    views.Run(View::ClearStringLists);
    views.Run(View::UpdateStringLists);
    views.Run(View::UpdateFirstNames);
    views.Run(View::UpdateLastNames);
    editor.undo.Reset();
    editor.FacilitySelected = false;
    editor.UnitSelected = false;
    return true;
}

} // namespace orvex
