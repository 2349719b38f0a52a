#include "shared/io/StagedWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex::io {

namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

QString Reason(const char* what, int err) {
    return QString::fromLatin1(what) + QStringLiteral(": ") + qt_error_string(err);
}

WriteResult Failed(const QString& fileName, const QString& error) {
    WriteResult r;
    r.fileName = fileName;
    r.error = error;
    return r;
}

WriteResult Succeeded() {
    WriteResult r;
    r.ok = true;
    return r;
}

QString FolderOf(const QString& path) {
    return QFileInfo(path).path();
}

QString NameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// A name beside path that no one else uses: ".<name>.varnox-tmp-XXXXXX". The
// leading dot hides it from listings; the fixed mark lets a later write
// recognise it as ours and remove it when a killed process left it behind.
QString TemporaryBeside(const QString& path) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i) {
        suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    }
    // Long names are cut so that the temporary still fits in one path segment.
    return JoinPath(FolderOf(path),
                    u'.' + NameOf(path).left(200) + QStringLiteral(".varnox-tmp-") + suffix);
}

// Runs make with fresh temporary names beside path until one is free;
// returns the name used, or an empty text with the system's error in err.
template <class Make> QString WithFreshName(const QString& path, int& err, Make make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = TemporaryBeside(path);
        if (make(Native(name))) {
            return name;
        }
        err = errno;
        if (err != EEXIST) {
            break;
        }
    }
    return {};
}

// Removes the temporaries that a write killed part-way left in folder: only
// regular files whose names are exactly of our pattern.
void RemoveLeftovers(const QString& folder) {
    const QStringList entries =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        if (!IsStagedTemporary(entry)) {
            continue;
        }
        const QByteArray path = Native(JoinPath(folder, entry));
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
            ::unlink(path.constData());
        }
    }
}

bool Holds(const QString& path, const QByteArray& bytes) {
    const ReadResult r = ReadWholeFile(path, false, [&](qint64 n) { return n == bytes.size(); });
    return r.status == ReadStatus::Ok && r.bytes == bytes;
}

bool WriteEvery(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n =
            ::write(fd, p, static_cast<std::size_t>(std::min<qsizetype>(left, 1 << 30)));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = ENOSPC; // a regular file that takes nothing has no room left
            }
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

bool IsStagedTemporary(const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.varnox-tmp-[A-Za-z0-9]{6}$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(fileName).hasMatch();
}

StagedWrite::~StagedWrite() {
    RemoveStaged();
}

void StagedWrite::Add(const QString& path, const QByteArray& bytes, Naming naming,
                      Presence presence, const QString& copyOf) {
    Entry e;
    e.asked = path;
    e.bytes = bytes;
    e.naming = naming;
    e.presence = presence;
    e.copyOf = copyOf;
    entries_.push_back(std::move(e));
}

WriteResult StagedWrite::Check(Entry& e) {
    const QString asked = QDir::toNativeSeparators(e.asked);
    if (e.naming == Naming::Exact) {
        // The folder is found under any case, the name is taken as written.
        e.target = JoinPath(ResolveCase(FolderOf(asked)), NameOf(asked));
    } else {
        e.target = ResolveCase(asked);
        // A link is written through, as an editor writing in place would.
        if (QFileInfo(e.target).isSymLink()) {
            const QString real = QFileInfo(e.target).canonicalFilePath();
            if (!real.isEmpty()) {
                e.target = QDir::toNativeSeparators(real);
            }
        }
    }
    const QString folder = FolderOf(e.target);
    const QByteArray nativeFolder = Native(folder);
    struct stat st {};
    if (::stat(nativeFolder.constData(), &st) != 0) {
        return Failed(e.target, Reason("The folder cannot be reached", errno));
    }
    if (!S_ISDIR(st.st_mode)) {
        return Failed(e.target, Reason("The folder cannot be reached", ENOTDIR));
    }
    if (::faccessat(AT_FDCWD, nativeFolder.constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        return Failed(e.target, Reason("No file may be created in the folder", errno));
    }

    const QByteArray nativeTarget = Native(e.target);
    if (::stat(nativeTarget.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            return Failed(e.target, QStringLiteral("A folder stands where the file should be"));
        }
        if (!S_ISREG(st.st_mode)) {
            return Failed(e.target, QStringLiteral("This is not a regular file"));
        }
        // The folder alone would let a rename replace it; the file's own
        // permission says whether it is meant to be changed.
        if (::faccessat(AT_FDCWD, nativeTarget.constData(), W_OK, AT_EACCESS) != 0) {
            return Failed(e.target, Reason("The file may not be written", errno));
        }
        e.replaced = Old{e.target, {}, false};
        e.mode = st.st_mode & 07777;
        e.uid = st.st_uid;
        e.gid = st.st_gid;
    } else if (errno != ENOENT) {
        return Failed(e.target, Reason("The file cannot be reached", errno));
    }

    if (e.presence == Presence::MustExist) {
        const QString found = e.naming == Naming::Exact ? ResolveCase(e.target) : e.target;
        if (!QFileInfo(found).isFile()) {
            return Failed(e.target, QStringLiteral("The file is no longer there to be replaced"));
        }
    }

    if (e.naming == Naming::Exact) {
        const QString name = NameOf(e.target);
        const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0) {
                // The other-cased name is the file being replaced: its own
                // permission counts as the file's.
                const QString twin = JoinPath(folder, entry);
                if (::faccessat(AT_FDCWD, Native(twin).constData(), W_OK, AT_EACCESS) != 0) {
                    return Failed(twin, Reason("The file may not be written", errno));
                }
                e.twins.push_back(Old{twin, {}, false});
            }
        }
    }
    return Succeeded();
}

