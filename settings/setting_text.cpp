// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/setting_text.hpp"

#include <array>
#include <cstdint>

namespace tagweiser {
namespace {

struct Line {
    std::size_t begin = 0;  // first byte
    std::size_t end = 0;    // one past the last byte, before "\r\n" or "\n"
    std::size_t next = 0;   // start of the next line
};

// Calls f(Line) for every line of the file.
template <class F>
void forEachLine(std::string_view file, F&& f) {
    std::size_t pos = 0;
    while (pos < file.size()) {
        const std::size_t nl = file.find('\n', pos);
        Line line;
        line.begin = pos;
        line.next = nl == std::string_view::npos ? file.size() : nl + 1;
        line.end = nl == std::string_view::npos ? file.size() : nl;
        if (line.end > line.begin && file[line.end - 1] == '\r') --line.end;
        f(line);
        pos = line.next;
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if ((x | 0x20) != (y | 0x20)) return false;
    }
    return true;
}

bool isUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xc2 && c <= 0xdf) {
            n = 1;
            cp = c & 0x1fu;
        } else if (c >= 0xe0 && c <= 0xef) {
            n = 2;
            cp = c & 0x0fu;
        } else if (c >= 0xf0 && c <= 0xf4) {
            n = 3;
            cp = c & 0x07u;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= s.size()) return false;
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xc0u) != 0x80u) return false;
            cp = (cp << 6) | (t & 0x3fu);
        }
        if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10ffff)) ||
            (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        i += n + 1;
    }
    return true;
}

enum class Kind { Blank, Comment, Section, KeyValue, Other };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view section;                  // Section
    std::string_view key;                      // KeyValue
    std::size_t valueBegin = 0, valueEnd = 0;  // KeyValue: the raw value in the file
};

Parsed parse(std::string_view file, const Line& line) {
    Parsed p;
    const std::string_view text = file.substr(line.begin, line.end - line.begin);
    const std::string_view t = trimmed(text);
    if (t.empty()) {
        p.kind = Kind::Blank;
    } else if (t.front() == ';' || t.front() == '#') {
        p.kind = Kind::Comment;
    } else if (t.front() == '[') {
        if (t.back() == ']') {
            p.kind = Kind::Section;
            p.section = trimmed(t.substr(1, t.size() - 2));
        }
    } else if (const std::size_t eq = text.find('='); eq != std::string_view::npos) {
        p.kind = Kind::KeyValue;
        p.key = trimmed(text.substr(0, eq));
        p.valueBegin = line.begin + eq + 1;
        p.valueEnd = line.end;
    }
    return p;
}

bool isGeneral(std::string_view section) {
    return section.empty() || equalsNoCase(section, "General");
}

// The last line of key in the general part, and where a new line would go.
struct Place {
    std::optional<Parsed> line;
    std::size_t insertAt = 0;  // start of the general part's first line after its header
};

Place find(std::string_view file, std::string_view key) {
    Place place;
    bool general = true, headerSeen = false;
    forEachLine(file, [&](const Line& line) {
        const Parsed p = parse(file, line);
        if (p.kind == Kind::Section) {
            general = isGeneral(p.section);
            if (general && !headerSeen && !place.line) {
                headerSeen = true;
                place.insertAt = line.next;
            }
        } else if (general && p.kind == Kind::KeyValue && equalsNoCase(p.key, key)) {
            place.line = p;
        }
    });
    return place;
}

constexpr std::array<std::string_view, 10> kTypedValues = {
    "@Variant(", "@ByteArray(", "@Rect(",   "@RectF(",    "@Size(",
    "@SizeF(",   "@Point(",     "@PointF(", "@DateTime(", "@Invalid("};

std::string unquote(std::string_view v) {
    std::string out;
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        char c = v[i];
        if (c == '\\' && i + 2 < v.size()) {
            const char e = v[++i];
            c = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == '0' ? '\0' : e;
        }
        out += c;
    }
    return out;
}

// A value as it is written after "=", quoted where reading would change it.
std::string encodeSettingValue(std::string_view v) {
    bool quote = !v.empty() && (isBlank(v.front()) || isBlank(v.back()) || v.front() == '"');
    for (const char c : v) {
        const auto u = static_cast<unsigned char>(c);
        quote = quote || u < 0x20 || u == 0x7f;
    }
    if (!quote) return v.starts_with('@') ? "@" + std::string(v) : std::string(v);
    std::string out = "\"";
    for (const char c : v) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                out += c;
        }
    }
    return out + '"';
}

// A UTF-8 byte order mark at the start (Notepad and some editors write one): not part
// of the first line, and kept where it is.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutMark(std::string_view file) {
    return file.starts_with(kByteOrderMark) ? file.substr(kByteOrderMark.size()) : file;
}

}  // namespace

SettingValue readSetting(std::string_view fileText, std::string_view key) {
    const std::string_view file = withoutMark(fileText);
    const Place place = find(file, key);
    if (!place.line) return {};
    const std::string_view raw =
        trimmed(file.substr(place.line->valueBegin, place.line->valueEnd - place.line->valueBegin));
    if (!isUtf8(raw)) return {SettingValue::State::Unreadable, {}};
    if (raw.starts_with("@@")) return {SettingValue::State::Text, std::string(raw.substr(1))};
    for (std::string_view t : kTypedValues)
        if (raw.starts_with(t)) return {SettingValue::State::NotText, {}};
    std::string text = raw.size() >= 2 && raw.front() == '"' && raw.back() == '"'
                           ? unquote(raw)
                           : std::string(raw);
    if (text.empty()) return {};
    return {SettingValue::State::Text, std::move(text)};
}

bool isWellFormed(std::string_view text) {
    const std::string_view file = withoutMark(text);
    bool ok = true;
    forEachLine(file, [&](const Line& line) { ok = ok && parse(file, line).kind != Kind::Other; });
    return ok;
}

std::string withSetting(std::string_view text, std::string_view key, std::string_view value) {
    const std::string_view file = withoutMark(text);
    const Place place = find(file, key);
    std::string out(text.substr(0, text.size() - file.size()));  // the mark, if any
    out.reserve(text.size() + key.size() + value.size() + 2);
    const std::string encoded = encodeSettingValue(value);
    if (place.line) {
        out.append(file.substr(0, place.line->valueBegin));
        out.append(encoded);
        out.append(file.substr(place.line->valueEnd));
        return out;
    }
    // A new line ends as the file's first line does (Windows editors write \r\n).
    const std::size_t firstBreak = file.find('\n');
    const std::string_view lineEnd =
        firstBreak != std::string_view::npos && firstBreak > 0 && file[firstBreak - 1] == '\r'
            ? "\r\n"
            : "\n";
    out.append(file.substr(0, place.insertAt));
    // After a header that ends the file without a line break, the new line needs one.
    if (place.insertAt > 0 && out.back() != '\n') out.append(lineEnd);
    out.append(key);
    out += '=';
    out.append(encoded);
    out.append(lineEnd);
    out.append(file.substr(place.insertAt));
    return out;
}

}  // namespace tagweiser
