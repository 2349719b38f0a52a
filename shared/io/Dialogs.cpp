#include "shared/io/Dialogs.h"

namespace orvex {

std::optional<QString> CommonDialog::ShowOpen(Dialogs& dialogs) {
    std::optional<QString> chosen = dialogs.OpenFile(filter_, lastPath_);
    if (chosen && !chosen->isEmpty()) {
        lastPath_ = *chosen;
        return chosen;
    }
    return std::nullopt;
}

std::optional<QString> CommonDialog::ShowSave(Dialogs& dialogs) {
    std::optional<QString> chosen = dialogs.SaveFile(filter_, lastPath_);
    if (chosen && !chosen->isEmpty()) {
        lastPath_ = *chosen;
        return chosen;
    }
    return std::nullopt;
}

} // namespace orvex
