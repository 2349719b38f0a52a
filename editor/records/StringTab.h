#pragma once
// The "String Editor" tab: every string of ENGLISH.DAT and ENGLISH2.DAT in
// two lists, the clicked string shown whole, and one string at a time
// replaced through the edit frame.
//
// An open edit belongs to the image it was cut from. When that image is
// replaced (an Undo of that file, a new Load) or the files are closed, the
// edit closes: the frame hides and its head and tail are dropped, so a file
// is never rebuilt from another image's pieces. An Undo of the other string
// file leaves it open.
#include "editor/records/StringFile.h"
#include "editor/widgets/EditorTab.h"

#include <QByteArray>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace orvex {

class GameTextEdit;
class GameTextList;

class StringTab : public EditorTab {
    Q_OBJECT
public:
    explicit StringTab(const TabContext& context);

    void FormLoad() override;
    // Both lists emptied, the frame hidden, lblStrShow emptied.
    void DisableAll() override;
    void RegisterViews(ViewRegistry& views) override;

    // Fills both lists and both start tables from the two images.
    void UpdateStringLists();
    // Empties both lists; closes an edit whose image has been replaced.
    void ClearStringLists();

    void lstEng1_Click();
    void lstEng2_Click();
    // A double click with no line selected opens nothing.
    void lstEng1_DblClick();
    void lstEng2_DblClick();
    void cmdApplyStr_Click();
    void cmdCancelStr_Click();

    bool EditOpen() const { return editOpen_; }
    bool EditingEnglish() const { return EditingEnglish_; }
    const QByteArray& StringHead() const { return StringHead_; }
    const QByteArray& StringTail() const { return StringTail_; }
    const StringStarts& EnglishStarts() const { return *EnglishStarts_; }
    const StringStarts& English2Starts() const { return *English2Starts_; }

    QLabel* Label44;
    GameTextList* lstEng1;
    QLabel* Label48;
    QLabel* lblEng1;
    QLabel* Label43;
    GameTextList* lstEng2;
    QLabel* Label50;
    QLabel* lblEng2;
    QLabel* lblStringStuff;
    QGroupBox* frmStr;
    GameTextEdit* Text1;
    QPushButton* cmdApplyStr;
    QPushButton* cmdCancelStr;
    QLabel* lblStrShow;

private:
    // One list with the file it shows, its index label and its start table.
    struct Side {
        FileId file;
        GameTextList* list;
        QLabel* index;
        std::shared_ptr<const StringStarts>* starts;
    };
    Side SideOf(bool english);
    void Fill(const Side& side);
    void Click(const Side& side);
    void DblClick(const Side& side);
    void CloseEdit();

    std::shared_ptr<const StringStarts> EnglishStarts_;
    std::shared_ptr<const StringStarts> English2Starts_;
    QByteArray StringHead_;
    QByteArray StringTail_;
    bool EditingEnglish_ = false;
    bool editOpen_ = false;
    // The image the open edit was cut from, shared with it while it is
    // unchanged: any write or replacement gives the image a buffer of its own.
    QByteArray editImage_;
};

} // namespace orvex
