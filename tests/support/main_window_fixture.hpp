// SPDX-License-Identifier: GPL-3.0-or-later
// A main window for tests, with a recording tray, and a private configuration folder
// (<dir>/Brennholt/Tagweiser.conf, <dir>/autostart/tagweiser.desktop) and data folder
// (<dir>/data/Brennholt/Tagweiser, the imports) per test.
#pragma once

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "tests/support/recording_tray_backend.hpp"
#include "ui/main_window.hpp"

namespace tagweiser::testing {

class ConfigDir {
  public:
    ConfigDir() {
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (dir_.path() + QStringLiteral("/data")).toLocal8Bit());
        QDir(dir_.path()).mkpath(QStringLiteral("Brennholt"));
    }
    QString path() const { return dir_.path(); }
    QString file() const { return dir_.path() + QStringLiteral("/Brennholt/Tagweiser.conf"); }
    QString folder() const { return dir_.path() + QStringLiteral("/Brennholt"); }
    QString autostart() const {
        return dir_.path() + QStringLiteral("/autostart/tagweiser.desktop");
    }
    void write(const QByteArray& text) const {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    QByteArray read() const { return read(file()); }
    static QByteArray read(const QString& path) {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return {};  // never wait on a FIFO
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

  private:
    QTemporaryDir dir_;
};

struct Window {
    QStringList trayCalls;
    RecordingTrayBackend* tray = nullptr;
    std::unique_ptr<MainWindow> w;
    explicit Window(bool trayWorks = true) {
        auto backend = std::make_unique<RecordingTrayBackend>(&trayCalls, trayWorks);
        tray = backend.get();
        w = std::make_unique<MainWindow>(LocaleData::german(), loadSettings(), std::move(backend));
    }
    MainWindow* operator->() const { return w.get(); }
};

}  // namespace tagweiser::testing
