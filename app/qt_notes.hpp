// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own runs say nothing on success: Qt's notes (a missing XDG_RUNTIME_DIR,
// fonts) stay unsaid, its errors are still told.
#pragma once

namespace tagweiser {

// Call before the Qt application is made.
void keepQtNotesUnsaid();

}  // namespace tagweiser
