#pragma once
// An entry of a choice list: its text and its number (a facility code, a day
// count, a record number), which the owning editor reads for the chosen entry.
#include <QString>

#include <vector>

namespace orvex {

struct Choice {
    QString text;
    int number;
};

using ChoiceList = std::vector<Choice>;

} // namespace orvex
