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

void LoadFiles(LoadTargets targets, Dialogs& dialogs, CommonDialog& cdlg, LoadHost& host) {
    host.BeginProgress();
    host.AppendLog(QStringLiteral("QEL.EXE...  "));

    std::optional<QString> chosen = cdlg.ShowOpen(dialogs);
    if (!chosen) {
        host.ShowOk();
        return;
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
        host.ShowOk();
        return;
    }
    if (exe.status == io::ReadStatus::Missing || exe.length == 0) {
        host.SetStatus(QStringLiteral("Unable to load qel.exe"));
        host.ShowOk();
        return;
    }
    std::optional<GameVersion> version = ReleaseFromLength(static_cast<std::size_t>(exe.length));
    if (!version) {
        host.SetStatus(QStringLiteral("Not correct executable file version."));
        host.ShowOk();
        return;
    }
    next.gameVersion = *version;
    next.ExeLoaded = std::move(exe.bytes);
    next.ExeImage = next.ExeLoaded;

    // The editors are switched on and the base views drawn once the whole set
    // is read (below); these texts still mark the steps as they pass.
    host.SetStatus(QStringLiteral("Enabling All"));
    host.SetStatus(QStringLiteral("UpdateItemsList"));
    host.SetStatus(QStringLiteral("Update Base"));
    host.AppendLog(kDone);

    next.GameFolder = MakeGameFolder(QFileInfo(next.ExePath).absolutePath(), next.gameVersion);
    host.AppendLog(kDataFiles[0].logText);
    host.SetStatus(QStringLiteral("Go back a directory if DOS"));

    for (std::size_t i = 0; i < std::size(kDataFiles); ++i) {
        const DataFile& f = kDataFiles[i];
        if (i > 0) {
            host.AppendLog(f.logText);
        }
        io::ReadResult data =
            io::ReadWholeFile(DataFilePath(next.GameFolder, f.name), true,
                              [&f](qint64 n) { return f.exactLength == 0 || n == f.exactLength; });
        if (data.status == io::ReadStatus::CannotOpen) {
            host.ShowOk();
            return;
        }
        if (data.status == io::ReadStatus::Missing || data.length == 0) {
            host.SetStatus(f.emptyText);
            host.ShowOk();
            return;
        }
        if (f.exactLength != 0 && data.length != f.exactLength) {
            host.SetStatus(f.wrongSizeText);
            host.ShowOk();
            return;
        }
        next.*f.loaded = std::move(data.bytes);
        next.*f.image = next.*f.loaded;
        host.AppendLog(kDone);
    }

    targets.files = std::move(next);
    const FileSet& files = targets.files;
    host.SetReleaseLabel(QString::fromLatin1(ReleaseText(files.gameVersion)));
    host.EnableAll();
    host.RunView(View::UpdateItemsList);
    host.RunView(View::UpdateBase);

    host.SetStatus(QStringLiteral("All files loaded successfully!"));
    host.ShowOk();
    host.SwitchTabsOn();
    host.RunView(View::ClearItemList);
    host.RunView(View::UpdateItemNames);
    host.RunView(View::ClearStringLists);
    host.RunView(View::UpdateStringLists);
    host.RunView(View::UpdateFirstNames);
    host.RunView(View::UpdateLastNames);
    targets.undo.Reset();
    targets.facilitySelected = false;
    targets.unitSelected = false;
    host.SetTitle(kMainTitle + QStringLiteral(" - ") + files.ExePath);
}

} // namespace orvex
