#pragma once
// The editable combo boxes of the tabs. The user may type into their text
// field, but only picking an entry from the list changes anything: Return
// never selects or inserts an entry, and filling the list selects none.
#include "editor/files/Choice.h"

#include <QComboBox>
#include <QString>

#include <vector>

namespace orvex {

class ChoiceCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceCombo(QWidget* parent = nullptr, const QString& designText = {});

    // Adds the entries in order, each with its number, and selects none.
    void Fill(const ChoiceList& choices);

    // The number of the chosen entry, or -1 with none chosen.
    int ChosenNumber() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString designText_;
};

// Makes one with its objectName and the Terminal font of the tabs.
ChoiceCombo* MakeChoiceCombo(QWidget* parent, const QString& name, const QString& designText);

} // namespace orvex
