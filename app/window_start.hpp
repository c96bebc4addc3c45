// Starts the window: the Qt application, the main window and its event loop.
#pragma once

namespace tagweiser {

// Runs the program's window until it closes; returns the exit status.
int runWindow(int argc, char** argv, bool startInTray);

}  // namespace tagweiser
