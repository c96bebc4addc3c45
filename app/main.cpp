// Tagweiser: the program entry, the command line and the window start.
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QPixmapCache>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#ifdef TAGWEISER_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "calendar/easter.hpp"
#include "calendar/feast_calendar.hpp"
#include "calendar/ics_export.hpp"
#include "date/date_format.hpp"
#include "date/date_util.hpp"
#include "ui/clipboard_keeper.hpp"
#include "ui/main_window.hpp"
#include "ui/qt_locale.hpp"

#ifndef TAGWEISER_VERSION
#define TAGWEISER_VERSION "0"
#endif

using namespace tagweiser;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

const char* const kHelp =
    "Aufruf: tagweiser [OPTION]\n"
    "Ohne Option öffnet Tagweiser das Kalenderfenster.\n"
    "\n"
    "  --tray                 im Infobereich starten (ohne Infobereich als Fenster)\n"
    "  --feasts JAHR          alle Sonn-, Fest- und Feiertage des Jahres:\n"
    "                         JJJJ-MM-TT<Tab>ART<Tab>NAME[<Tab>regional]\n"
    "  --easter JAHR          das Datum des Ostersonntags (1582 bis 2199)\n"
    "  --week JJJJ-MM-TT      die Kalenderwoche nach ISO 8601\n"
    "  --format MUSTER [--date JJJJ-MM-TT]\n"
    "                         das Datum (ohne --date: heute) im Datumsmuster\n"
    "  --today                heute: Datum, Kalenderwoche und Festtag\n"
    "  --ics JAHR | --ics --from JAHR --to JAHR [--regional]\n"
    "                         Fest- und Feiertage als iCalendar-Datei (auf die\n"
    "                         Standardausgabe); --regional auch die regionalen\n"
    "  --autostart on|off     beim Anmelden im Infobereich starten, oder nicht mehr\n"
    "  --help                 diese Hilfe\n"
    "  --version              die Version\n"
    "\n"
    "JAHR ist eine Zahl von 1 bis 9999 und meint genau dieses Jahr (95 ist das Jahr 95,\n"
    "nicht 1995).  Ende: 0 bei Erfolg, 1 wenn das Ergebnis nicht berechnet werden\n"
    "kann, 2 bei falschem Aufruf.\n";

struct UsageError {
    std::string message;
};

void printLine(std::FILE* f, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fputc('\n', f);
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

int parseYear(std::string_view text) {
    if (!allDigits(text) || text.size() > 4)
        throw UsageError{"ungültiges Jahr «" + std::string(text) + "» (erwartet: 1 bis 9999)"};
    int year = 0;
    for (char c : text) year = year * 10 + (c - '0');
    if (year < 1)
        throw UsageError{"ungültiges Jahr «" + std::string(text) + "» (erwartet: 1 bis 9999)"};
    return year;
}

// A date in the form YYYY-MM-DD.  A malformed text is a usage error; a well-formed day
// that does not exist (2025-02-29) raises the encode error.
DateSerial parseDate(std::string_view text) {
    const UsageError bad{"ungültiges Datum «" + std::string(text) + "» (erwartet: JJJJ-MM-TT)"};
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') throw bad;
    const auto y = text.substr(0, 4), m = text.substr(5, 2), d = text.substr(8, 2);
    if (!allDigits(y) || !allDigits(m) || !allDigits(d)) throw bad;
    const int year = std::stoi(std::string(y));
    if (year < 1) throw bad;
    return encodeDate(year, std::stoi(std::string(m)), std::stoi(std::string(d)));
}

std::string_view valueOf(const std::vector<std::string_view>& args, std::size_t& i) {
    if (i + 1 >= args.size()) throw UsageError{"«" + std::string(args[i]) + "» braucht einen Wert"};
    return args[++i];
}

int printFeasts(int year) {
    const WorkingCalendar cal(year, YearInput::Exact);
    std::string line;
    cal.forEachMarkedDay([&](DateSerial day, DayKind k) {
        line = isoDate(day);
        line += '\t';
        line += std::to_string(k);
        line += '\t';
        line += cal.workKindName(k);
        if (cal.isWorkRegional(k)) line += "\tregional";
        printLine(stdout, line);
    });
    return kExitOk;
}

int printEaster(int year) {
    DateRec r{0, 0, static_cast<std::uint16_t>(year)};
    // The year is meant as written: the calculation's own widening of years below 100
    // does not apply here.
    if (year < 100 || !easterDate(r)) {
        printLine(stderr, "tagweiser: Ostern wird nur für die Jahre 1582 bis 2199 berechnet");
        return kExitFailed;
    }
    printLine(stdout, isoDate(encodeDate(r.year, r.month, r.day)));
    return kExitOk;
}

int printToday() {
    const DateSerial t = today();
    const DateRec r = decodeDate(t);
    const WorkingCalendar cal(r.year);
    const DayKind k = cal.dayKind(r.day, r.month);
    std::string line = isoDate(t) + "\tKW " + std::to_string(weekOfYear(t));
    if (FeastCalendar::isFeast(k)) {
        line += '\t';
        line += cal.workKindName(k);
    }
    printLine(stdout, line);
    return kExitOk;
}

std::string utcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
    return buf;
}

