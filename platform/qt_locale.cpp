// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_locale.hpp"

#include "platform/qt_text.hpp"

namespace tagweiser {
namespace {

bool needsQuoting(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '"' || u == '\'' || u == '/' ||
           u == ':';
}

// Appends literal text so that formatDate copies it unchanged.
void appendLiteral(std::string& out, const QString& text) {
    bool quote = false;
    for (QChar c : text) quote = quote || needsQuoting(c);
    if (!quote) {
        out += toStdString(text);
        return;
    }
    QString run;
    auto flush = [&] {
        if (run.isEmpty()) return;
        out += '"' + toStdString(run) + '"';
        run.clear();
    };
    for (QChar c : text) {
        if (c == u'"') {
            flush();
            out += "'\"'";
        } else {
            run += c;
        }
    }
    flush();
}

void appendToken(std::string& out, char letter, qsizetype count) {
    // Separates a token from a preceding token of the same letter, which would
    // otherwise merge into one longer run.
    if (!out.empty() && (out.back() | 0x20) == letter) out += "\"\"";
    out.append(static_cast<std::size_t>(count), letter);
}

QString firstSeparator(const QString& qtFormat, const QString& fallback) {
    for (QChar c : qtFormat)
        if (!c.isLetterOrNumber() && !c.isSpace() && c != u'\'') return {c};
    return fallback;
}

QString eraNameFor(QLocale::Language language) {
    switch (language) {
        case QLocale::German:
            return QStringLiteral("n. Chr.");
        case QLocale::French:
            return QStringLiteral("ap. J.-C.");
        case QLocale::Spanish:
            return QStringLiteral("d. C.");
        case QLocale::Italian:
            return QStringLiteral("d.C.");
        case QLocale::Dutch:
            return QStringLiteral("n.Chr.");
        default:
            return QStringLiteral("AD");
    }
}

}  // namespace

std::string patternFromQtFormat(const QString& f) {
    std::string out;
    QString literal;
    auto flushLiteral = [&] {
        appendLiteral(out, literal);
        literal.clear();
    };
    const qsizetype n = f.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = f[i];
        if (c == u'\'') {
            if (i + 1 < n && f[i + 1] == u'\'') {  // '' is a literal quote
                literal += c;
                i += 2;
                continue;
            }
            ++i;
            while (i < n) {
                if (f[i] == u'\'') {
                    if (i + 1 < n && f[i + 1] == u'\'') {
                        literal += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += f[i++];
            }
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && f[i + run] == c) ++run;
        switch (c.unicode()) {
            case 'd':
                flushLiteral();
                for (qsizetype left = run; left > 0; left -= 4)
                    appendToken(out, 'd', std::min<qsizetype>(left, 4));
                break;
            case 'M':
                flushLiteral();
                for (qsizetype left = run; left > 0; left -= 4)
                    appendToken(out, 'm', std::min<qsizetype>(left, 4));
                break;
            case 'y':
                flushLiteral();
                appendToken(out, 'y', run <= 2 ? 2 : 4);
                break;
            case 'h':
            case 'H':
                flushLiteral();
                appendToken(out, 'h', std::min<qsizetype>(run, 2));
                break;
            case 'm':
                flushLiteral();
                appendToken(out, 'n', std::min<qsizetype>(run, 2));
                break;
            case 's':
                flushLiteral();
                appendToken(out, 's', std::min<qsizetype>(run, 2));
                break;
            case 'z':
                flushLiteral();
                appendToken(out, 'z', run == 1 ? 1 : 3);
                break;
            case 'a':
            case 'A':
                flushLiteral();
                out += "ampm";
                if (i + 1 < n && (f[i + 1] == u'p' || f[i + 1] == u'P')) {
                    i += 2;
                } else {
                    i += 1;
                }
                continue;
            case 't':  // time zone: not part of our values
                while (!literal.isEmpty() && literal.back().isSpace()) literal.chop(1);
                break;
            default:
                literal += QStringView(f).mid(i, run);
                break;
        }
        i += run;
    }
    while (!literal.isEmpty() && literal.back().isSpace()) literal.chop(1);
    flushLiteral();
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

LocaleData localeDataFrom(const QLocale& locale) {
    LocaleData d;
    for (std::size_t i = 0; i < 7; ++i) {
        const int qtDay = i == 0 ? 7 : static_cast<int>(i);  // Qt counts Monday = 1 .. Sunday = 7
        d.shortDayNames[i] = toStdString(locale.dayName(qtDay, QLocale::ShortFormat));
        d.longDayNames[i] = toStdString(locale.dayName(qtDay, QLocale::LongFormat));
    }
    for (std::size_t m = 0; m < 12; ++m) {
        const int month = static_cast<int>(m) + 1;
        d.shortMonthNames[m] = toStdString(locale.monthName(month, QLocale::ShortFormat));
        d.longMonthNames[m] = toStdString(locale.monthName(month, QLocale::LongFormat));
    }
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    d.shortDateFormat = patternFromQtFormat(shortDate);
    d.longDateFormat = patternFromQtFormat(locale.dateFormat(QLocale::LongFormat));
    d.shortTimeFormat = patternFromQtFormat(shortTime);
    d.longTimeFormat = patternFromQtFormat(locale.timeFormat(QLocale::LongFormat));
    d.dateSeparator = toStdString(firstSeparator(shortDate, QStringLiteral("/")));
    d.timeSeparator = toStdString(firstSeparator(shortTime, QStringLiteral(":")));
    d.amDesignator = toStdString(locale.amText());
    d.pmDesignator = toStdString(locale.pmText());
    d.eraName = toStdString(eraNameFor(locale.language()));
    return d;
}

}  // namespace tagweiser
