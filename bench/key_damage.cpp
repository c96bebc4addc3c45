// SPDX-License-Identifier: GPL-3.0-or-later
// Latency of a key press: sends a key to a window with XTest and waits for the first
// damage event (XDamage) on it, N times; prints the times in ms, one a line.  With
// --exit PID it sends the key once and prints "EXIT READY": the ms until process PID
// has ended, and until the CLIPBOARD selection has passed from the window to another
// owner (0 when it did not within the time).
//   key_damage TEXT KEY N            (TEXT: part of the window's name)
//   key_damage TEXT KEY --exit PID
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

#include <signal.h>
#include <sys/select.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

Window find(Display* d, Window w, const char* text) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name != nullptr) {
        const bool hit = std::strstr(name, text) != nullptr;
        XFree(name);
        if (hit) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && found == 0; ++i) found = find(d, children[i], text);
        if (children) XFree(children);
    }
    return found;
}

bool waitEvent(Display* d, int type, double timeoutMs) {
    const double end = nowMs() + timeoutMs;
    while (nowMs() < end) {
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == type) return true;
        }
        const int fd = ConnectionNumber(d);
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        timeval tv{0, 1000};
        select(fd + 1, &set, nullptr, nullptr, &tv);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return 1;
    const Window w = find(d, DefaultRootWindow(d), argv[1]);
    if (w == 0) return 1;
    const KeyCode key = XKeysymToKeycode(d, XStringToKeysym(argv[2]));
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(d, &damageEvent, &damageError)) return 1;
    const Damage damage = XDamageCreate(d, w, XDamageReportNonEmpty);
    XSync(d, False);
    auto press = [&] {
        XTestFakeKeyEvent(d, key, True, 0);
        XTestFakeKeyEvent(d, key, False, 0);
        XFlush(d);
    };
    if (std::strcmp(argv[3], "--exit") == 0 && argc > 4) {
        const pid_t pid = std::atoi(argv[4]);
        const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
        // The owner's change is reported by XFixes: asking the server in a loop would
        // keep it busy with this client and hold the others back.
        int fixesEvent = 0, fixesError = 0;
        if (!XFixesQueryExtension(d, &fixesEvent, &fixesError)) return 1;
        XFixesSelectSelectionInput(d, DefaultRootWindow(d), clipboard,
                                   XFixesSetSelectionOwnerNotifyMask);
        const Window before = XGetSelectionOwner(d, clipboard);
        const double t0 = nowMs();
        press();
        double exited = 0, ready = 0;
        while ((exited == 0 || ready == 0) && nowMs() - t0 < 10000) {
            if (exited == 0 && kill(pid, 0) != 0) exited = nowMs() - t0;
            while (ready == 0 && XPending(d) > 0) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type == fixesEvent + XFixesSelectionNotify) {
                    const auto* n = reinterpret_cast<XFixesSelectionNotifyEvent*>(&e);
                    if (n->owner != None && n->owner != before) ready = nowMs() - t0;
                }
            }
            if (exited != 0 && ready == 0 && nowMs() - t0 - exited > 2000) break;
            timespec pause{0, 200000};
            nanosleep(&pause, nullptr);
        }
        std::printf("%.2f %.2f\n", exited, ready);
        return 0;
    }
    const int n = std::atoi(argv[3]);
    for (int i = 0; i < n; ++i) {
        XDamageSubtract(d, damage, None, None);
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
        }
        const double t0 = nowMs();
        press();
        if (!waitEvent(d, damageEvent + XDamageNotify, 1000)) return 1;
        std::printf("%.3f\n", nowMs() - t0);
        timespec pause{0, 20000000};
        nanosleep(&pause, nullptr);
    }
    return 0;
}
