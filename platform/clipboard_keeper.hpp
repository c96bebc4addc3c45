// Keeps copied text on the clipboard after the program ends.
//
// On X11 the clipboard is served by the program that copied, and dies with it unless a
// clipboard manager takes it over.  When none does, the text is handed over a pipe to
// the small detached helper tagweiser-clipboard (plain xcb), which reads it to the end,
// owns the clipboard, says so on a second pipe, and serves the text until another
// program copies something; then it exits.
#pragma once

namespace tagweiser::platform {

// Call once the event loop has ended, while the application object still exists.
// Returns once the helper owns the clipboard (or has failed, or after a generous
// bound for a loaded machine): true when the clipboard holds nothing of this program
// any more, so that ending it loses nothing; false when Qt still has to hand the text
// to a clipboard manager as the application object goes.
bool keepClipboardAfterExit();

// Whether a clipboard manager holds the CLIPBOARD_MANAGER selection (X11 only).
bool clipboardManagerRunning();

}  // namespace tagweiser::platform
