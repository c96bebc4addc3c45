// SPDX-License-Identifier: GPL-3.0-or-later
// The errors of the user's files, worded the same on every system.
#pragma once

#include <string>
#include <string_view>

#include "platform/error_text.hpp"
#include "platform/user_file.hpp"

namespace tagweiser::platform {

inline std::string quotedFileName(const std::string& file) {
    return "„" + file + "“";
}

// «konnte «file» nicht <what>: <reason>».
[[noreturn]] inline void failOnFile(std::string_view what, const std::string& file, int error) {
    throw FileError("konnte " + quotedFileName(file) + " nicht " + std::string(what) + ": " +
                    errorText(error));
}

// «file» <why>: a file the program will not touch.
[[noreturn]] inline void refuseFile(const std::string& file, std::string_view why) {
    throw FileError(quotedFileName(file) + " " + std::string(why));
}

}  // namespace tagweiser::platform
