#pragma once
// A set of files written as one, from a table: the patch file, the four files
// of an applied patch. It is the staged write: every target is checked and
// every file written in full beside its target before the first is put in
// place, so a failure leaves every file as it was (the result says when one
// could not be put back).
#include "shared/io/FileIo.h"

#include <QByteArray>
#include <QString>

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

// Writes the targets, in order; on failure names the file and the system's reason.
WriteResult WriteTargets(const std::vector<Target>& targets);

} // namespace orvex::io
