// SPDX-License-Identifier: GPL-3.0-or-later
// The physical floor: a raw Xlib window that draws one line of text; an arrow key
// moves a filled cell (the floor for a key's latency), Enter ends it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return 1;
    const int s = DefaultScreen(d);
    Window w = XCreateSimpleWindow(d, RootWindow(d, s), 0, 0, 362, 244, 1, BlackPixel(d, s),
                                   WhitePixel(d, s));
    XStoreName(d, w, "minimal-xlib");
    XSelectInput(d, w, ExposureMask | KeyPressMask);
    Atom wmDelete = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, w, &wmDelete, 1);
    XMapWindow(d, w);
    int cell = 0;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == Expose) XDrawString(d, w, DefaultGC(d, s), 20, 30, "Hallo", 5);
        if (e.type == KeyPress) {
            const KeySym k = XLookupKeysym(&e.xkey, 0);
            if (k == XK_Return) break;
            XClearArea(d, w, 20 + cell % 7 * 45, 60 + cell / 7 * 17, 44, 16, False);
            cell = (cell + 1) % 42;
            XFillRectangle(d, w, DefaultGC(d, s), 20 + cell % 7 * 45, 60 + cell / 7 * 17, 44, 16);
            XFlush(d);
        }
        if (e.type == ClientMessage && static_cast<Atom>(e.xclient.data.l[0]) == wmDelete) break;
    }
    XCloseDisplay(d);
    return 0;
}
