/*
 * Converts twips to whole pixels and places widgets with the result.
 */
#include "shared/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace orvex {

double LogicalDpi(Qt::Orientation orientation) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        return orientation == Qt::Horizontal ? screen->logicalDotsPerInchX()
                                             : screen->logicalDotsPerInchY();
    }
    return 96.0;
}

int Twips(int twips) {
    // At 96 DPI a pixel is 15 twips, so 120 twips give 8 pixels.
    return static_cast<int>(std::lround(twips * LogicalDpi(Qt::Horizontal) / 1440.0));
}

QRect TwipsRect(int left, int top, int width, int height) {
    // Each number is rounded by itself: at 96 DPI left 20 and width 20 give 1 and 1, a right edge
    // of 2, though 40 twips round to 3.
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

QSize TwipsSize(int width, int height) {
    return {Twips(width), Twips(height)};
}

void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsRect(left, top, width, height));
}

void CentreOnScreen(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Needs the window's final size, since half of it is taken off the screen's centre.
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

} // namespace orvex
