#pragma once
// The few kinds of control that every window repeats, each made with its
// objectName, its text and its font in one call. Texts are shown as plain
// text: a label never reads markup out of game bytes.
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace orvex {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text,
                        const QFont& font);

// The caption that shows text on a button as it stands: each '&' doubled,
// since a button takes a single one as the mark of its access key.
QString ButtonText(const QString& text);

// A value button with its caption label at its left.
struct LabelledButton {
    QLabel* label;
    QPushButton* button;
};
LabelledButton MakeLabelledButton(QWidget* parent, const QString& buttonName, const QString& label,
                                  const QFont& font);

} // namespace orvex
