#pragma once
// The name prompt for fixed-width name fields: an input box titled "New Name"
// whose default is the field's current name. It asks again, with the current
// name again, while the answer is too long or holds a character that has no
// code in the 8-bit set (written, it would be a 0x00 that cuts the name
// short). An empty answer, or Cancel, changes nothing and takes no snapshot.
#include "editor/files/Editor.h"
#include "shared/io/Dialogs.h"

#include <QStringView>

#include <cstddef>

namespace orvex {

inline constexpr QStringView kNameTitle = u"New Name";

struct NameField {
    FileId image;
    std::size_t width;    // bytes of the field, all written
    std::size_t maxChars; // the longest answer accepted
    QStringView prompt;
};

// Asks for the field at file offset at of its image. On an accepted answer
// takes one snapshot, then writes the answer's codes followed by 0x00 bytes
// to the field's width, and returns true. A field outside its image is left
// alone, without asking.
bool ChangeNameField(Editor& editor, Dialogs& dialogs, const NameField& field, std::size_t at);

} // namespace orvex
