#pragma once
// Option buttons as the editors' views drive them. Setting a radio button
// from code emits nothing when its state does not change, so a view that
// selects an option calls the option's handler itself, as a user's click
// would have run it.
#include <QString>

#include <functional>
#include <initializer_list>
#include <span>

class QFont;
class QGroupBox;
class QRadioButton;
class QWidget;

namespace orvex {

// Selects pick, then runs handler when the draw changed the selection. A
// draw that leaves the selection as it was runs nothing: that is when a
// click would have raised no event either.
void SelectFromView(QRadioButton* pick, const std::function<void()>& handler);

// Clears every option of a group; runs no handler.
void UnselectAll(std::span<QRadioButton* const> options);
inline void UnselectAll(std::initializer_list<QRadioButton*> options) {
    UnselectAll(std::span<QRadioButton* const>(options.begin(), options.size()));
}

// A frame holding a "Yes" option at its left and a "No" option at its right,
// as the unit and facility tabs have it; the caller places the frame.
struct YesNoOptions {
    QGroupBox* frame;
    QRadioButton* yes;
    QRadioButton* no;
};
YesNoOptions MakeYesNoFrame(QWidget* parent, const QString& frameName, const QString& caption,
                            const QString& yesName, const QString& noName, const QFont& font);

} // namespace orvex
