#include "platform/font_setup.hpp"

#ifdef TAGWEISER_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tagweiser::platform {

EarlyFontSetup::EarlyFontSetup() {
#ifdef TAGWEISER_HAVE_FONTCONFIG
    thread_ = std::thread([] { FcInit(); });
#endif
}

void EarlyFontSetup::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace tagweiser::platform
