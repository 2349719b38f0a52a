/*
 * Shows a fixed table of questions and answers. The constructor builds and connects the widgets,
 * then fills the list from the table in order, so a list row number is also a table index.
 * Choosing a question raises the selection signal, whose handler copies the matching answer into
 * the text box. Sorting, inserting or removing rows in the list alone would pair questions with
 * the wrong answers.
 */
#include "editor/shell/frmHelp.h"

#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"
#include "shared/ui/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringView>

#include <array>

namespace orvex {

namespace {

struct HelpRow {
    QStringView question;
    QStringView answer; // three answers end with a blank: kept
};

// The views point at string literals, which live as long as the program, so the table owns no
// text. The array size is written out: a sixth row needs the 5 raised as well.
constexpr std::array<HelpRow, 5> kHelp{{
    {u"What does this program do?",
     u"This program allows you to edit many things about the way Orvex Qel Defense / Zandrel "
     u"works. "},
    {u"What do I need to use this program?",
     u"You need a full copy of Orvex Qel Defence / Zandrel. I suggest making backups of the files "
     u"with the 'make master backup' (ctrl+b) function."},
    {u"Why can't I load my DOS executable?",
     u"There could be two reasons for this. Both of which are easy to fix. You may be trying to "
     u"load DOS version 1.0 which this program does not support yet. You could also be "
     u"attempting to load the wrong executable. Make sure you are loading 'GEOSCAPE.EXE' in your "
     u"'QELEXE' directory. The load window should give you an error message of some sort if the "
     u"problem is with the loading of the files. "},
    {u"Why doesn't the 'standard to build' function work?",
     u"That feature adjusts a variable which should lead to the desired effect but for some "
     u"reason does not. I left it in the program because I plan on fixing it and wanted to make "
     u"sure I kept what I had so far."},
    {u"How do I load my backup files?",
     u"The backup files are just copies of the files that were opened. So, you can simply rename "
     u"the files to the original name and they should work. "},
}};

} // namespace

frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsSize(12780, 7125));
    const QFont font = TerminalFont(9);

    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Questions:"), font);
    PlaceTwips(Label1, 240, 240, 5400, 255);

    lstHelp = new QListWidget(this);
    lstHelp->setObjectName(QStringLiteral("lstHelp"));
    lstHelp->setFont(font);
    PlaceTwips(lstHelp, 240, 540, 5400, 5040);
    // The selection signal also comes when the arrow keys move the choice, which a signal for
    // mouse clicks would miss.
    connect(lstHelp, &QListWidget::itemSelectionChanged, this, &frmHelp::lstHelp_Click);

    Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Answers:"), font);
    PlaceTwips(Label2, 5880, 240, 6660, 255);

    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setFont(font);
    txtHelp->setReadOnly(true);
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No horizontal bar is needed, because QPlainTextEdit wraps its lines at the widget's width by
    // default.
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlaceTwips(txtHelp, 5880, 540, 6660, 5040);

    lblInfo = MakeLabel(this, QStringLiteral("lblInfo"), QString(), font);
    lblInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PlaceTwips(lblInfo, 240, 5760, 12300, 255);

    Command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"), font);
    PlaceTwips(Command1, 5790, 6330, 1200, 435);
    connect(Command1, &QPushButton::clicked, this, &frmHelp::Command1_Click);

    CentreOnScreen(this);
    // Fills lblInfo and lstHelp, so it has to run after both have been created.
    Form_Load();
}

void frmHelp::Form_Load() {
    lblInfo->setText(QStringLiteral("Click on a question to have the answer appear."));
    for (const HelpRow& row : kHelp) {
        lstHelp->addItem(row.question.toString());
    }
    // No current entry either: the list would otherwise make the first one
    // current, unchosen, when it gets the focus, and the first Down would
    // then skip it.
    lstHelp->setCurrentIndex(QModelIndex());
}

void frmHelp::lstHelp_Click() {
    const QList<QListWidgetItem*> chosen = lstHelp->selectedItems();
    // Clearing the selection sends the signal too; without this test front() would be called on an
    // empty list.
    if (chosen.isEmpty()) {
        return;
    }
    // The cast is there because row() gives a signed int and at() takes an unsigned index, which
    // it checks against the array's bounds. Choosing the third question gives row 2 and shows the
    // answer of kHelp[2].
    txtHelp->setPlainText(
        kHelp.at(static_cast<std::size_t>(lstHelp->row(chosen.front()))).answer.toString());
}

void frmHelp::Command1_Click() {
    close();
}

} // namespace orvex
