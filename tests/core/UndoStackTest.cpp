// The undo stack: five whole-image snapshots, each restored into the image
// its FileId names, with the menu switching and redraws that go with them.
#include "editor/files/UndoStack.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace orvex {
namespace {

// Records every switch and view in order; onView lets a view write back, as
// an option handler that a redraw selects does.
class Recorder : public ShellSwitches {
public:
    Recorder() {
        for (std::size_t i = 0; i < kViewCount; ++i) {
            const View v = static_cast<View>(i);
            views.Set(v, [this, v] {
                calls << ViewName(v);
                if (onView) {
                    onView(v);
                }
            });
        }
    }
    QStringList calls;
    ViewRegistry views;
    std::function<void(View)> onView;

    void SetSaveEnabled(bool on) override {
        calls << (on ? QStringLiteral("Save on") : QStringLiteral("Save off"));
    }
    void SetUndoEnabled(bool on) override {
        calls << (on ? QStringLiteral("Undo on") : QStringLiteral("Undo off"));
    }
    void EnableAll() override { calls << QStringLiteral("EnableAll"); }
    void SwitchTabsOn() override { calls << QStringLiteral("Tabs on"); }
    QStringList Take() {
        QStringList out = calls;
        calls.clear();
        return out;
    }
};

QStringList Names(const std::vector<View>& views) {
    QStringList out;
    for (View v : views) {
        out << ViewName(v);
    }
    return out;
}

// The four working images; the as-loaded ones play no part in undo.
struct Images {
    QByteArray exe, english, english2, obdata;
    bool operator==(const Images&) const = default;
};

Images Of(const FileSet& f) {
    return {f.ExeImage, f.EnglishImage, f.English2Image, f.ObDataImage};
}

void PrintTo(const Images& i, std::ostream* os) {
    *os << "{exe=" << i.exe.toStdString() << " eng=" << i.english.toStdString()
        << " eng2=" << i.english2.toStdString() << " ob=" << i.obdata.toStdString() << "}";
}

class UndoStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.ExeImage = "exe-0";
        files.EnglishImage = "eng-0";
        files.English2Image = "eng2-0";
        files.ObDataImage = "ob-0";
    }
    // One edit as the editors make it: a snapshot, then the write.
    void Edit(FileId id, const QByteArray& after) {
        undo.PushUndo(id, files, host);
        files.Image(id) = after;
    }
    void Pop() { undo.PopUndo(files, host, host.views); }

    FileSet files;
    UndoStack undo;
    Recorder host;
};

TEST_F(UndoStackTest, SixEditsOverDifferentFilesUndoNewestFirstIntoTheirOwnImages) {
    struct Step {
        FileId id;
        QByteArray after;
    };
    // The string edits change the length both ways, so a restore must bring
    // the old length back, not just the old bytes.
    const Step steps[] = {
        {FileId::Exe, "exe-1"},
        {FileId::English2, "e2"},
        {FileId::Exe, "exe-3"},
        {FileId::ObData, "ob-4"},
        {FileId::English, "eng-5 grown much longer"},
        {FileId::Exe, "exe-6"},
    };
    std::vector<Images> before; // before[i]: the images just before edit i + 1
    for (const Step& s : steps) {
        before.push_back(Of(files));
        Edit(s.id, s.after);
    }
    EXPECT_EQ(undo.Depth(), 5);
    // Save is enabled at every push; Undo only when the stack was empty.
    QStringList pushes{QStringLiteral("Save on"), QStringLiteral("Undo on")};
    for (int i = 1; i < 6; ++i) {
        pushes << QStringLiteral("Save on");
    }
    EXPECT_EQ(host.Take(), pushes);

    for (int i = 5; i >= 1; --i) {
        SCOPED_TRACE(i);
        Pop();
        EXPECT_EQ(Of(files), before[static_cast<std::size_t>(i)]);
        EXPECT_EQ(undo.Depth(), i - 1);
        QStringList expected = Names(RefreshAfterUndo(steps[i].id));
        if (i == 1) {
            expected << QStringLiteral("Undo off");
        }
        // Pop never touches Save.
        EXPECT_EQ(host.Take(), expected);
    }
    // The first snapshot was dropped: edit 1 stays.
    Pop();
    EXPECT_EQ(Of(files), before[1]);
    EXPECT_TRUE(host.calls.isEmpty());

    // Emptied, the stack enables Undo again at its next push.
    Edit(FileId::ObData, "ob-7");
    EXPECT_EQ(host.Take(), (QStringList{QStringLiteral("Save on"), QStringLiteral("Undo on")}));
}

