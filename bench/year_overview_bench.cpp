// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the year overview until its months are painted (offscreen), the first time
// and again; prints the medians of 21 runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/year_overview.hpp"

namespace {

class PaintSeen : public QObject {
  public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) seen = true;
        return false;
    }
};

double openOnce(int year) {
    QElapsedTimer t;
    t.start();
    tagweiser::YearOverview o;
    PaintSeen paint;
    o.month(12)->installEventFilter(&paint);
    o.showYear(year, tagweiser::areaFromCode("BY"), 0, 0);
    o.show();
    while (!paint.seen) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double first = openOnce(2027);
    std::vector<double> again;
    for (int i = 0; i < 21; ++i) again.push_back(openOnce(2000 + i));
    std::sort(again.begin(), again.end());
    std::printf("year overview open to painted: first %.1f ms, again %.1f ms (median of 21)\n",
                first, again[again.size() / 2]);
    return 0;
}
