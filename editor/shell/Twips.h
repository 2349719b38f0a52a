#pragma once
// Window layouts are given in twips (1/1440 inch); this turns them into
// pixels at the screen's logical DPI, and gives the stand-in for Terminal.
#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

namespace orvex {

int Twips(int twips);
QRect TwipsRect(int left, int top, int width, int height);
QSize TwipsSize(int width, int height);
// Places w inside its parent at a twips rectangle.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);

// The fixed-pitch system font standing in for "Terminal" at the given size.
QFont TerminalFont(double points, bool bold = false);

} // namespace orvex
