/*
 * Shows the strings of two game files side by side and lets one string at a time be replaced. Fill
 * reads a file image into a table of string starts and gives the list a function that makes a line
 * from that image and table. A click copies the selected line to the label at the foot; a double
 * click cuts the image into the bytes around the string and opens the edit frame. Apply joins
 * those pieces around the new text, takes an undo snapshot, stores the image and refills both
 * lists. SideOf lets both lists run through the same code.
 */
#include "editor/records/StringTab.h"

#include "editor/files/TextHelpers.h"
#include "editor/widgets/GameTextEdit.h"
#include "editor/widgets/GameTextList.h"
#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace orvex {

namespace {
// One column of the tab: its caption, the list, and the line number under it.
struct Column {
    QStringView caption, captionText;
    QRect captionAt;
    QStringView list, tip;
    QRect listAt;
    QStringView index;
    QRect indexAt;
    QStringView number;
    QRect numberAt;
};
// Entry 0 is the ENGLISH.DAT column and entry 1 the ENGLISH2.DAT one; the constructor picks them
// by that index. Each QRect holds left, top, width and height in twips, not pixels.
constexpr Column kColumns[2] = {
    {u"Label44",
     u"ENGLISH.DAT:",
     {510, 2460, 1455, 255},
     u"lstEng1",
     u"A list of strings in English.dat. Click to display text. Double click to edit.",
     {652, 2693, 6495, 2580},
     u"Label48",
     {600, 5340, 735, 255},
     u"lblEng1",
     {1365, 5340, 615, 255}},
    {u"Label43",
     u"ENGLISH2.DAT:",
     {7117, 2453, 6255, 255},
     u"lstEng2",
     u"A list of strings in English2.dat. Click to display text. Double click to edit.",
     {7252, 2693, 6495, 2580},
     u"Label50",
     {7200, 5280, 735, 255},
     u"lblEng2",
     {7965, 5280, 615, 255}},
};
struct ColumnWidgets {
    QLabel* caption;
    GameTextList* list;
    QLabel* index;
    QLabel* number;
};

// Builds one column from its table row and returns the pointers for the constructor to keep in its
// members. The number label starts empty, and Click fills it.
ColumnWidgets MakeColumn(QWidget* tab, const TabPlacer& place, const Column& c, const QFont& font) {
    const auto at = [&](QWidget* w, const QRect& r) {
        place(w, r.x(), r.y(), r.width(), r.height());
    };
    ColumnWidgets made{MakeLabel(tab, c.caption.toString(), c.captionText.toString(), font),
                       new GameTextList(tab),
                       MakeLabel(tab, c.index.toString(), QStringLiteral("Index:"), font),
                       MakeLabel(tab, c.number.toString(), QString(), font)};
    made.list->setObjectName(c.list.toString());
    made.list->setToolTip(c.tip.toString());
    made.list->setFont(font);
    at(made.caption, c.captionAt);
    at(made.list, c.listAt);
    at(made.index, c.indexAt);
    at(made.number, c.numberAt);
    return made;
}
} // namespace

