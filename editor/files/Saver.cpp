#include "editor/files/Saver.h"

#include "shared/io/FileIo.h"

#include <QFileInfo>

namespace orvex {

namespace {

enum class Base { ExePath, GameFolder };
enum class How {
    Backup,   // created when missing; an existing file keeps its name
    Existing, // the game file Load read: it must still be there
    Renamed,  // the game file Load read, created anew under exactly this name
};

struct Target {
    Base base;
    const char* name; // appended to ExePath, or the data file's name in geodata
    QByteArray FileSet::*image;
    How how;
};

constexpr Target kBackups[] = {
    {Base::ExePath, ".bak", &FileSet::ExeLoaded, How::Backup},
    {Base::GameFolder, "english.bak", &FileSet::EnglishLoaded, How::Backup},
    {Base::GameFolder, "english2.bak", &FileSet::English2Loaded, How::Backup},
    {Base::GameFolder, "obdata.bak", &FileSet::ObDataLoaded, How::Backup},
};

constexpr Target kGameFiles[] = {
    {Base::ExePath, "", &FileSet::ExeImage, How::Existing},
    {Base::GameFolder, "ENGLISH.dat", &FileSet::EnglishImage, How::Renamed},
    {Base::GameFolder, "ENGLISH2.dat", &FileSet::English2Image, How::Renamed},
    {Base::GameFolder, "obdata.dat", &FileSet::ObDataImage, How::Existing},
};

constexpr Target kMasters[] = {
    {Base::ExePath, "(MASTER).bak", &FileSet::ExeLoaded, How::Backup},
    {Base::GameFolder, "ENGLISH(MASTER).bak", &FileSet::EnglishLoaded, How::Backup},
    {Base::GameFolder, "ENGLISH2(MASTER).bak", &FileSet::English2Loaded, How::Backup},
    {Base::GameFolder, "OBDATA(MASTER).bak", &FileSet::ObDataLoaded, How::Backup},
};

QString PathOf(const FileSet& files, const Target& t) {
    const QString name = QString::fromLatin1(t.name);
    return t.base == Base::ExePath ? files.ExePath + name : DataFilePath(files.GameFolder, name);
}

template <std::size_t N>
SaveResult WriteAll(const FileSet& files, const Target (&targets)[N], const AfterFile& after) {
    for (const Target& t : targets) {
        const QString path = PathOf(files, t);
        if (t.how != How::Backup && !QFileInfo(io::ResolveCase(path)).isFile()) {
            // Writing it would put a game file where none was: the
            // installation has moved or changed since it was loaded. A folder
            // of that name is no file either; a string file created beside it
            // under the other case would leave the folder in its place.
            return {false, path, QStringLiteral("The file is no longer where it was loaded from")};
        }
        const io::WriteResult w = t.how == How::Renamed ? io::ReplaceFileAs(path, files.*t.image)
                                                        : io::WriteWholeFile(path, files.*t.image);
        if (!w.ok) {
            return {false, w.fileName, w.error};
        }
        if (after) {
            after(w.fileName);
        }
    }
    return {};
}

} // namespace

SaveResult SaveFiles(const FileSet& files, bool makeBackups, const AfterFile& after) {
    if (makeBackups) {
        if (SaveResult r = WriteAll(files, kBackups, after); !r.ok) {
            return r;
        }
    }
    return WriteAll(files, kGameFiles, after);
}

SaveResult WriteMasterBackups(const FileSet& files, const AfterFile& after) {
    return WriteAll(files, kMasters, after);
}

} // namespace orvex
