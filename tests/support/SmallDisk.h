#pragma once
// A small file system of the test's own, to run a write out of space for
// real: a tmpfs mounted on a temporary folder, in a mount namespace private to
// this process so that it vanishes with the process however the test ends.
// Needs the right to mount (root in CI); ok() is false with a reason otherwise.
#include <QString>
#include <QTemporaryDir>

namespace orvex::test {

class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Ok() const { return mounted_; }
    const QString& whyNot() const { return whyNot_; }
    QString path() const { return dir_.path(); }

    // The room that a file of this length takes.
    static qint64 Room(qint64 length);
    qint64 Free() const;
    // Fills the disk (with a file in path()) until exactly bytes are free; bytes
    // is a multiple of the block size. False when that cannot be reached.
    bool LeaveFree(qint64 bytes);
    // Removes the filling again.
    bool Unfill();

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString whyNot_;
};

} // namespace orvex::test
