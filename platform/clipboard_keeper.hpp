// Keeps copied text on the clipboard after the program ends.
//
// On X11 the clipboard is served by the program that copied, and dies with it unless a
// clipboard manager takes it over.  When none does, the text is handed to a small
// detached copy of this program ("--serve-clipboard FILE") that owns the clipboard
// until another program copies something, then exits.
#pragma once

#include <QString>

namespace tagweiser::platform {

// Call once the event loop has ended, while the application object still exists.
void keepClipboardAfterExit();

// The helper's entry: serves the text in FILE on the clipboard.
int serveClipboard(int argc, char** argv, const QString& path);

// Whether a clipboard manager holds the CLIPBOARD_MANAGER selection (X11 only).
bool clipboardManagerRunning();

}  // namespace tagweiser::platform
