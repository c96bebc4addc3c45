#include "platform/font_setup.hpp"

#ifdef TAGWEISER_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tagweiser::platform {

#ifdef TAGWEISER_HAVE_FONTCONFIG
EarlyFontSetup::EarlyFontSetup() : thread_([] { FcInit(); }) {}
#else
EarlyFontSetup::EarlyFontSetup() = default;
#endif

void EarlyFontSetup::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace tagweiser::platform