// Both start tables begin as empty tables rather than null pointers, because EnglishStarts and
// English2Starts dereference them without a test.
StringTab::StringTab(const TabContext& context)
    : EditorTab(context), EnglishStarts_(std::make_shared<const StringStarts>()),
      English2Starts_(std::make_shared<const StringStarts>()) {
    const QFont font = TerminalFont(9);
    const QFont small = TerminalFont(6, true);

    const ColumnWidgets english = MakeColumn(this, place_, kColumns[0], font);
    Label44 = english.caption;
    lstEng1 = english.list;
    Label48 = english.index;
    lblEng1 = english.number;
    const ColumnWidgets english2 = MakeColumn(this, place_, kColumns[1], font);
    Label43 = english2.caption;
    lstEng2 = english2.list;
    Label50 = english2.index;
    lblEng2 = english2.number;

    lblStringStuff = MakeLabel(this, QStringLiteral("lblStringStuff"), QString(), font);
    lblStringStuff->setAlignment(Qt::AlignCenter);
    lblStringStuff->setWordWrap(true);
    place_(lblStringStuff, 4800, 5640, 4815, 495);

    frmStr = new QGroupBox(this);
    frmStr->setObjectName(QStringLiteral("frmStr"));
    frmStr->setFont(font);
    place_(frmStr, 3247, 6120, 7935, 1695);
    frmStr->hide();
    // The frame's children are placed with PlaceTwips against the frame's own corner, while place_
    // lays out the tab. The buttons, 495 high at 1200, end at 1695, exactly the frame's height.
    Text1 = new GameTextEdit(frmStr);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(small);
    PlaceTwips(Text1, 0, 120, 7935, 975);
    cmdApplyStr = MakeButton(frmStr, QStringLiteral("cmdApplyStr"), QStringLiteral("&Apply"), font);
    PlaceTwips(cmdApplyStr, 2280, 1200, 1215, 495);
    cmdCancelStr =
        MakeButton(frmStr, QStringLiteral("cmdCancelStr"), QStringLiteral("&Cancel"), font);
    PlaceTwips(cmdCancelStr, 4320, 1200, 1215, 495);

    lblStrShow = MakeLabel(this, QStringLiteral("lblStrShow"), QString(), small);
    lblStrShow->setToolTip(QStringLiteral("This displays the string you currently have selected."));
    lblStrShow->setWordWrap(true);
    lblStrShow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place_(lblStrShow, 75, 9000, 14100, 735);

    connect(lstEng1, &GameTextList::LineSelected, this, [this] { lstEng1_Click(); });
    connect(lstEng2, &GameTextList::LineSelected, this, [this] { lstEng2_Click(); });
    connect(lstEng1, &GameTextList::LineDoubleClicked, this, [this] { lstEng1_DblClick(); });
    connect(lstEng2, &GameTextList::LineDoubleClicked, this, [this] { lstEng2_DblClick(); });
    connect(cmdApplyStr, &QPushButton::clicked, this, [this] { cmdApplyStr_Click(); });
    connect(cmdCancelStr, &QPushButton::clicked, this, [this] { cmdCancelStr_Click(); });
}

void StringTab::FormLoad() {
    lblStringStuff->setText(QStringLiteral(
        "Click on a string to view it's contents.\nDouble click on a string to edit it."));
}

void StringTab::DisableAll() {
    ClearStringLists();
    // ClearStringLists keeps an edit whose image is unchanged, so the edit has to be closed
    // separately here.
    CloseEdit();
    lblStrShow->setText(QString());
}

void StringTab::RegisterViews(ViewRegistry& views) {
    views.Set(View::UpdateStringLists, [this] { UpdateStringLists(); });
    views.Set(View::ClearStringLists, [this] { ClearStringLists(); });
}

// Gathers what the shared code needs for one list. The starts member points at the tab's own
// shared_ptr, so Fill can put a new table in its place and DblClick, through **side.starts, reads
// the current one.
StringTab::Side StringTab::SideOf(bool english) {
    if (english) {
        return {FileId::English, lstEng1, lblEng1, &EnglishStarts_};
    }
    return {FileId::English2, lstEng2, lblEng2, &English2Starts_};
}

void StringTab::Fill(const Side& side) {
    // The list makes its lines from the image as it is now and its table.
    const QByteArray file = editor_.files.Image(side.file);
    // The tab keeps this table for DblClick, and the line function below holds its own reference
    // to it, together with its own share of the file bytes. Lines are therefore made from an image
    // and table that belong together, even after the tab has moved on to a new image.
    auto starts = std::make_shared<const StringStarts>(ReadStringStarts(file));
    const std::size_t count = StringCount(*starts);
    // One byte between neighbouring strings is not part of either, hence the - 1, and the table
    // needs an entry past the last string. With starts 0, 6 and 10 the lengths are 5 and 3, so
    // longest becomes 5. With no strings it stays 0.
    qsizetype longest = 0;
    for (std::size_t n = 0; n < count; ++n) {
        longest = std::max(longest, (*starts)[n + 1] - (*starts)[n] - 1);
    }
    *side.starts = starts;
    side.list->SetLines(
        static_cast<int>(count),
        [file, starts](int row) {
            return DisplayOfBytes(
                StringBytes(file, *starts, static_cast<std::size_t>(row)).toByteArray());
        },
        static_cast<int>(longest));
}

