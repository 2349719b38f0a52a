#pragma once
// The font "Terminal", or where it is missing a fixed-pitch stand-in that fits
// Terminal's cells: the boxes of every window were drawn for Terminal, whose
// line is exactly its point size tall, so the stand-in is sized down until its
// line height is no taller. Texts then stand whole in their boxes.
#include <QFont>

namespace orvex {

QFont TerminalFont(double points, bool bold = false);

// The pixel height of one line of Terminal at that size on this screen.
int TerminalLineHeight(double points);

} // namespace orvex
