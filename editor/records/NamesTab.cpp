/*
 * Lists the soldier names of the executable and lets a double click change one. The double-click
 * handlers turn the selected row into an offset within its table, run the prompt for that entry
 * and then refill the list. UpdateNames and ChangeName do the work for both tables, and both do
 * without the executable while GameVersion is 0.
 */
#include "editor/records/NamesTab.h"

#include "editor/files/TextHelpers.h"
#include "editor/records/NamesLayout.h"
#include "editor/widgets/GameTextList.h"
#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"

#include <QLabel>

#include <algorithm>
#include <memory>

namespace orvex {

namespace {
// Two columns of caption and list above the help label.
constexpr int kLeft[2] = {480, 7305};
// The first column ends at 480 + 6375 = 6855, which leaves 450 before the second.
constexpr int kColumnWidth = 6375;
constexpr int kCaptionTop = 720;
constexpr int kListTop = 1020;
constexpr int kListHeight = 7140;

GameTextList* MakeNameList(QWidget* parent, const NameTable& table, const QFont& font) {
    auto* list = new GameTextList(parent);
    list->setObjectName(table.list.toString());
    list->setFont(font);
    return list;
}
} // namespace

NamesTab::NamesTab(const TabContext& context) : EditorTab(context) {
    const QFont font = TerminalFont(9);
    firstNamesLabel = MakeLabel(this, QString(), QStringLiteral("First Names"), font);
    place_(firstNamesLabel, kLeft[0], kCaptionTop, kColumnWidth, 255);
    lstFirst = MakeNameList(this, kFirstNameTable, font);
    place_(lstFirst, kLeft[0], kListTop, kColumnWidth, kListHeight);
    lastNamesLabel = MakeLabel(this, QString(), QStringLiteral("Last Names"), font);
    place_(lastNamesLabel, kLeft[1], kCaptionTop, kColumnWidth, 255);
    lstLast = MakeNameList(this, kLastNameTable, font);
    place_(lstLast, kLeft[1], kListTop, kColumnWidth, kListHeight);
    connect(lstFirst, &GameTextList::LineDoubleClicked, this, [this] { lstFirst_DblClick(); });
    connect(lstLast, &GameTextList::LineDoubleClicked, this, [this] { lstLast_DblClick(); });

    lblName = MakeLabel(this, QStringLiteral("lblName"), QString(), font);
    lblName->setAlignment(Qt::AlignCenter);
    lblName->setWordWrap(true);
    place_(lblName, 480, 8400, 13200, 855);
}

void NamesTab::FormLoad() {
    lblName->setText(
        QStringLiteral("This is a list of all the default soldier names. Double Click to edit.\n"
                       "I suggest using the same sex as the first name already is or you'll have "
                       "men with women's names and vice versa."));
}

// The remembered entry offsets survive this; only the lists are emptied.
void NamesTab::DisableAll() {
    lstFirst->Clear();
    lstLast->Clear();
}

void NamesTab::RegisterViews(ViewRegistry& views) {
    views.Set(View::UpdateFirstNames, [this] { UpdateFirstNames(); });
    views.Set(View::UpdateLastNames, [this] { UpdateLastNames(); });
}

void NamesTab::UpdateNames(GameTextList* list, const NameTable& table) {
    const FileSet& files = editor_.files;
    // NameTableAt has no valid result for version 0, so the list is emptied before any offset is
    // computed.
    if (files.GameVersion == 0) {
        list->Clear();
        return;
    }
    // The row callback passed to SetLines outlives this call, so it shares ownership of the lines;
    // capturing a local list by reference would leave it dangling.
    auto lines = std::make_shared<QStringList>();
    int longest = 0;
    for (const QByteArray& name : ReadNames(files.ExeImage, files.GameVersion, table)) {
        lines->append(DisplayOfBytes(name));
        // Measured in bytes of the stored name, before conversion to display text.
        longest = std::max(longest, static_cast<int>(name.size()));
    }
    list->SetLines(
        static_cast<int>(lines->size()), [lines](int row) { return lines->at(row); }, longest);
}

void NamesTab::UpdateFirstNames() {
    UpdateNames(lstFirst, kFirstNameTable);
}

void NamesTab::UpdateLastNames() {
    UpdateNames(lstLast, kLastNameTable);
}

void NamesTab::lstFirst_DblClick() {
    const int row = lstFirst->SelectedRow();
    if (row < 0) {
        return;
    }
    // Relative to the table, so it does not depend on the release: row 5 gives 5 * 11 = 55.
    // ChangeName adds the table's own position.
    FirstNameOffset_ = static_cast<std::size_t>(row) * kFirstNameTable.field.width;
    ChangeFirstName();
    // Runs after a cancelled prompt too, because ChangeFirstName does not report whether it wrote.
    UpdateFirstNames();
}

void NamesTab::lstLast_DblClick() {
    const int row = lstLast->SelectedRow();
    if (row < 0) {
        return;
    }
    // Last names are 12 bytes wide, so row 5 gives 60 here.
    LastNameOffset_ = static_cast<std::size_t>(row) * kLastNameTable.field.width;
    ChangeLastName();
    UpdateLastNames();
}

void NamesTab::ChangeName(const NameTable& table, std::size_t offset) {
    const FileSet& files = editor_.files;
    // The limit is 120 * 11 = 1320 for first names and 120 * 12 = 1440 for last names. Only the
    // range is checked; the offset must already be a multiple of the width, as the double-click
    // handlers make it.
    if (files.GameVersion == 0 || offset >= kNameCount * table.field.width) {
        return;
    }
    ChangeNameField(editor_, dialogs_, table.field, NameTableAt(files.GameVersion, table) + offset);
}

void NamesTab::ChangeFirstName() {
    ChangeName(kFirstNameTable, FirstNameOffset_);
}

void NamesTab::ChangeLastName() {
    ChangeName(kLastNameTable, LastNameOffset_);
}

} // namespace orvex
