/*
 * Shows the open or save dialog, starting from the path chosen last.
 */
#include "shared/io/Dialogs.h"

namespace orvex {

std::optional<QString> CommonDialog::Show(Dialogs& dialogs, bool save) {
    std::optional<QString> chosen = save ? dialogs.SaveFile(name_, filter_, lastPath_)
                                         : dialogs.OpenFile(name_, filter_, lastPath_);
    // An empty path counts as Cancel and leaves the remembered path alone.
    if (chosen && !chosen->isEmpty()) {
        lastPath_ = *chosen;
        return chosen;
    }
    return std::nullopt;
}

} // namespace orvex
