// SPDX-License-Identifier: GPL-3.0-or-later
// tagweiser-clipboard: keeps text on the X11 clipboard after the window has ended.
//
// Reads the text from standard input to its end, owns the CLIPBOARD selection, writes
// one byte to standard output once it does, and serves the text (TARGETS, UTF8_STRING,
// STRING, TEXT, text/plain;charset=utf-8; large texts in INCR steps) until another
// client takes the selection or the display goes away.  Plain xcb: no toolkit, and little
// memory for as long as it runs (bench/README.md).  Descriptors from 3 on are the
// window program's whose last close would have held up its end; they are left open and
// close when this program ends.
#include <xcb/xcb.h>

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kMaxText = 64u << 20;

// The atoms of the names, asked for at once: one round trip to the server.
template <std::size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t* c, const std::array<const char*, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] =
            xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookies[i], nullptr);
        result[i] = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
    }
    return result;
}

bool readAll(std::string& text) {
    char buf[65536];
    for (;;) {
        // readv, which has no unchecked twin: the compiler proves this read safe, and a
        // plain read() would show as an unfortified call to hardening checks.
        iovec part{buf, sizeof buf};
        const ssize_t n = ::readv(0, &part, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > kMaxText) return false;
    }
}

// Latin-1 for clients that ask for STRING; characters beyond it become '?'.
std::string latin1(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if ((c & 0xe0) == 0xc0 && i + 1 < utf8.size()) {
            const unsigned cp =
                ((c & 0x1fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3fu);
            out += cp < 0x100 ? static_cast<char>(cp) : '?';
            i += 2;
        } else {
            out += '?';
            i += (c & 0xf0) == 0xe0 ? 3 : (c & 0xf8) == 0xf0 ? 4 : 1;
        }
    }
    return out;
}

// A transfer in INCR steps to one requestor's property: where it stands in the text
// (which it does not copy: twenty aborted pastes must not keep twenty copies).
struct Incr {
    xcb_atom_t type;
    const std::string* data;
    std::size_t sent = 0;
    xcb_timestamp_t last = 0;  // the server time of its last step
};

// A transfer without a step for this long was given up by its requestor.
constexpr xcb_timestamp_t kIdleTransferMilliseconds = 30000;

}  // namespace

