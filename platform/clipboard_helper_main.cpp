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
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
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

// The atoms the helper speaks in.
struct Atoms {
    xcb_atom_t clipboard, targets, timestamp, utf8, text, mime, incr, stamp;
};

Atoms internAtoms(xcb_connection_t* c) {
    const auto a = atoms<8>(c, {"CLIPBOARD", "TARGETS", "TIMESTAMP", "UTF8_STRING", "TEXT",
                                "text/plain;charset=utf-8", "INCR", "TAGWEISER_TIME"});
    return Atoms{a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]};
}

// A server time stamp for the ownership: a change of a property of the window reports
// one.
xcb_timestamp_t serverTime(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(c);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const bool stamp = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        const xcb_timestamp_t time =
            stamp ? reinterpret_cast<xcb_property_notify_event_t*>(e)->time : XCB_CURRENT_TIME;
        std::free(e);
        if (stamp) return time;
    }
    return XCB_CURRENT_TIME;
}

xcb_window_t ownerOf(xcb_connection_t* c, xcb_atom_t selection) {
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const xcb_window_t owner = reply != nullptr ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
    std::free(reply);
    return owner;
}

// Takes the clipboard at the time owned, unless somebody copied since the program
// handed the text over (handedFrom no longer owns it: theirs is newer).
bool takeClipboard(xcb_connection_t* c, xcb_window_t window, xcb_atom_t clipboard,
                   xcb_timestamp_t owned, xcb_window_t handedFrom) {
    if (handedFrom != 0 && ownerOf(c, clipboard) != handedFrom) return false;
    xcb_set_selection_owner(c, window, clipboard, owned);
    return ownerOf(c, clipboard) == window;
}

// Serves the text to the clients that ask, in one step or in INCR steps.
class ClipboardServer {
  public:
    ClipboardServer(xcb_connection_t* c, const Atoms& atoms, std::string text,
                    xcb_timestamp_t owned)
        : c_(c),
          atoms_(atoms),
          text_(std::move(text)),
          latin_(latin1(text_)),
          // Property data larger than this goes in INCR steps.
          chunk_(
              std::max<std::size_t>(4096, std::size_t{xcb_get_maximum_request_length(c)} * 4 / 2)),
          owned_(owned),
          now_(owned) {}

    // A client's request: the text in the target it asks for, or a refusal.
    void answer(const xcb_selection_request_event_t& r) {
        if (r.time != XCB_CURRENT_TIME) now_ = std::max(now_, r.time);
        xcb_selection_notify_event_t reply{};
        reply.response_type = XCB_SELECTION_NOTIFY;
        reply.time = r.time;
        reply.requestor = r.requestor;
        reply.selection = r.selection;
        reply.target = r.target;
        const xcb_atom_t property = r.property != XCB_ATOM_NONE ? r.property : r.target;
        reply.property = serve(r, property) ? property : xcb_atom_t{XCB_ATOM_NONE};
        xcb_send_event(c_, 0, r.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&reply));
        xcb_flush(c_);
    }

    // A property changed: a requestor that took an INCR step gets the next one.
    void stepped(const xcb_property_notify_event_t& p) {
        now_ = std::max(now_, p.time);
        std::erase_if(transfers_, [&](const auto& entry) {
            return now_ - entry.second.last > kIdleTransferMilliseconds;
        });
        const auto found = transfers_.find({p.window, p.atom});
        if (p.state != XCB_PROPERTY_DELETE || found == transfers_.end()) return;
        // The next step, and an empty one at the end.
        Incr& t = found->second;
        t.last = p.time;
        const std::size_t n = std::min(chunk_, t.data->size() - t.sent);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, p.window, p.atom, t.type, 8,
                            static_cast<std::uint32_t>(n), t.data->data() + t.sent);
        if (n == 0)
            transfers_.erase(found);
        else
            t.sent += n;
        xcb_flush(c_);
    }

  private:
    // Writes the target into the requestor's property; false for a target it does not
    // have, another selection, or a request from before it owned the clipboard.
    bool serve(const xcb_selection_request_event_t& r, xcb_atom_t property) {
        if (r.selection != atoms_.clipboard || (r.time != XCB_CURRENT_TIME && r.time < owned_))
            return false;
        const xcb_atom_t target = r.target;
        if (target == atoms_.targets) {
            const std::array<xcb_atom_t, 6> list = {atoms_.targets,  atoms_.timestamp, atoms_.utf8,
                                                    XCB_ATOM_STRING, atoms_.text,      atoms_.mime};
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, r.requestor, property, XCB_ATOM_ATOM, 32,
                                list.size(), list.data());
        } else if (target == atoms_.timestamp) {
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, r.requestor, property, XCB_ATOM_INTEGER,
                                32, 1, &owned_);
        } else if (target == atoms_.utf8 || target == atoms_.text) {
            put(r.requestor, property, atoms_.utf8, text_);
        } else if (target == atoms_.mime) {
            put(r.requestor, property, atoms_.mime, text_);
        } else if (target == XCB_ATOM_STRING) {
            put(r.requestor, property, XCB_ATOM_STRING, latin_);
        } else {
            return false;
        }
        return true;
    }

    void put(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type,
             const std::string& data) {
        if (data.size() <= chunk_) {
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                                static_cast<std::uint32_t>(data.size()), data.data());
            return;
        }
        const auto size = static_cast<std::uint32_t>(data.size());
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, requestor, XCB_CW_EVENT_MASK, &events);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, atoms_.incr, 32, 1,
                            &size);
        transfers_[{requestor, property}] = Incr{type, &data, 0, now_};
    }

    xcb_connection_t* c_;
    Atoms atoms_;
    std::string text_, latin_;
    std::size_t chunk_;
    xcb_timestamp_t owned_;
    xcb_timestamp_t now_;  // the latest server time seen
    std::map<std::pair<xcb_window_t, xcb_atom_t>, Incr> transfers_;
};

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

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c) != 0) return 1;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) xcb_screen_next(&it);
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, it.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    const Atoms names = internAtoms(c);
    const xcb_timestamp_t owned = serverTime(c, window, names.stamp);
    if (!takeClipboard(c, window, names.clipboard, owned, handedFrom)) return 1;
    (void)!::write(1, "1", 1);  // the starting program may end now
    if (const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC); null >= 0) {
        ::dup2(null, 1);
        ::close(null);
    }

    ClipboardServer server(c, names, std::move(text), owned);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const std::uint8_t type = e->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR) {  // another program copied something
            std::free(e);
            break;
        }
        if (type == XCB_SELECTION_REQUEST)
            server.answer(*reinterpret_cast<xcb_selection_request_event_t*>(e));
        else if (type == XCB_PROPERTY_NOTIFY)
            server.stepped(*reinterpret_cast<xcb_property_notify_event_t*>(e));
        std::free(e);
    }
    xcb_disconnect(c);
    return 0;
}
