/*
 * Mounts a tmpfs of a chosen size over a temporary folder and uses a filler file to set how much
 * of it is free. The constructor needs the private mount namespace first; each step that fails
 * leaves its reason in whyNot_ and the disk unmounted.
 */
#include "tests/support/SmallDisk.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace orvex::test {

namespace {

constexpr qint64 kBlock = 4096;

// Moves this thread (the one that runs the tests and starts their children)
// into a mount namespace of its own, once.
const QString& PrivateMounts() {
    // Runs on the first call only, and later calls get the same answer, a failure included. An
    // empty text means success.
    static const QString why = []() -> QString {
        if (::unshare(CLONE_NEWNS) != 0) {
            return QStringLiteral("no mount namespace of our own: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
        }
        // A new namespace can still pass mounts on to the one it was copied from; making the whole
        // tree private stops the tmpfs from showing up outside.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return QStringLiteral("mounts cannot be made private: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
        }
        return {};
    }();
    return why;
}

QString FillerPath(const QString& folder) {
    return folder + QStringLiteral("/filler");
}

} // namespace

SmallDisk::SmallDisk(qint64 bytes) {
    if (!dir_.isValid()) {
        whyNot_ = QStringLiteral("no temporary folder");
        return;
    }
    if (!PrivateMounts().isEmpty()) {
        whyNot_ = PrivateMounts();
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(Room(bytes)) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                options.constData()) != 0) {
        whyNot_ = QStringLiteral("mounting a tmpfs was refused: ") +
                  QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

// This body runs before dir_ is destroyed, so the tmpfs is detached before the temporary folder is
// removed. MNT_DETACH works even while a file on it is still open.
SmallDisk::~SmallDisk() {
    if (mounted_) {
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
}

qint64 SmallDisk::Room(qint64 length) {
    // Rounds up to whole blocks: 5000 gives 9095 / 4096 = 2 blocks, 8192 bytes, while 4096 stays
    // 4096.
    return (length + kBlock - 1) / kBlock * kBlock;
}

qint64 SmallDisk::Free() const {
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(dir_.path()).constData(), &st) != 0) {
        return -1;
    }
    return static_cast<qint64>(st.f_bavail) * static_cast<qint64>(st.f_frsize);
}

bool SmallDisk::LeaveFree(qint64 bytes) {
    // Dropping the old filler first makes the result independent of earlier calls.
    if (!Unfill()) {
        return false;
    }
    const qint64 take = Free() - bytes;
    if (take < 0) {
        return false;
    }
    if (take > 0) {
        const int fd = ::open(QFile::encodeName(FillerPath(dir_.path())).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            return false;
        }
        // Really reserves the blocks, where merely setting the length would leave a sparse file
        // that takes no room. The error is the return value, not errno.
        const int err = ::posix_fallocate(fd, 0, take);
        ::close(fd);
        if (err != 0) {
            return false;
        }
    }
    // Blocks are taken whole: with 16384 free, asking for 5000 takes 12288 and leaves 4096, so the
    // answer is false.
    return Free() == bytes;
}

bool SmallDisk::Unfill() {
    return !QFile::exists(FillerPath(dir_.path())) || QFile::remove(FillerPath(dir_.path()));
}

} // namespace orvex::test
