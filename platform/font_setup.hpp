// Reads the system's font configuration on a thread of its own while the program
// connects to the display: the longest single step before the window can be drawn.
#pragma once

#include <thread>

namespace tagweiser::platform {

class EarlyFontSetup {
  public:
    EarlyFontSetup();
    EarlyFontSetup(const EarlyFontSetup&) = delete;
    EarlyFontSetup& operator=(const EarlyFontSetup&) = delete;
    // Waits for the thread; call before the first font is used.
    void wait();
    ~EarlyFontSetup() { wait(); }

  private:
    std::thread thread_;
};

}  // namespace tagweiser::platform
