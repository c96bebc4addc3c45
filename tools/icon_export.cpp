// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon: icon_export DIR SIZE... gives DIR/SIZExSIZE/tagweiser.png
// for every SIZE (the icon theme); icon_export FILE.ico SIZE... gives one Windows icon
// file with every SIZE in it (PNG-compressed entries).
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QtEndian>
#include <cstdio>
#include <vector>

#include "ui/icons.hpp"

namespace {

QByteArray png(int size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!tagweiser::calendarPagePixmap(size).save(&buffer, "PNG")) return {};
    return bytes;
}

void append16(QByteArray& out, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void append32(QByteArray& out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

bool writeIco(const QString& file, const std::vector<int>& sizes) {
    std::vector<QByteArray> images;
    for (const int size : sizes) {
        images.push_back(png(size));
        if (images.back().isEmpty() || size > 256) return false;
    }
    QByteArray out;
    append16(out, 0);  // reserved
    append16(out, 1);  // an icon, not a cursor
    append16(out, static_cast<quint16>(images.size()));
    auto offset = static_cast<quint32>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto side = static_cast<char>(sizes[i] == 256 ? 0 : sizes[i]);  // 0 means 256
        out.append(side);
        out.append(side);
        out.append('\0');  // no palette
        out.append('\0');
        append16(out, 1);   // planes
        append16(out, 32);  // bits per pixel
        append32(out, static_cast<quint32>(images[i].size()));
        append32(out, offset);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& image : images) out += image;
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size() && f.flush();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: icon_export DIR|FILE.ico SIZE...\n", stderr);
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) {
        sizes.push_back(QString::fromLocal8Bit(argv[i]).toInt());
        if (sizes.back() < 8) return 1;
    }
    if (target.endsWith(QLatin1String(".ico"))) return writeIco(target, sizes) ? 0 : 1;
    for (const int size : sizes) {
        const QString dir = QStringLiteral("%1/%2x%2").arg(target).arg(size);
        if (!QDir().mkpath(dir) ||
            !tagweiser::calendarPagePixmap(size).save(dir + "/tagweiser.png"))
            return 1;
    }
    return 0;
}
