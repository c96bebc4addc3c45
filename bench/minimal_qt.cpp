// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for any Qt Widgets program: one window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hallo"));
    label.setWindowTitle(QStringLiteral("minimal-qt"));
    label.resize(362, 244);
    label.show();
    return QApplication::exec();
}
