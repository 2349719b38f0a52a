/*
 * Serves list rows by calling a stored function whenever a view asks for one.
 */
#include "editor/widgets/TextLinesModel.h"

namespace orvex {

void TextLinesModel::SetLines(int count, LineAt line, QSize lineSize) {
    beginResetModel();
    // Without a function there are no rows, so Line never calls an empty one. This test must come
    // before the move below.
    count_ = line ? count : 0;
    line_ = std::move(line);
    lineSize_ = lineSize;
    endResetModel();
}

QString TextLinesModel::Line(int row) const {
    return row >= 0 && row < count_ ? line_(row) : QString();
}

int TextLinesModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : count_;
}

QVariant TextLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count_) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return Line(index.row());
    case Qt::SizeHintRole:
        return lineSize_;
    default:
        return {};
    }
}

} // namespace orvex
