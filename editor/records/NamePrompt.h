#pragma once
// The name prompt: a fixed-width name field of an image changed through an
// input box titled "New Name" whose default is the current name. It asks
// again, with the current name again, while the answer is too long or holds
// a character without a code in the 8-bit set (it would be written as a
// 0x00 that ends the name early); an empty answer or Cancel changes nothing.
#include "editor/files/Editor.h"
#include "shared/io/Dialogs.h"

#include <QByteArray>
#include <QStringView>

#include <cstddef>

namespace orvex {

inline constexpr QStringView kNameTitle = u"New Name";

// One fixed-width name field, as a layout table gives it.
struct NameField {
    FileId image;
    std::size_t width; // bytes the field spans; a name is written padded to it
    std::size_t limit; // the longest answer accepted, at most width
    QStringView prompt;
};

// The name in the field at file offset at: its bytes up to the first 0x00,
// all of them when it holds none. Empty when the field lies outside image.
QByteArray ReadNameField(const QByteArray& image, const NameField& field, std::size_t at);

// Writes name followed by 0x00 bytes to the field's width. Writes nothing and
// returns false when the field lies outside image or name is wider than it.
bool WriteNameField(QByteArray& image, const NameField& field, std::size_t at,
                    const QByteArray& name);

// The prompt for the field at file offset at of its image. On an accepted
// answer it takes one snapshot and writes all width bytes, even when the name
// is unchanged. A field outside its image is left alone, without asking.
// Redraws nothing; returns whether it wrote.
bool ChangeNameField(Editor& editor, Dialogs& dialogs, const NameField& field, std::size_t at);

} // namespace orvex
