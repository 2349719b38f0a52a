#pragma once
// ObDataFile: OBDATA.DAT, 80 item records of 54 bytes, the same in every
// release. The rows below are the fields that the Item Editor tab shows and
// changes; bytes 20-21, 23-25, 29-30, 39-40, 42, 45-48 and 50-53 of a record
// are never written.
#include "editor/records/NamePrompt.h"
#include "editor/records/ValuePrompts.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace orvex {

inline constexpr std::size_t kItemCount = 80;
inline constexpr std::size_t kItemRecordLength = 54;
inline constexpr std::size_t kItemNameLength = 20; // bytes 0 to 19

inline constexpr NameField kItemName{
    FileId::ObData, kItemNameLength, kItemNameLength,
    u"What would you like the new name to be?\n(remember it cannot exceed 20 characters)"};

// The thirteen value buttons, in the order the tab switches them on.
inline constexpr std::array<ValueField, 13> kItemFields{{
    {u"cmdDamage", u"Damage:", FileId::ObData, 22, 255, kPrompt255},
    {u"cmdAmmo1", u"Ammo Type 1:", FileId::ObData, 26, 79, kPrompt79},
    {u"cmdAmmo2", u"Ammo Type 2:", FileId::ObData, 27, 79, kPrompt79},
    {u"cmdAmmo3", u"Ammo Type 3:", FileId::ObData, 28, 79, kPrompt79},
    {u"cmdAutoA", u"Autoshot Accuracy:", FileId::ObData, 32, 255, kPrompt255},
    {u"cmdSnapA", u"Snap Shot Accuracy:", FileId::ObData, 33, 255, kPrompt255},
    {u"cmdAimA", u"Aimed Shot Accuracy:", FileId::ObData, 34, 255, kPrompt255},
    {u"cmdAutoT", u"Autoshot TU%:", FileId::ObData, 35, 100, kPrompt100},
    {u"cmdSnapT", u"Snap Shot TU%:", FileId::ObData, 36, 100, kPrompt100},
    {u"cmdAimT", u"Aimed Shot TU%:", FileId::ObData, 37, 100, kPrompt100},
    {u"cmdAmount", u"Ammo Amount/ Melee Damage:", FileId::ObData, 38, 100, kPrompt100},
    {u"cmdMelT", u"Melee  TU%:", FileId::ObData, 41, 100, kPrompt100},
    {u"cmdWeight", u"Weight:", FileId::ObData, 43, 100, kPrompt100},
}};

// An option button and the byte value it stands for.
struct ItemOption {
    QStringView control;
    QStringView caption;
    std::uint8_t value;
};

// A frame of options over one record byte.
struct ItemOptionGroup {
    QStringView frame; // objectName of the frame
    QStringView title;
    std::size_t offset; // within the record
    std::span<const ItemOption> options;
};

// DamageType.
inline constexpr ItemOption kDamageTypes[] = {
    {u"optAP", u"AP", 0},       {u"optIN", u"Incendiary", 1}, {u"optHE", u"HE", 2},
    {u"optLaser", u"Laser", 3}, {u"optPlasma", u"Plasma", 4}, {u"optStun", u"Stun", 5},
    {u"optNone", u"None", 255},
};
// GrenadeKind.
inline constexpr ItemOption kGrenadeKinds[] = {
    {u"optNoG", u"Not a Grenade", 0},
    {u"optGren", u"Grenade", 1},
    {u"optProx", u"Proximity Mine", 2},
    {u"optSmoke", u"Smoke Grenade", 3},
};
// The clip flag.
inline constexpr ItemOption kClipKinds[] = {
    {u"optNoClip", u"Not a Clip", 0},
    {u"optClip", u"Clip", 1},
};

inline constexpr std::array<ItemOptionGroup, 3> kItemOptionGroups{{
    {u"Frame2", u"Damage Type", 31, kDamageTypes},
    {u"frmGren", u"Grenade?", 44, kGrenadeKinds},
    {u"frmClip", u"Is it a clip?", 49, kClipKinds},
}};

// The option of group that byte selects: the first whose value it equals,
// or none (the group is then left as it was).
std::optional<std::size_t> OptionOfByte(const ItemOptionGroup& group, std::uint8_t byte);

// ItemRecordOffset of a list line: the record number times 54, or none for a
// line that is no record (-1 with no line selected).
std::optional<std::size_t> ItemRecordOffsetOf(int line);

// The name text of the record at recordOffset, shown up to its first 0x00
// (the display rule of every widget); empty when the record lies outside obdata.
QString ItemNameText(const QByteArray& obdata, std::size_t recordOffset);

} // namespace orvex
