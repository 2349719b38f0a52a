#pragma once
// A list box of game text: one line per entry, each line every byte of its
// entry as a visible character of its own (the display rule), never broken
// on 0x0A, every line the same height. Filled through a function that makes
// a line on demand, so lists of any length fill at once; rows are plain ints,
// so line numbers beyond 32,767 are like any other.
#include <QListView>
#include <QString>

#include <functional>

namespace orvex {

class TextLinesModel;

class GameTextList : public QListView {
    Q_OBJECT
public:
    explicit GameTextList(QWidget* parent = nullptr);

    // Replaces every line: count lines, line(row) the shown text of each,
    // longest the most characters that any of them has. Leaves no line
    // selected, scrolls back to the first line and emits nothing.
    void SetLines(int count, std::function<QString(int row)> line, int longest);
    // Empties the list; emits nothing.
    void Clear();

    int Count() const;
    QString Line(int row) const;
    // The selected line, or -1 with none.
    int SelectedRow() const;

signals:
    // A line became selected, by the mouse, the arrow keys or from code.
    void LineSelected();
    // A line was double-clicked; its first click has selected it.
    void LineDoubleClicked();

private:
    TextLinesModel* lines_;
};

} // namespace orvex
