// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a Qt Widgets window with this calendar's fonts: one label in each of the
// five fonts the calendar's layout uses (three faces of Liberation Sans), nothing else.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

namespace {

QFont font(int pixels, bool bold, bool italic) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal-qt-fonts"));
    window.resize(362, 244);
    struct Line {
        const char* text;
        int pixels;
        bool bold, italic;
    };
    int y = 10;
    for (const Line& l : {Line{"März 2024", 16, true, false}, Line{"KW: 13", 16, true, true},
                          Line{"So. Mo. Di. Mi. Do. Fr. Sa.", 11, true, false},
                          Line{"Sonntag, 31. März 2024", 11, false, false},
                          Line{"1 2 3 4 5 6 7 8 9 10 Ostersonntag", 12, false, false}}) {
        auto* label = new QLabel(QString::fromUtf8(l.text), &window);
        label->setFont(font(l.pixels, l.bold, l.italic));
        label->setGeometry(10, y, 340, 24);
        y += 30;
    }
    window.show();
    return QApplication::exec();
}
