#pragma once
// Tab layouts are given in twips from the tab control's own top left corner,
// its row of tab headers included; a tab page starts below that row.
#include "shared/ui/Twips.h"

#include <QWidget>

class QTabWidget;

namespace orvex {

struct TabPlacer {
    int headerPx = 0; // height of the tab headers, in pixels

    void operator()(QWidget* w, int left, int top, int width, int height) const {
        QRect r = TwipsRect(left, top, width, height);
        r.translate(0, -headerPx);
        w->setGeometry(r);
    }
};

// The placer for the pages of tabs, measured before any page is added: the
// header row is as tall as one tab of its font, whatever the caption.
TabPlacer PlacerFor(const QTabWidget* tabs);

} // namespace orvex
