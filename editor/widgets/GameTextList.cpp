#include "editor/widgets/GameTextList.h"

#include "editor/widgets/TextLinesModel.h"

#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace orvex {

GameTextList::GameTextList(QWidget* parent) : QListView(parent), lines_(new TextLinesModel(this)) {
    setModel(lines_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A line too long for the box is cut, never shortened with an ellipsis
    // that would stand for bytes that are not there.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (SelectedRow() >= 0) {
            emit LineSelected();
        }
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            emit LineDoubleClicked();
        }
    });
}

void GameTextList::SetLines(int count, std::function<QString(int row)> line, int longest) {
    // The font is fixed-pitch, but stand-ins for control codes may come from
    // another font: the wider of the two measures every character.
    const QFontMetrics fm(font());
    const int cell =
        std::max(fm.horizontalAdvance(QLatin1Char('W')), fm.horizontalAdvance(QChar(0x2400)));
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    lines_->SetLines(count, std::move(line),
                     QSize(cell * std::max(longest, 1) + margin, fm.height()));
    scrollToTop();
}

void GameTextList::Clear() {
    lines_->Clear();
}

int GameTextList::Count() const {
    return lines_->rowCount();
}

QString GameTextList::Line(int row) const {
    return lines_->Line(row);
}

int GameTextList::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

} // namespace orvex
