// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_notes.hpp"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace tagweiser {

void keepQtNotesUnsaid() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
}

}  // namespace tagweiser
