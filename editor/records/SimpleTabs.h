#pragma once
// The tabs whose editors are still to come hold, for now, the controls that
// the main window fills when it loads.
#include "editor/shell/TabPlacer.h"

#include <QWidget>

class QLabel;

namespace orvex {

class ChoiceCombo;

class FacilityTab : public QWidget {
    Q_OBJECT
public:
    FacilityTab(const TabPlacer& place, QWidget* parent = nullptr);
    void EnableAll();
    void DisableAll();
    QLabel* lblType;
    ChoiceCombo* cmbType;
};

class NamesTab : public QWidget {
    Q_OBJECT
public:
    NamesTab(const TabPlacer& place, QWidget* parent = nullptr);
    QLabel* lblName;
};

class ItemTab : public QWidget {
    Q_OBJECT
public:
    ItemTab(const TabPlacer& place, QWidget* parent = nullptr);
};

class StringTab : public QWidget {
    Q_OBJECT
public:
    StringTab(const TabPlacer& place, QWidget* parent = nullptr);
    QLabel* lblStringStuff;
};

} // namespace orvex
