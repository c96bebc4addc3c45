// SPDX-License-Identifier: GPL-3.0-or-later
// Windows keeps a clipboard's text after its program has ended: Qt hands it over as the
// application object goes.
#include "platform/clipboard_keeper.hpp"

namespace tagweiser::platform {

bool copyToOutliveProgram(const QString&) {
    return false;
}

bool keepClipboardAfterExit() {
    return false;
}

}  // namespace tagweiser::platform
