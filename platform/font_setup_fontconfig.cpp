// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts through fontconfig (Linux).
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include "platform/font_setup.hpp"

namespace tagweiser::platform {
namespace {

// Whether a font has this as its first family name, the one Qt lists it by.
bool isInstalled(const char* family) {
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts =
        pattern != nullptr && objects != nullptr ? FcFontList(nullptr, pattern, objects) : nullptr;
    bool found = false;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && !found; ++i) {
        FcChar8* name = nullptr;
        found = FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch &&
                strcasecmp(reinterpret_cast<const char*>(name), family) == 0;
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    if (objects != nullptr) FcObjectSetDestroy(objects);
    if (pattern != nullptr) FcPatternDestroy(pattern);
    return found;
}

}  // namespace

std::optional<std::string> firstInstalledFamily(std::span<const char* const> families) {
    if (!FcInit()) return std::nullopt;
    for (const char* family : families)
        if (isInstalled(family)) return std::string(family);
    return std::string();
}

EarlyFontSetup::EarlyFontSetup(std::span<const char* const> families)
    : thread_([this, families] { firstInstalled_ = firstInstalledFamily(families); }) {}

void EarlyFontSetup::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace tagweiser::platform
