#include "editor/widgets/ChoiceCombo.h"

#include "shared/ui/TerminalFont.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace orvex {

ChoiceCombo::ChoiceCombo(QWidget* parent, const QString& designText)
    : QComboBox(parent), designText_(designText) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(16);
    lineEdit()->installEventFilter(this);
    // QComboBox picks the entry whose text was typed when the field loses focus.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    setEditText(designText_);
}

void ChoiceCombo::Fill(const ChoiceList& choices) {
    const QSignalBlocker block(this);
    for (const Choice& c : choices) {
        addItem(c.text, c.number);
    }
    setCurrentIndex(-1);
    setEditText(designText_);
    // The field is as wide as its box was drawn; the open list is at least
    // as wide as its longest entry, so every entry can be read whole there.
    QAbstractItemView* list = view();
    list->setTextElideMode(Qt::ElideNone);
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                          list->verticalScrollBar()->sizeHint().width());
}

int ChoiceCombo::ChosenNumber() const {
    return currentIndex() < 0 ? -1 : currentData().toInt();
}

bool ChoiceCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            return true; // typed text never picks an entry
        }
    }
    return QComboBox::eventFilter(watched, event);
}

ChoiceCombo* MakeChoiceCombo(QWidget* parent, const QString& name, const QString& designText) {
    auto* combo = new ChoiceCombo(parent, designText);
    combo->setObjectName(name);
    combo->setFont(TerminalFont(9));
    return combo;
}

} // namespace orvex
