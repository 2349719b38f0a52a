/*
 * Builds a fixed-size window in its constructor from widgets placed at twips coordinates, with the
 * dialog passed to each as the parent. Two small helpers make the divider lines and the wrapped
 * labels. Closing the dialog deletes it, so a pointer kept to it elsewhere must be able to notice
 * that.
 */
#include "editor/shell/frmAbout.h"

#include "editor/shell/EditorIcon.h"
#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"
#include "shared/ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace orvex {

namespace {

QFrame* MakeLine(QWidget* parent, const QString& name, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    QPalette pal = line->palette();
    // A plain frame line is drawn in the palette's WindowText colour, so this role sets the colour
    // of the line.
    pal.setColor(QPalette::WindowText, colour);
    line->setPalette(pal);
    return line;
}

QLabel* MakeWrappedLabel(QWidget* parent, const QString& name, const QString& text) {
    QLabel* label = MakeLabel(parent, name, text, TerminalFont(9));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    // Because closing deletes the dialog, it has to be created with new; a local variable would
    // not do.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(TwipsSize(5730, 3555));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    PlaceTwips(picIcon, 240, 240, 480, 480);
    // The pixmap is taken at the label's size, so the label has to be placed first: 480 twips are
    // 32 pixels at 96 DPI.
    picIcon->setPixmap(EditorIcon().pixmap(picIcon->size()));

    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"),
                         QStringLiteral("Orvex Executable Editor"), TerminalFont(12));
    PlaceTwips(lblTitle, 960, 240, 4530, 360);

    lblVersion =
        MakeWrappedLabel(this, QStringLiteral("lblVersion"), QStringLiteral("Version: 1.0"));
    PlaceTwips(lblVersion, 960, 660, 4530, 240);

    lblDescription = MakeWrappedLabel(
        this, QStringLiteral("lblDescription"),
        QStringLiteral("This should work for all versions of Orvex, except the dos version 1.0. "
                       "Load geoscape.exe for dos versions."));
    PlaceTwips(lblDescription, 960, 990, 4530, 720);

    Line1 = MakeLine(this, QStringLiteral("Line1"), QColor(128, 128, 128));
    PlaceTwips(Line1, 120, 1830, 5490, 15);
    Line2 = MakeLine(this, QStringLiteral("Line2"), Qt::white);
    // The white line starts 15 twips, one pixel at 96 DPI, below the grey one (1830 + 15 = 1845),
    // so the pair looks like an engraved groove.
    PlaceTwips(Line2, 120, 1845, 5490, 15);

    lblDisclaimer = MakeWrappedLabel(
        this, QStringLiteral("lblDisclaimer"),
        QStringLiteral("Warning: This edits the files that are integral for running the game "
                       "Orvex. The author accepts no responsibility if your files are "
                       "permanently damaged."));
    PlaceTwips(lblDisclaimer, 240, 2010, 3840, 1080);

    cmdOK = MakeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), TerminalFont(9));
    PlaceTwips(cmdOK, 4260, 3015, 1230, 375);
    // Enter presses it as the default button; Esc rejects the dialog, which
    // closes it the same way.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    CentreOnScreen(this);
    Form_Load();
}

void frmAbout::Form_Load() {
    setWindowTitle(QStringLiteral("About Orvex Executable Editor"));
}

void frmAbout::cmdOK_Click() {
    // This only schedules the deletion, so the dialog still exists while the handler returns.
    close();
}

} // namespace orvex
