#pragma once
// Every modal question of both programs goes through this interface, so that
// handlers run under test with scripted answers. The Qt implementation lives
// in shared/ui; tests use a scripted one.
#include <QString>

#include <optional>

namespace orvex {

class Dialogs {
public:
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~Dialogs() = default;

    // A modal input box. Cancel gives the empty text, as OK on an empty box does.
    virtual QString InputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;

    // A modal message box; with YesNo, Yes comes first and is the default.
    virtual Answer MessageBox(const QString& text, const QString& title, Buttons buttons) = 0;

    // File dialogs. dialog names the window's common dialog (cdlg, cdlg2, ...)
    // that is shown; filter is written as "Description|*.ext"; startPath is
    // the path chosen last in that dialog (empty the first time). The open
    // dialog accepts a name that does not exist; the save dialog adds no
    // extension and asks nothing when the file exists. Cancel gives nothing.
    virtual std::optional<QString> OpenFile(const QString& dialog, const QString& filter,
                                            const QString& startPath) = 0;
    virtual std::optional<QString> SaveFile(const QString& dialog, const QString& filter,
                                            const QString& startPath) = 0;
};

// A named common dialog of a window (cdlg, cdlg2, ...): remembers the path
// chosen in it last during the run and starts there the next time.
class CommonDialog {
public:
    CommonDialog(QString name, QString filter)
        : name_(std::move(name)), filter_(std::move(filter)) {}

    std::optional<QString> ShowOpen(Dialogs& dialogs) { return Show(dialogs, false); }
    std::optional<QString> ShowSave(Dialogs& dialogs) { return Show(dialogs, true); }

    const QString& Name() const { return name_; }
    const QString& Filter() const { return filter_; }
    const QString& LastPath() const { return lastPath_; }

private:
    std::optional<QString> Show(Dialogs& dialogs, bool save);

    QString name_;
    QString filter_;
    QString lastPath_;
};

} // namespace orvex