// The unit and facility views are in the list for every executable undo;
// each draws only while its editor has a record chosen (the tabs' tests).
TEST_F(UndoStackTest, RedrawsTheViewsOfTheRestoredFile) {
    const QStringList strings{QStringLiteral("ClearStringLists"),
                              QStringLiteral("UpdateStringLists")};
    const struct {
        FileId id;
        QStringList views;
    } rows[] = {
        {FileId::Exe,
         {QStringLiteral("UpdateBase"), QStringLiteral("UpdateItemsList"),
          QStringLiteral("UpdateFirstNames"), QStringLiteral("UpdateLastNames"),
          QStringLiteral("UpdateFacility"), QStringLiteral("UpdateUnit")}},
        {FileId::English, strings},
        {FileId::English2, strings},
        {FileId::ObData,
         {QStringLiteral("UpdateItem"), QStringLiteral("ClearItemList"),
          QStringLiteral("UpdateItemNames")}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.id));
        EXPECT_EQ(Names(RefreshAfterUndo(r.id)), r.views);

        // Two snapshots, so the pop leaves Undo enabled and only views run.
        Edit(FileId::Exe, "x");
        Edit(r.id, "edited");
        host.calls.clear();
        Pop();
        EXPECT_EQ(host.Take(), r.views);
        Pop();
        host.calls.clear();
        SetUp();
    }
}

TEST_F(UndoStackTest, PopAtDepthZeroDoesNothing) {
    Pop();
    EXPECT_TRUE(host.calls.isEmpty());

    // After a load the depth is 0 while the old slots still hold copies:
    // none of them may come back, and the next push overwrites slot 0.
    Edit(FileId::Exe, "exe-1");
    Edit(FileId::English, "eng-1");
    undo.Reset();
    const Images now = Of(files);
    host.calls.clear();
    Pop();
    EXPECT_EQ(Of(files), now);
    EXPECT_TRUE(host.calls.isEmpty());

    Edit(FileId::ObData, "ob-2");
    EXPECT_EQ(host.Take(), (QStringList{QStringLiteral("Save on"), QStringLiteral("Undo on")}));
    Pop();
    EXPECT_EQ(Of(files), now);
    EXPECT_EQ(undo.Depth(), 0);
}

// A redraw of the unit view may select an option whose handler writes with a
// snapshot of its own while Undo is still running. Below depth 5 that
// snapshot lands above the new depth and is lost (the handler's write stays);
// at depth 5 it first shifts the stack, so the oldest snapshot is gone.
TEST_F(UndoStackTest, PushDuringPopIsDroppedBelowFullDepthAndShiftsAtFullDepth) {
    for (int d = 1; d <= 5; ++d) {
        SCOPED_TRACE(d);
        files = FileSet();
        undo = UndoStack();
        files.ExeImage = "x0";
        for (int i = 1; i <= d; ++i) {
            Edit(FileId::Exe, "x" + QByteArray::number(i));
        }
        bool armed = true;
        host.onView = [&](View v) {
            if (v == View::UpdateUnit && armed) {
                armed = false;
                undo.PushUndo(FileId::Exe, files, host);
                files.ExeImage[0] = 'H';
            }
        };
        host.calls.clear();
        Pop();
        host.onView = nullptr;

        EXPECT_EQ(files.ExeImage, "H" + QByteArray::number(d - 1));
        EXPECT_TRUE(host.calls.contains(QStringLiteral("Save on")));
        EXPECT_EQ(host.calls.contains(QStringLiteral("Undo off")), d == 1);
        if (d < 5) {
            ASSERT_EQ(undo.Depth(), d - 1);
            for (int j = 0; j < d - 1; ++j) {
                EXPECT_EQ(undo.SnapshotAt(static_cast<std::uint16_t>(j)),
                          "x" + QByteArray::number(j));
            }
            // The rest unwinds to the very first state.
            for (int k = d - 2; k >= 0; --k) {
                Pop();
                EXPECT_EQ(files.ExeImage, "x" + QByteArray::number(k));
            }
        } else {
            ASSERT_EQ(undo.Depth(), 4);
            // The newest remaining snapshot is the one just restored; x0 is gone.
            for (int j = 0; j < 4; ++j) {
                EXPECT_EQ(undo.SnapshotAt(static_cast<std::uint16_t>(j)),
                          "x" + QByteArray::number(j + 1));
                EXPECT_EQ(undo.FileIdAt(static_cast<std::uint16_t>(j)), FileId::Exe);
            }
            for (int k = 4; k >= 1; --k) {
                Pop();
                EXPECT_EQ(files.ExeImage, "x" + QByteArray::number(k));
            }
        }
        EXPECT_EQ(undo.Depth(), 0);
        const QByteArray last = files.ExeImage;
        Pop();
        EXPECT_EQ(files.ExeImage, last);
    }
}

} // namespace
} // namespace orvex
