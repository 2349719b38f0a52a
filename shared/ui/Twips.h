#pragma once
// Window layouts are given in twips (1/1440 inch); this turns them into
// pixels at the screen's logical DPI.
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

namespace orvex {

// The primary screen's logical dots per inch, across or down; 96 without a screen.
double LogicalDpi(Qt::Orientation orientation);

int Twips(int twips);
QRect TwipsRect(int left, int top, int width, int height);
QSize TwipsSize(int width, int height);
// Places w inside its parent at a twips rectangle.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);
// Centres a top-level window on the primary screen.
void CentreOnScreen(QWidget* window);

} // namespace orvex
