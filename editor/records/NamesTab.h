#pragma once
// The "Soldier Names" tab: the 120 first names and 120 last names of the
// executable in two lists; a double click on a line asks for a new name.
#include "editor/widgets/EditorTab.h"

#include <cstddef>

class QLabel;

namespace orvex {

class GameTextList;
struct NameTable;

class NamesTab : public EditorTab {
    Q_OBJECT
public:
    explicit NamesTab(const TabContext& context);

    void FormLoad() override;
    // Both lists emptied.
    void DisableAll() override;
    void RegisterViews(ViewRegistry& views) override;

    // Each empties its list and adds the table's 120 names in entry order.
    void UpdateFirstNames();
    void UpdateLastNames();

    // A double click with no line selected opens nothing and writes nothing.
    void lstFirst_DblClick();
    void lstLast_DblClick();
    // The name prompts for the entry last double-clicked; they redraw nothing.
    void ChangeFirstName();
    void ChangeLastName();

    std::size_t FirstNameOffset() const { return FirstNameOffset_; }
    std::size_t LastNameOffset() const { return LastNameOffset_; }

    QLabel* firstNamesLabel;
    GameTextList* lstFirst;
    QLabel* lastNamesLabel;
    GameTextList* lstLast;
    QLabel* lblName;

private:
    void UpdateNames(GameTextList* list, const NameTable& table);
    void ChangeName(const NameTable& table, std::size_t offset);

    // Offsets of the entries last double-clicked within their tables.
    std::size_t FirstNameOffset_ = 0;
    std::size_t LastNameOffset_ = 0;
};

} // namespace orvex
