// SPDX-License-Identifier: GPL-3.0-or-later
// Leaks of libraries outside this program that LeakSanitizer reports at exit, named
// here so that the Qt tests can run with leak detection.  Linked into every Qt test;
// without the sanitizer nothing calls it.
extern "C" const char* __lsan_default_suppressions();  // NOLINT(bugprone-reserved-identifier)

extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return
        // fontconfig keeps its configuration and pattern caches for the process's life.
        "leak:libfontconfig.so\n"
        // Qt's platform plugins are loaded once and never unloaded.
        "leak:libqoffscreen.so\n"
        "leak:libqxcb.so\n"
        "leak:libQt6XcbQpa.so\n"
        // GLib's type system and D-Bus keep their one-time allocations.
        "leak:libglib-2.0.so\n"
        "leak:libgobject-2.0.so\n"
        "leak:libdbus-1.so\n";
}