void StringTab::UpdateStringLists() {
    Fill(SideOf(true));
    Fill(SideOf(false));
}

void StringTab::ClearStringLists() {
    lstEng1->Clear();
    lstEng2->Clear();
    // The tables are replaced rather than emptied in place, since they are const and may still be
    // shared with a line function.
    EnglishStarts_ = std::make_shared<const StringStarts>();
    English2Starts_ = std::make_shared<const StringStarts>();
    // isSharedWith compares buffers, not contents, so the test costs little and a new image closes
    // the edit even if its bytes happen to be equal.
    if (editOpen_ && !editImage_.isSharedWith(editor_.files.Image(
                         EditingEnglish_ ? FileId::English : FileId::English2))) {
        CloseEdit();
    }
}

void StringTab::Click(const Side& side) {
    const int row = side.list->SelectedRow();
    if (row < 0) {
        return;
    }
    // The leading line feed puts the string on the label's second line. Rows count from 0 and the
    // index from 1, so row 0 is shown as 1.
    lblStrShow->setText(QStringLiteral("\n") + side.list->Line(row));
    side.index->setText(QString::number(row + 1));
}

void StringTab::lstEng1_Click() {
    Click(SideOf(true));
}

void StringTab::lstEng2_Click() {
    Click(SideOf(false));
}

// Opens the edit frame on the selected string. The steps that can fail come first: with no
// selection, or nothing from CutString, an edit already open is left as it was. On success the new
// string takes its place.
void StringTab::DblClick(const Side& side) {
    const int row = side.list->SelectedRow();
    if (row < 0) {
        return;
    }
    const QByteArray& image = editor_.files.Image(side.file);
    const auto n = static_cast<std::size_t>(row);
    std::optional<StringCut> cut = CutString(image, **side.starts, n);
    if (!cut) {
        return;
    }
    frmStr->show();
    StringHead_ = std::move(cut->StringHead);
    StringTail_ = std::move(cut->StringTail);
    Text1->SetBytes(StringBytes(image, **side.starts, n).toByteArray());
    // Apply goes by this flag and not by the selection, so a single click in the other list
    // changes what is displayed but not which file is rebuilt.
    EditingEnglish_ = side.file == FileId::English;
    editOpen_ = true;
    editImage_ = image;
}

void StringTab::lstEng1_DblClick() {
    DblClick(SideOf(true));
}

void StringTab::lstEng2_DblClick() {
    DblClick(SideOf(false));
}

void StringTab::cmdApplyStr_Click() {
    if (!editOpen_) {
        return;
    }
    // The rebuild is tried before anything changes. If it yields nothing, the frame stays open
    // with its text and no undo snapshot is taken.
    std::optional<QByteArray> rebuilt =
        RebuildStringFile({StringHead_, StringTail_}, Text1->Bytes());
    if (!rebuilt) {
        return;
    }
    const FileId file = EditingEnglish_ ? FileId::English : FileId::English2;
    // The snapshot has to hold the old image, so it comes before the assignment. The assignment
    // gives the file another buffer, so ClearStringLists already closes the edit; head and tail
    // have been used by then.
    editor_.PushUndo(file);
    editor_.files.Image(file) = std::move(*rebuilt);
    ClearStringLists();
    lblStrShow->setText(QString());
    UpdateStringLists();
    CloseEdit();
}

void StringTab::cmdCancelStr_Click() {
    CloseEdit();
    Text1->clear();
}

// Ends the edit without touching the file. Text1 keeps its bytes: Cancel clears them itself, and
// the next DblClick overwrites them.
void StringTab::CloseEdit() {
    frmStr->hide();
    StringHead_.clear();
    StringTail_.clear();
    editImage_.clear();
    editOpen_ = false;
}

} // namespace orvex
