// SPDX-License-Identifier: GPL-3.0-or-later
// The core's UTF-8 strings and Qt's QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tagweiser {

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string toStdString(const QString& s) {
    return s.toUtf8().toStdString();
}

}  // namespace tagweiser
