#pragma once
// The lines of a list of game text, made on demand: a list of tens of
// thousands of strings costs nothing to fill, and only the lines on screen
// are ever turned into text. Every line has the same size, which the view
// sets, so the view measures none of them.
#include <QAbstractListModel>
#include <QSize>
#include <QString>

#include <functional>

namespace orvex {

class TextLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using LineAt = std::function<QString(int row)>;

    explicit TextLinesModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // Replaces every line. Precondition: line gives a text for rows 0 to count - 1.
    void SetLines(int count, LineAt line, QSize lineSize);
    void Clear() { SetLines(0, {}, {}); }

    // The text of row, empty outside the rows.
    QString Line(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int count_ = 0;
    LineAt line_;
    QSize lineSize_;
};

} // namespace orvex
