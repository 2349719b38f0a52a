#pragma once
// The editor's own icon (a globe and a pencil), for the main window and the
// About window.
#include <QIcon>

namespace orvex {

QIcon EditorIcon();

} // namespace orvex
