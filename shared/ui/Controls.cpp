/*
 * Makes labels and buttons owned by the parent they are given, ready to be placed.
 */
#include "shared/ui/Controls.h"

#include <QLabel>
#include <QPushButton>

namespace orvex {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setText(text);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text,
                        const QFont& font) {
    // The text goes in unchanged, so a caller with a literal '&' passes it through ButtonText
    // first.
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(font);
    return button;
}

QString ButtonText(const QString& text) {
    // The replacement is done on a copy: "R&D" gives "R&&D" and the caller's string stays as it
    // was.
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

LabelledButton MakeLabelledButton(QWidget* parent, const QString& buttonName, const QString& label,
                                  const QFont& font) {
    return {MakeLabel(parent, QString(), label, font), MakeButton(parent, buttonName, {}, font)};
}

} // namespace orvex
