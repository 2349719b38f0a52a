/*
 * Recolours a widget through its palette and turns on auto-fill, so that Qt paints the background
 * in the Window colour.
 */
#include "editor/shell/BlackWindow.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace orvex {

void PaintBlack(QWidget* window) {
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QGuiApplication::palette().color(QPalette::Button));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

} // namespace orvex