int printIcs(int from, int to, bool regional) {
    IcsOptions o;
    o.fromYear = from;
    o.toYear = to;
    o.regional = regional;
    o.productVersion = TAGWEISER_VERSION;
    o.timestamp = utcTimestamp();
    const std::string ics = exportIcs(o);
    std::fwrite(ics.data(), 1, ics.size(), stdout);
    return kExitOk;
}

// The desktop's autostart folder ($XDG_CONFIG_HOME/autostart).
std::filesystem::path autostartFile() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".config";
    } else {
        throw std::runtime_error("kein Persönlicher Ordner (HOME) bekannt");
    }
    return base / "autostart" / "tagweiser.desktop";
}

// The program's own path for the Exec line, quoted as desktop entries require.
std::string execCommand() {
    std::error_code ec;
    std::string path = std::filesystem::canonical("/proc/self/exe", ec).string();
    if (ec || path.empty()) path = "tagweiser";
    bool plain = true;
    for (char c : path)
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) ||
                          std::string_view("/._-+").find(c) != std::string_view::npos);
    if (plain) return path + " --tray";
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += "\\\\";  // escaped twice: quoting, then the string value
        quoted += c;
    }
    return quoted + "\" --tray";
}

int setAutostart(bool on) {
    const std::filesystem::path file = autostartFile();
    std::error_code ec;
    if (!on) {
        std::filesystem::remove(file, ec);
        if (ec)
            throw std::runtime_error("konnte " + file.string() + " nicht löschen: " + ec.message());
        printLine(stdout, "Autostart aus: " + file.string());
        return kExitOk;
    }
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Tagweiser\n"
           "Comment=Kalender mit Kalenderwoche und Feiertagen im Infobereich\n"
           "Exec="
        << execCommand()
        << "\n"
           "Icon=tagweiser\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
    out.close();
    if (!out) throw std::runtime_error("konnte " + file.string() + " nicht schreiben");
    printLine(stdout, "Autostart an: " + file.string());
    return kExitOk;
}

