#pragma once
// The one way both programs write a set of files together (the patch file;
// the four files of an applied patch): every target is checked before the
// first is written, then each is written whole by atomic replacement, in
// order, and the first failure stops the rest and names its file and the
// system's reason.
#include "shared/io/FileIo.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

namespace orvex::io {

struct Target {
    enum class Name {
        Keep,  // an existing file of that name under any case is replaced and keeps its name
        Exact, // afterwards the file bears exactly this name; an other-cased one is removed
    };
    QString path;
    QByteArray bytes;
    Name name = Name::Keep;
    bool mustExist = false; // the file must still be where it was found
};

struct TargetsResult {
    bool ok = false;
    QString fileName;          // the file that failed
    QString error;             // the system's reason
    std::size_t committed = 0; // targets already written when it failed
};

// Checks that every target can be written (its folder exists and takes a new
// file, an existing file of the name is a regular file open to writing, a
// mustExist file is there), and only then writes them. A failed check writes
// nothing; a write that fails leaves the targets before it written and the
// rest as they were.
TargetsResult WriteTargets(const std::vector<Target>& targets);

} // namespace orvex::io
