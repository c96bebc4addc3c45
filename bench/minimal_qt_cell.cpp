// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for work per key in Qt Widgets: a 7 x 7 grid painted by hand in which the
// arrow keys move one highlighted cell, repainting the two cells that change.
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class Cells : public QWidget {
  public:
    Cells() { setFocusPolicy(Qt::StrongFocus); }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        for (int i = 0; i < 49; ++i) {
            const QRect r = cell(i);
            if (!e->region().intersects(r)) continue;
            p.fillRect(r, i == current_ ? Qt::darkBlue : Qt::white);
            p.setPen(i == current_ ? Qt::white : Qt::black);
            p.drawText(r, Qt::AlignCenter, QString::number(i % 31 + 1));
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return) {  // as Tagweiser's Enter: end the program
            QApplication::quit();
            return;
        }
        const int step = e->key() == Qt::Key_Right ? 1 : e->key() == Qt::Key_Left ? -1 : 0;
        if (step == 0) return QWidget::keyPressEvent(e);
        update(cell(current_));
        current_ = (current_ + step + 49) % 49;
        update(cell(current_));
    }

  private:
    QRect cell(int i) const { return {i % 7 * 45, i / 7 * 17, 44, 16}; }
    int current_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Cells cells;
    cells.setWindowTitle(QStringLiteral("minimal-qt-cell"));
    cells.resize(362, 244);
    cells.show();
    return QApplication::exec();
}
