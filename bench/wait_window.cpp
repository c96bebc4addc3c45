// SPDX-License-Identifier: GPL-3.0-or-later
// Waits until a window whose name (or class) contains TEXT is viewable and then until
// it has been painted (its content holds more than one colour), polling every two
// milliseconds for the window and every millisecond for its content.  Prints both times since
// START_NS (CLOCK_REALTIME nanoseconds) in ms: "MAPPED PAINTED".
//   wait_window TEXT START_NS [TIMEOUT_S]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

bool matches(Display* d, Window w, const char* text) {
    char* name = nullptr;
    bool hit = XFetchName(d, w, &name) && name && std::strstr(name, text);
    if (name) XFree(name);
    if (!hit) {
        XClassHint hint{};
        if (XGetClassHint(d, w, &hint)) {
            hit = (hint.res_name && std::strstr(hint.res_name, text)) ||
                  (hint.res_class && std::strstr(hint.res_class, text));
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
        }
    }
    return hit;
}

Window findViewable(Display* d, Window w, const char* text, int depth) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && matches(d, w, text))
        return w;
    if (depth > 3) return 0;
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; ++i)
            found = findViewable(d, children[i], text, depth + 1);
        if (children) XFree(children);
    }
    return found;
}

bool painted(Display* d, Window w) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a) || a.width < 2 || a.height < 2) return false;
    XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (img == nullptr) return false;
    const unsigned long first = XGetPixel(img, 0, 0);
    bool more = false;
    for (int y = 0; y < a.height && !more; y += 2)
        for (int x = 0; x < a.width && !more; x += 2) more = XGetPixel(img, x, y) != first;
    XDestroyImage(img);
    return more;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const long long start = std::atoll(argv[2]);
    const double timeout = argc > 3 ? std::atof(argv[3]) : 30;
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return 2;
    XSetErrorHandler(ignoreErrors);
    Window w = 0;
    while ((w = findViewable(d, DefaultRootWindow(d), argv[1], 0)) == 0) {
        if ((nowNs() - start) / 1e9 > timeout) return 1;
        usleep(2000);
    }
    const double mapped = (nowNs() - start) / 1e6;
    while (!painted(d, w)) {
        if ((nowNs() - start) / 1e9 > timeout) return 1;
        usleep(1000);
    }
    std::printf("%.1f %.1f\n", mapped, (nowNs() - start) / 1e6);
    return 0;
}
