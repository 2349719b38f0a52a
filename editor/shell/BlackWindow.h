#pragma once
// The look of the small windows drawn on black (start-up and progress):
// a black background, and text in the system's button-face colour.
class QWidget;

namespace orvex {

void PaintBlack(QWidget* window);

} // namespace orvex
