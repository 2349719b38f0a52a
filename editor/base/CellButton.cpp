/*
 * Paints a grid button in two passes, first the style's frame with no text and then the caption
 * wrapped inside that frame.
 */
#include "editor/base/CellButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace orvex {

QRect CellButton::CaptionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void CellButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Taken before the clear below; option is a local copy, so emptying its text leaves the
    // button's own text() alone.
    const QString caption = option.text;
    // The style draws the frame alone; the caption is drawn wrapped.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(CaptionRect(), kCaptionFlags, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
}

} // namespace orvex
