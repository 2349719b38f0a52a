/*
 * Chooses the font for a point size and weight, and works out the pixel height its lines have to
 * fit.
 */
#include "shared/ui/TerminalFont.h"

#include "shared/ui/Twips.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <cmath>
#include <map>
#include <utility>

namespace orvex {

int TerminalLineHeight(double points) {
    // A point is 1/72 inch: 9 points at 96 DPI give 12 pixels.
    return static_cast<int>(std::lround(points * LogicalDpi(Qt::Vertical) / 72.0));
}

QFont TerminalFont(double points, bool bold) {
    // Fitted once for each size and weight; later calls get the stored font.
    static std::map<std::pair<double, bool>, QFont> fitted;
    if (auto it = fitted.find({points, bold}); it != fitted.end()) {
        return it->second;
    }
    QFont font;
    if (QFontDatabase::families().contains(QStringLiteral("Terminal"))) {
        font = QFont(QStringLiteral("Terminal"));
        font.setPointSizeF(points);
        font.setBold(bold);
    } else {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setBold(bold);
        const int line = TerminalLineHeight(points);
        int pixels = line;
        // Tries the largest size first. The loop ends at 1 without having set it, hence the
        // setPixelSize after it.
        for (; pixels > 1; --pixels) {
            font.setPixelSize(pixels);
            if (QFontMetrics(font).lineSpacing() <= line) {
                break;
            }
        }
        font.setPixelSize(pixels);
    }
    fitted.emplace(std::make_pair(points, bold), font);
    return font;
}

} // namespace orvex
