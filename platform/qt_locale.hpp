// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the formatter's locale values from a QLocale (QtCore only).
#pragma once

#include <QLocale>
#include <QString>
#include <string>

#include "date/locale_data.hpp"

namespace tagweiser {

// Translates a Qt date/time format string (QLocale::dateFormat and friends) into the
// pattern language of formatDate.  Time zones (t) are dropped; literal text that the
// pattern language would read as a specifier is quoted.
std::string patternFromQtFormat(const QString& f);

LocaleData localeDataFrom(const QLocale& locale);
inline LocaleData systemLocaleData() {
    return localeDataFrom(QLocale::system());
}

}  // namespace tagweiser
