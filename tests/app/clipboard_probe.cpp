// Answers whether a clipboard manager holds the CLIPBOARD_MANAGER selection: prints 1
// and exits 0 when one does, prints 0 and exits 1 otherwise.
#include <QGuiApplication>
#include <cstdio>

#include "platform/clipboard_keeper.hpp"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const bool running = tagweiser::platform::clipboardManagerRunning();
    std::puts(running ? "1" : "0");
    return running ? 0 : 1;
}
