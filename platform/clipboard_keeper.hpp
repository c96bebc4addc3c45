// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps copied text on the clipboard after the program ends.
//
// On X11 the clipboard is served by the program that copied, and dies with it.  The
// text is handed over a pipe to the small detached helper tagweiser-clipboard (plain
// xcb), which reads it to the end, owns the clipboard, says so on a second pipe, and
// serves the text until another program copies something; then it exits.
//
// This is done also when a clipboard manager runs: not every manager answers the
// SAVE_TARGETS request that Qt would send as it goes (xfce4-clipman does not, and Qt
// then waits out its whole timeout before it ends), and one that only reads the text when it sees a
// new owner may come too late for a program that ends right after copying.  A manager reads the
// text from the helper like from any other program.
#pragma once

class QString;

namespace tagweiser::platform {

// Copies text that is to outlive the program, which ends right after (OK, Enter).  On
// Wayland it goes straight to wl-copy and the program never offers it itself: a
// clipboard manager still reading the program's own offer as it ends would get nothing
// and put its own last entry back (Klipper does).  Returns once wl-copy owns the
// clipboard (or after a bound); false where the text is to be set on the clipboard as
// usual and kept by keepClipboardAfterExit (X11, Windows, no wl-copy).
bool copyToOutliveProgram(const QString& text);

// Call once the event loop has ended, while the application object still exists.
// Returns once the helper owns the clipboard (or has failed, or after a generous
// bound for a loaded machine): true when the clipboard holds nothing of this program
// any more, so that ending it loses nothing; false when the text could not be handed
// on (then Qt offers it to a clipboard manager as the application object goes).
bool keepClipboardAfterExit();

}  // namespace tagweiser::platform
