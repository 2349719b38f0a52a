/*
 * Scales twips by the primary screen's horizontal DPI for both axes; the rectangle and size
 * helpers go through the same conversion.
 */
#include "editor/shell/Twips.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace orvex {

int Twips(int twips) {
    double dpi = 96.0;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        dpi = screen->logicalDotsPerInchX();
    }
    // At 96 DPI a pixel is 15 twips, so 240 gives 16. Each value is rounded on its own, so edges
    // may be a pixel off.
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

QRect TwipsRect(int left, int top, int width, int height) {
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

QSize TwipsSize(int width, int height) {
    return {Twips(width), Twips(height)};
}

void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsRect(left, top, width, height));
}

QFont TerminalFont(double points, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace orvex