// Runs a command-line request; returns nullopt when the arguments ask for the window.
std::optional<int> runCommandLine(const std::vector<std::string_view>& args) {
    if (args.empty()) return std::nullopt;
    std::optional<std::string_view> pattern, date;
    std::optional<int> icsYear, fromYear, toYear;
    bool ics = false, regional = false, tray = false;
    std::function<int()> task;  // parsed first, run once every argument is known good
    auto once = [&](std::function<int()> action) {
        if (task) throw UsageError{"nur eine Aufgabe je Aufruf"};
        task = std::move(action);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            return kExitOk;
        } else if (a == "--version") {
            printLine(stdout, "tagweiser " TAGWEISER_VERSION);
            return kExitOk;
        } else if (a == "--feasts") {
            const int y = parseYear(valueOf(args, i));
            once([=] { return printFeasts(y); });
        } else if (a == "--easter") {
            const int y = parseYear(valueOf(args, i));
            once([=] { return printEaster(y); });
        } else if (a == "--week") {
            const DateSerial d = parseDate(valueOf(args, i));
            once([=] {
                printLine(stdout, std::to_string(weekOfYear(d)));
                return kExitOk;
            });
        } else if (a == "--today") {
            once([=] { return printToday(); });
        } else if (a == "--ics") {
            if (ics) throw UsageError{"--ics steht nur einmal"};
            ics = true;
            if (i + 1 < args.size() && !args[i + 1].starts_with("--"))
                icsYear = parseYear(args[++i]);
        } else if (a == "--from") {
            fromYear = parseYear(valueOf(args, i));
        } else if (a == "--to") {
            toYear = parseYear(valueOf(args, i));
        } else if (a == "--regional") {
            regional = true;
        } else if (a == "--autostart") {
            const std::string_view v = valueOf(args, i);
            if (v != "on" && v != "off")
                throw UsageError{"--autostart nimmt on oder off, nicht «" + std::string(v) + "»"};
            once([on = v == "on"] { return setAutostart(on); });
        } else if (a == "--tray") {
            tray = true;
        } else if (a == "--format") {
            pattern = valueOf(args, i);
        } else if (a == "--date") {
            date = valueOf(args, i);
        } else {
            throw UsageError{"unbekannte Option «" + std::string(a) + "» (siehe --help)"};
        }
    }
    if (date && !pattern) throw UsageError{"--date gehört zu --format"};
    if ((fromYear || toYear || regional) && !ics)
        throw UsageError{"--from, --to und --regional gehören zu --ics"};
    if (ics) {
        if (icsYear && (fromYear || toYear))
            throw UsageError{"--ics nimmt ein JAHR oder --from und --to"};
        if (!icsYear && !(fromYear && toYear))
            throw UsageError{"--ics braucht ein JAHR oder --from und --to"};
        const int from = icsYear ? *icsYear : *fromYear, to = icsYear ? *icsYear : *toYear;
        if (from > to) throw UsageError{"--from liegt nach --to"};
        once([=] { return printIcs(from, to, regional); });
    }
    if (pattern) {
        const DateSerial day = date ? parseDate(*date) : today();
        once([=] {
            printLine(stdout, formatDate(*pattern, day, systemLocaleData()));
            return kExitOk;
        });
    }
    if (tray && task) throw UsageError{"--tray öffnet das Fenster und steht allein"};
    if (!task) return std::nullopt;
    return task();
}

// Scripts and tests fix "today" with TAGWEISER_TODAY=YYYY-MM-DD.
void applyTodayOverride() {
    const QByteArray fixed = qgetenv("TAGWEISER_TODAY");
    if (fixed.isEmpty()) return;
    setTodayOverride(parseDate(std::string_view(fixed.constData(), fixed.size())));
}

int runWindow(int argc, char** argv, bool startInTray) {
#ifdef TAGWEISER_HAVE_FONTCONFIG
    // Reading the font configuration is the longest single step before the window can
    // be drawn.  It runs beside the connection to the display and is done when the
    // window is built.
    std::thread fonts([] { FcInit(); });
#endif
    // The window takes no text, so an input method would only cost start time (and,
    // with IBus or Fcitx, a D-Bus connection that wakes the program).
    qputenv("QT_IM_MODULE", "none");
    QApplication app(argc, argv);
#ifdef TAGWEISER_HAVE_FONTCONFIG
    fonts.join();
#endif
    // Qt's pixmap cache cleans itself on a timer 30 s after every use, which would wake
    // the idle program; this window draws little enough to go without it.
    QPixmapCache::setCacheLimit(0);
    QApplication::setOrganizationName(QStringLiteral("Brennholt"));
    QApplication::setApplicationName(QStringLiteral("Tagweiser"));
    QApplication::setDesktopFileName(QStringLiteral("tagweiser"));
    int status = 0;
    {
        MainWindow window(systemLocaleData());
        window.centreOnScreen();
        // Without a tray the program starts as an ordinary window.
        if (!startInTray || !window.enterTray()) window.show();
        status = QApplication::exec();
    }
    keepClipboardAfterExit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    // The hidden helper that keeps copied text on the X11 clipboard after the window ended.
    if (args.size() == 2 && args[0] == "--serve-clipboard")
        return serveClipboard(argc, argv, QString::fromLocal8Bit(argv[2]));
    try {
        applyTodayOverride();
        if (auto code = runCommandLine(args)) return *code;
    } catch (const UsageError& e) {
        printLine(stderr, "tagweiser: " + e.message);
        return kExitUsage;
    } catch (const std::exception& e) {  // DateError and the file errors of --autostart
        printLine(stderr, std::string("tagweiser: ") + e.what());
        return kExitFailed;
    }
    const bool inTray = std::find(args.begin(), args.end(), "--tray") != args.end();
    return runWindow(argc, argv, inTray);
}
