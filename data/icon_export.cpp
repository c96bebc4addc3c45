// Writes the program icon as PNG files for the icon theme: icon_export DIR SIZE...
// gives DIR/SIZExSIZE/tagweiser.png for every SIZE.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "ui/icons.hpp"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: icon_export DIR SIZE...\n", stderr);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        const QString dir =
            QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (size < 8 || !QDir().mkpath(dir) ||
            !tagweiser::calendarPagePixmap(size).save(dir + "/tagweiser.png"))
            return 1;
    }
    return 0;
}
