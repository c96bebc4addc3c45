// SPDX-License-Identifier: GPL-3.0-or-later
// Reports each time the day-change watch says the day may have changed ("changed N"),
// for the time-zone test.
#include <QCoreApplication>
#include <cstdio>

#include "platform/day_change_watch.hpp"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tagweiser::platform::DayChangeWatch watch;
    int changes = 0;
    QObject::connect(&watch, &tagweiser::platform::DayChangeWatch::dayMayHaveChanged, [&] {
        std::printf("changed %d\n", ++changes);
        std::fflush(stdout);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
