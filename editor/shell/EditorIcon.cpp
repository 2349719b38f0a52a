/*
 * Builds one icon from two image resources, between which Qt picks by the requested size.
 */
#include "editor/shell/EditorIcon.h"

namespace orvex {

QIcon EditorIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/varnox-32.png"));
    icon.addFile(QStringLiteral(":/icons/varnox-64.png"));
    return icon;
}

} // namespace orvex
