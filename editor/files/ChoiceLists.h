#pragma once
// The four choice lists that the main window fills when it loads, each entry
// with its text and its number (the facility code, the days, the record number).
#include <QString>

#include <vector>

namespace orvex {

struct Choice {
    QString text;
    int number;
};

std::vector<Choice> FacilityChoices(); // Combo1: 21 entries, "Empty" is 255
std::vector<Choice> DaysChoices();     // Combo2: 48 entries, the last is 255
std::vector<Choice> FacilityTypes();   // cmbType: 17 entries, "Hangar" is 16
std::vector<Choice> UnitChoices();     // cmbUnit: 33 entries, numbered by position

} // namespace orvex
