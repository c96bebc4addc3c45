// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon's redraw at a change of week: a new week icon, drawn at every size a
// StatusNotifierItem sends (the XEmbed tray draws one).  Prints the median of 201 runs.
#include <QGuiApplication>
#include <QIcon>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "ui/icons.hpp"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QList<int> sizes = {16, 20, 22, 24, 28, 30, 32, 33, 36, 40, 44, 48, 64};
    std::vector<double> all, one;
    for (int run = 0; run < 201; ++run) {
        const int week = run % 53 + 1;
        const auto t0 = std::chrono::steady_clock::now();
        const QIcon icon = tagweiser::weekIcon(week);
        (void)icon.pixmap(22, 22);
        const auto t1 = std::chrono::steady_clock::now();
        for (int s : sizes) (void)icon.pixmap(s, s);
        const auto t2 = std::chrono::steady_clock::now();
        one.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        all.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
    }
    std::sort(one.begin(), one.end());
    std::sort(all.begin(), all.end());
    std::printf("week icon, one size (22 px): %.3f ms; every size of the item: %.3f ms\n",
                one[one.size() / 2], all[all.size() / 2]);
    return 0;
}
