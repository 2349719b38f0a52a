#pragma once
// Tab layouts are given in twips from the tab control's own top left corner,
// its row of tab headers included; a tab page starts below that row.
#include "editor/shell/Twips.h"

#include <QWidget>

namespace orvex {

struct TabPlacer {
    int headerPx = 0; // height of the tab headers, in pixels

    void operator()(QWidget* w, int left, int top, int width, int height) const {
        QRect r = TwipsRect(left, top, width, height);
        r.translate(0, -headerPx);
        w->setGeometry(r);
    }
};

} // namespace orvex