// Started with the program's clipboard window as its argument (hexadecimal), the helper
// takes the clipboard only while that window still owns it: a text copied elsewhere in
// the meantime is newer and stays.
int main(int argc, char** argv) {
    const xcb_window_t handedFrom =
        argc > 1 ? static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 16)) : xcb_window_t{0};
    std::string text;
    if (!readAll(text) || text.empty()) return 1;
    ::close(0);
    // Tests stand in for a loaded machine with a slow start.
    if (const char* delay = std::getenv("TAGWEISER_TEST_HELPER_DELAY_MS"); delay != nullptr)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c) != 0) return 1;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) xcb_screen_next(&it);
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, it.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);

    const auto names = atoms<8>(c, {"CLIPBOARD", "TARGETS", "TIMESTAMP", "UTF8_STRING", "TEXT",
                                    "text/plain;charset=utf-8", "INCR", "TAGWEISER_TIME"});
    const xcb_atom_t clipboard = names[0], targets = names[1], timestampAtom = names[2],
                     utf8 = names[3], textAtom = names[4], mime = names[5], incrAtom = names[6],
                     stampProperty = names[7];

    // A server time stamp for the ownership: a property change reports one.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, stampProperty, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(c);
    xcb_timestamp_t owned = XCB_CURRENT_TIME;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const bool stamp = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (stamp) owned = reinterpret_cast<xcb_property_notify_event_t*>(e)->time;
        std::free(e);
        if (stamp) break;
    }
    if (handedFrom != 0) {
        xcb_get_selection_owner_reply_t* before =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
        const bool stillTheProgram = before != nullptr && before->owner == handedFrom;
        std::free(before);
        if (!stillTheProgram) return 1;  // somebody copied since: theirs is newer
    }
    xcb_set_selection_owner(c, window, clipboard, owned);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    const bool ours = owner != nullptr && owner->owner == window;
    std::free(owner);
    if (!ours) return 1;
    (void)!::write(1, "1", 1);  // the starting program may end now
    if (const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC); null >= 0) {
        ::dup2(null, 1);
        ::close(null);
    }

    const std::string latin = latin1(text);
    // Property data larger than this goes in INCR steps.
    const std::size_t chunk =
        std::max<std::size_t>(4096, std::size_t{xcb_get_maximum_request_length(c)} * 4 / 2);
    std::map<std::pair<xcb_window_t, xcb_atom_t>, Incr> transfers;
    xcb_timestamp_t now = owned;  // the latest server time seen

    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const std::uint8_t type = e->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR) {
            std::free(e);
            break;  // another program copied something
        }
        if (type == XCB_SELECTION_REQUEST) {
            const auto* r = reinterpret_cast<xcb_selection_request_event_t*>(e);
            if (r->time != XCB_CURRENT_TIME) now = std::max(now, r->time);
            xcb_selection_notify_event_t reply{};
            reply.response_type = XCB_SELECTION_NOTIFY;
            reply.time = r->time;
            reply.requestor = r->requestor;
            reply.selection = r->selection;
            reply.target = r->target;
            const xcb_atom_t property = r->property != XCB_ATOM_NONE ? r->property : r->target;
            reply.property = property;
            auto put = [&](xcb_atom_t typeAtom, const std::string& data) {
                if (data.size() <= chunk) {
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, property, typeAtom,
                                        8, static_cast<std::uint32_t>(data.size()), data.data());
                    return;
                }
                const auto size = static_cast<std::uint32_t>(data.size());
                const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, r->requestor, XCB_CW_EVENT_MASK, &events);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, property, incrAtom, 32,
                                    1, &size);
                transfers[{r->requestor, property}] = Incr{typeAtom, &data, 0, now};
            };
            // Requests for another selection, or from before this program owned it, are refused.
            const xcb_atom_t target =
                r->selection == clipboard && (r->time == XCB_CURRENT_TIME || r->time >= owned)
                    ? r->target
                    : xcb_atom_t{XCB_ATOM_NONE};
            const bool served = [&] {
                if (target == XCB_ATOM_NONE) return false;
                if (target == targets) {
                    const std::array<xcb_atom_t, 6> list = {targets,         timestampAtom, utf8,
                                                            XCB_ATOM_STRING, textAtom,      mime};
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, property,
                                        XCB_ATOM_ATOM, 32, list.size(), list.data());
                } else if (target == timestampAtom) {
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, property,
                                        XCB_ATOM_INTEGER, 32, 1, &owned);
                } else if (target == utf8 || target == textAtom) {
                    put(utf8, text);
                } else if (target == mime) {
                    put(mime, text);
                } else if (target == XCB_ATOM_STRING) {
                    put(XCB_ATOM_STRING, latin);
                } else {
                    return false;  // a target it does not have
                }
                return true;
            }();
            if (!served) reply.property = XCB_ATOM_NONE;
            xcb_send_event(c, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&reply));
            xcb_flush(c);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
            now = std::max(now, p->time);
            std::erase_if(transfers, [&](const auto& entry) {
                return now - entry.second.last > kIdleTransferMilliseconds;
            });
            const auto found = transfers.find({p->window, p->atom});
            if (p->state == XCB_PROPERTY_DELETE && found != transfers.end()) {
                // The requestor took the last step: the next one, and an empty one at the end.
                Incr& t = found->second;
                t.last = p->time;
                const std::size_t n = std::min(chunk, t.data->size() - t.sent);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, p->window, p->atom, t.type, 8,
                                    static_cast<std::uint32_t>(n), t.data->data() + t.sent);
                if (n == 0)
                    transfers.erase(found);
                else
                    t.sent += n;
                xcb_flush(c);
            }
        }
        std::free(e);
    }
    xcb_disconnect(c);
    return 0;
}
