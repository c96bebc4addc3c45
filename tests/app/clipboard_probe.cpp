// SPDX-License-Identifier: GPL-3.0-or-later
// Answers whether a clipboard manager holds the CLIPBOARD_MANAGER selection: prints 1
// and exits 0 when one does, prints 0 and exits 1 otherwise.
#include <cstdio>
#include <cstdlib>

#include <xcb/xcb.h>

int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    bool owned = false;
    if (xcb_connection_has_error(c) == 0) {
        static const char kName[] = "CLIPBOARD_MANAGER";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr);
        if (atom != nullptr && atom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t* owner =
                xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
            owned = owner != nullptr && owner->owner != XCB_WINDOW_NONE;
            std::free(owner);
        }
        std::free(atom);
    }
    xcb_disconnect(c);
    std::puts(owned ? "1" : "0");
    return owned ? 0 : 1;
}
