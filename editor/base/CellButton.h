#pragma once
// A square of the base grid. Its caption keeps its own line breaks and
// wraps long names at blanks as well, so that every name stands whole in the
// square; text() stays the caption exactly as the view set it.
#include <QPushButton>
#include <QRect>

namespace orvex {

class CellButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

    // Where the caption is drawn, inside the button's frame.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvex
