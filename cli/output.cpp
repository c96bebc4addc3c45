// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.hpp"

#include <cerrno>
#include <string>

#include "platform/console.hpp"
#include "platform/error_text.hpp"

namespace tagweiser::cli {

void Output::write(std::string_view text) {
    if (text.empty()) return;
    // Closed by the caller: what is written would go nowhere.
    if (file_ == stdout && platform::standardOutputClosed())
        throw OutputError("konnte nicht auf die Standardausgabe schreiben: sie ist geschlossen");
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) fail(errno);
}

void Output::line(std::string_view text) {
    write(text);
    write("\n");
}

void Output::finish() {
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_) != 0) fail(errno);
}

void Output::fail(int error) {
    throw OutputError("konnte nicht auf die Standardausgabe schreiben: " +
                      platform::errorText(error));
}

}  // namespace tagweiser::cli
