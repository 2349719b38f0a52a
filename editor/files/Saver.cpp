#include "editor/files/Saver.h"

namespace orvex {

namespace {

using io::Naming;
using io::Presence;

enum class Base { ExePath, GameFolder };

struct Target {
    Base base;
    const char* name; // appended to ExePath, or the data file's name in geodata
    QByteArray FileSet::*image;
    Naming naming;
    // The game files must still be where Load found them: writing one would
    // otherwise put a game file where none was (the installation has moved
    // or changed since it was loaded).
    Presence presence;
    // For a backup, the game file it copies (named as name is): while that
    // still holds the file as loaded, the backup is made of it, not written.
    const char* copyOf = nullptr;
};

constexpr Target kBackups[] = {
    {Base::ExePath, ".bak", &FileSet::ExeLoaded, Naming::AsFound, Presence::MayCreate, ""},
    {Base::GameFolder, "english.bak", &FileSet::EnglishLoaded, Naming::AsFound, Presence::MayCreate,
     kEnglishFileName},
    {Base::GameFolder, "english2.bak", &FileSet::English2Loaded, Naming::AsFound,
     Presence::MayCreate, kEnglish2FileName},
    {Base::GameFolder, "obdata.bak", &FileSet::ObDataLoaded, Naming::AsFound, Presence::MayCreate,
     "obdata.dat"},
};

constexpr Target kGameFiles[] = {
    {Base::ExePath, "", &FileSet::ExeImage, Naming::AsFound, Presence::MustExist},
    {Base::GameFolder, kEnglishFileName, &FileSet::EnglishImage, Naming::Exact,
     Presence::MustExist},
    {Base::GameFolder, kEnglish2FileName, &FileSet::English2Image, Naming::Exact,
     Presence::MustExist},
    {Base::GameFolder, "obdata.dat", &FileSet::ObDataImage, Naming::AsFound, Presence::MustExist},
};

// Master backups are always written: a second name for a game file would
// change with it, were anything to write the game file in place.
constexpr Target kMasters[] = {
    {Base::ExePath, "(MASTER).bak", &FileSet::ExeLoaded, Naming::AsFound, Presence::MayCreate},
    {Base::GameFolder, "ENGLISH(MASTER).bak", &FileSet::EnglishLoaded, Naming::AsFound,
     Presence::MayCreate},
    {Base::GameFolder, "ENGLISH2(MASTER).bak", &FileSet::English2Loaded, Naming::AsFound,
     Presence::MayCreate},
    {Base::GameFolder, "OBDATA(MASTER).bak", &FileSet::ObDataLoaded, Naming::AsFound,
     Presence::MayCreate},
};

QString PathOf(const FileSet& files, Base base, const char* name) {
    const QString n = QString::fromLatin1(name);
    return base == Base::ExePath ? files.ExePath + n : DataFilePath(files.GameFolder, n);
}

template <std::size_t N>
void AddAll(io::StagedWrite& write, const FileSet& files, const Target (&targets)[N]) {
    for (const Target& t : targets) {
        write.Add(PathOf(files, t.base, t.name), files.*t.image, t.naming, t.presence,
                  t.copyOf ? PathOf(files, t.base, t.copyOf) : QString());
    }
}

} // namespace

SaveResult SaveFiles(const FileSet& files, bool makeBackups, const AfterFile& after) {
    io::StagedWrite write;
    if (makeBackups) {
        AddAll(write, files, kBackups);
    }
    AddAll(write, files, kGameFiles);
    return write.WriteAll(after);
}

SaveResult WriteMasterBackups(const FileSet& files, const AfterFile& after) {
    io::StagedWrite write;
    AddAll(write, files, kMasters);
    return write.WriteAll(after);
}

} // namespace orvex
