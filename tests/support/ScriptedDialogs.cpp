/*
 * Every call is first recorded in asked and then answered from the front of a queue, so calls
 * without a scripted answer are recorded too. Input boxes, messages and file dialogs have separate
 * queues; open and save share one, so their answers must be queued in the order the dialogs
 * appear.
 */
#include "tests/support/ScriptedDialogs.h"

namespace orvex::test {

QString ScriptedDialogs::InputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText) {
    asked.push_back({Asked::Kind::Input, prompt, title, defaultText, Buttons::Ok, {}});
    if (inputs_.empty()) {
        return {};
    }
    QString a = inputs_.front();
    inputs_.pop_front();
    return a;
}

Dialogs::Answer ScriptedDialogs::MessageBox(const QString& text, const QString& title,
                                            Buttons buttons) {
    asked.push_back({Asked::Kind::Message, text, title, {}, buttons, {}});
    if (messages_.empty()) {
        // With nothing queued, a box that has only an Ok button is acknowledged, so plain notices
        // need no script; any other set of buttons gets No.
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    Answer a = messages_.front();
    messages_.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::OpenFile(const QString& dialog, const QString& filter,
                                                 const QString& startPath) {
    asked.push_back({Asked::Kind::Open, filter, startPath, {}, Buttons::Ok, dialog});
    return NextFile();
}

std::optional<QString> ScriptedDialogs::SaveFile(const QString& dialog, const QString& filter,
                                                 const QString& startPath) {
    asked.push_back({Asked::Kind::Save, filter, startPath, {}, Buttons::Ok, dialog});
    return NextFile();
}

std::optional<QString> ScriptedDialogs::NextFile() {
    if (files_.empty()) {
        return std::nullopt;
    }
    const QString a = files_.front();
    files_.pop_front();
    // A null text stands for Cancel and has already been popped, so it uses up its turn. An empty
    // text that is not null is returned as a path.
    if (a.isNull()) {
        return std::nullopt;
    }
    return a;
}

std::vector<Asked> ScriptedDialogs::Of(Asked::Kind kind) const {
    std::vector<Asked> out;
    for (const Asked& a : asked) {
        if (a.kind == kind) {
            out.push_back(a);
        }
    }
    return out;
}

} // namespace orvex::test
