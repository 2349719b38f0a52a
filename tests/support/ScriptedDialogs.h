#pragma once
// Dialogs that answer from a queue and record what was asked, so a test can
// drive a handler and check the exact texts. An empty queue answers as Cancel.
#include "shared/io/Dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace orvex::test {

struct Asked {
    enum class Kind { Input, Message, Open, Save } kind;
    QString text;        // prompt or message text; filter for file dialogs
    QString title;       // title; start path for file dialogs
    QString defaultText; // input boxes only
    Dialogs::Buttons buttons = Dialogs::Buttons::Ok;
    QString dialog; // file dialogs only: the common dialog shown (cdlg, cdlg2, ...)
};

class ScriptedDialogs : public Dialogs {
public:
    // Queue answers; each call of the matching kind takes the next one.
    void AnswerInput(const QString& answer) { inputs_.push_back(answer); }
    void AnswerMessage(Answer answer) { messages_.push_back(answer); }
    // A null text (or std::nullopt) answers as Cancel.
    void AnswerFile(const std::optional<QString>& path) {
        files_.push_back(path.value_or(QString()));
    }

    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    Answer MessageBox(const QString& text, const QString& title, Buttons buttons) override;
    std::optional<QString> OpenFile(const QString& dialog, const QString& filter,
                                    const QString& startPath) override;
    std::optional<QString> SaveFile(const QString& dialog, const QString& filter,
                                    const QString& startPath) override;

    std::vector<Asked> asked;
    std::vector<Asked> Of(Asked::Kind kind) const;
    // Whether every queued answer was used.
    bool Drained() const { return inputs_.empty() && messages_.empty() && files_.empty(); }

private:
    std::deque<QString> inputs_;
    std::deque<Answer> messages_;
    std::deque<QString> files_;
    std::optional<QString> NextFile();
};

} // namespace orvex::test
