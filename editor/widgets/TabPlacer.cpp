#include "editor/widgets/TabPlacer.h"

#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace orvex {

TabPlacer PlacerFor(const QTabWidget* tabs) {
    // The measure QTabBar takes of a tab with a text and no icon or buttons.
    const QTabBar* bar = tabs->tabBar();
    QStyleOptionTab option;
    option.initFrom(bar);
    option.shape = bar->shape();
    option.text = QStringLiteral("X");
    const int vframe = bar->style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, bar);
    const QSize contents(bar->fontMetrics().horizontalAdvance(option.text),
                         bar->fontMetrics().height() + vframe);
    const QSize tab = bar->style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, bar);
    return TabPlacer{tab.height()};
}

} // namespace orvex