bool StagedWrite::StageAsLink(Entry& e) {
    const QString source = ResolveCase(e.copyOf);
    struct stat st {};
    if (::stat(Native(source).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size != e.bytes.size()) {
        return false;
    }
    int ignored = 0;
    e.temp = WithFreshName(e.target, ignored, [&](const QByteArray& name) {
        return ::link(Native(source).constData(), name.constData()) == 0;
    });
    if (e.temp.isEmpty()) {
        return false;
    }
    // What is compared is what was linked.
    if (Holds(e.temp, e.bytes)) {
        return true;
    }
    ::unlink(Native(e.temp).constData());
    e.temp.clear();
    return false;
}

WriteResult StagedWrite::Stage(Entry& e) {
    if (!e.copyOf.isEmpty()) {
        if (e.replaced && e.twins.empty() && Holds(e.target, e.bytes)) {
            e.asIs = true;
            e.replaced.reset();
            return Succeeded();
        }
        if (StageAsLink(e)) {
            return Succeeded();
        }
    }
    int err = 0;
    // Until it is known whose file it replaces, nobody else may read it.
    const mode_t mode = e.replaced ? 0600 : 0666;
    e.temp = WithFreshName(e.target, err, [&](const QByteArray& name) {
        e.fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        return e.fd >= 0;
    });
    if (e.fd < 0) {
        return Failed(e.target, Reason("No new file could be created beside it", err));
    }
    if (e.replaced) {
        // The new file takes the old one's owner (where we may give it) and
        // permissions, as an edit in place would keep them.
        struct stat st {};
        if (::fstat(e.fd, &st) == 0 && (st.st_uid != e.uid || st.st_gid != e.gid)) {
            [[maybe_unused]] const int ignored = ::fchown(e.fd, e.uid, e.gid);
        }
        ::fchmod(e.fd, e.mode);
    }
    if (!WriteEvery(e.fd, e.bytes)) {
        return Failed(e.target, Reason("The file could not be written", errno));
    }
#ifdef SYNC_FILE_RANGE_WRITE
    // Start the writing out now, so that the files go to the disk together
    // rather than one sync after another.
    ::sync_file_range(e.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    return Succeeded();
}

WriteResult StagedWrite::Finish(Entry& e) {
    if (e.fd < 0) {
        return Succeeded();
    }
    // Until the bytes are on the disk, a power cut after the rename could
    // leave an empty or partial file under the game file's name.
    if (::fdatasync(e.fd) != 0) {
        return Failed(e.target, Reason("The file could not be synced to the disk", errno));
    }
    struct stat st {};
    if (::fstat(e.fd, &st) != 0) {
        return Failed(e.target, Reason("The file written could not be checked", errno));
    }
    if (st.st_size != e.bytes.size()) {
        return Failed(e.target, QStringLiteral("The file written holds %1 bytes instead of %2")
                                    .arg(st.st_size)
                                    .arg(e.bytes.size()));
    }
    const int closed = ::close(e.fd);
    e.fd = -1;
    if (closed != 0) {
        return Failed(e.target, Reason("The file could not be closed", errno));
    }
    return Succeeded();
}

WriteResult StagedWrite::StageAll() {
    folders_.clear();
    for (Entry& e : entries_) {
        if (WriteResult r = Check(e); !r.ok) {
            return r;
        }
        const QString folder = FolderOf(e.target);
        if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) {
            folders_.push_back(folder);
        }
    }
    for (const QString& folder : folders_) {
        RemoveLeftovers(folder);
    }
    // Every file is written before the first is synced.
    for (const auto step : {&StagedWrite::Stage, &StagedWrite::Finish}) {
        for (Entry& e : entries_) {
            if (WriteResult r = (this->*step)(e); !r.ok) {
                RemoveStaged();
                return r;
            }
        }
    }
    // A second name for each file about to be replaced or removed, so that a
    // failure part-way through the commit can put it back. Where the file
    // system has no hard links there is none, and that file cannot be put back.
    const auto keep = [](Old& old) {
        int ignored = 0;
        old.keep = WithFreshName(old.name, ignored, [&](const QByteArray& name) {
            return ::link(Native(old.name).constData(), name.constData()) == 0;
        });
    };
    for (Entry& e : entries_) {
        if (e.replaced) {
            keep(*e.replaced);
        }
        for (Old& twin : e.twins) {
            keep(twin);
        }
    }
    return Succeeded();
}

WriteResult StagedWrite::Commit(Entry& e) {
    if (e.asIs) {
        return Succeeded();
    }
    const QByteArray temp = Native(e.temp);
    if (::rename(temp.constData(), Native(e.target).constData()) != 0) {
        return Failed(e.target, Reason("The new file could not be put in place", errno));
    }
    // A rename between two names of one file (a backup that a killed Save
    // left as a second name of its game file) does nothing: drop the name.
    struct stat st {};
    if (::lstat(temp.constData(), &st) == 0) {
        ::unlink(temp.constData());
    }
    e.temp.clear();
    e.placed = true;
    if (e.replaced) {
        e.replaced->gone = true;
    }
    for (Old& twin : e.twins) {
        if (::unlink(Native(twin.name).constData()) != 0) {
            return Failed(twin.name, Reason("The old file could not be removed", errno));
        }
        twin.gone = true;
    }
    return Succeeded();
}

WriteResult StagedWrite::CommitAll(const AfterCommit& after) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (WriteResult r = Commit(e); !r.ok) {
            r.changed = !RollBack(i + 1);
            RemoveStaged();
            SyncFolders();
            return r;
        }
        if (after) {
            after(e.target);
        }
    }
    RemoveStaged(/*done=*/true);
    // The renames are only lasting once the folders that hold them are synced.
    if (std::optional<WriteResult> failed = SyncFolders()) {
        failed->changed = true;
        return *failed;
    }
    return Succeeded();
}

WriteResult StagedWrite::WriteAll(const AfterCommit& after) {
    if (WriteResult r = StageAll(); !r.ok) {
        return r;
    }
    return CommitAll(after);
}

bool StagedWrite::RollBack(std::size_t count) {
    bool whole = true;
    const auto restore = [&](Old& old) {
        if (!old.gone) {
            return;
        }
        if (old.keep.isEmpty() ||
            ::rename(Native(old.keep).constData(), Native(old.name).constData()) != 0) {
            whole = false;
            return;
        }
        old.keep.clear();
        old.gone = false;
    };
    for (std::size_t i = count; i-- > 0;) {
        Entry& e = entries_[i];
        if (!e.placed) {
            continue;
        }
        // The old names come back before the new one goes, so that a kill
        // here leaves every file under some name.
        for (Old& twin : e.twins) {
            restore(twin);
        }
        if (e.replaced) {
            restore(*e.replaced);
        } else if (::unlink(Native(e.target).constData()) != 0) {
            whole = false;
        }
        e.placed = false;
    }
    return whole;
}

void StagedWrite::RemoveStaged(bool done) {
    // A kept link goes once its file is back under its own name, or no longer
    // wanted; one whose file could not be put back holds the only copy of it.
    const auto drop = [done](Old& old) {
        if (!old.keep.isEmpty() && (done || !old.gone)) {
            ::unlink(Native(old.keep).constData());
            old.keep.clear();
        }
    };
    for (Entry& e : entries_) {
        if (e.fd >= 0) {
            ::close(e.fd);
            e.fd = -1;
        }
        if (!e.temp.isEmpty()) {
            ::unlink(Native(e.temp).constData());
            e.temp.clear();
        }
        if (e.replaced) {
            drop(*e.replaced);
        }
        for (Old& twin : e.twins) {
            drop(twin);
        }
    }
}

std::optional<WriteResult> StagedWrite::SyncFolders() {
    for (const QString& folder : folders_) {
        const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            // A folder we may write in but not read cannot be opened to sync.
            if (errno == EACCES) {
                continue;
            }
            return Failed(folder, Reason("The folder could not be synced to the disk", errno));
        }
        const int synced = ::fsync(fd);
        const int err = errno;
        ::close(fd);
        if (synced != 0) {
            return Failed(folder, Reason("The folder could not be synced to the disk", err));
        }
    }
    return std::nullopt;
}

} // namespace orvex::io
