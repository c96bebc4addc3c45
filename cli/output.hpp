// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output for the commands: every write is checked, so a full disk or a closed
// pipe is reported instead of leaving a cut file behind a success.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace tagweiser::cli {

// Writing failed (exit status 1).
class OutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Output {
  public:
    explicit Output(std::FILE* file) : file_(file) {}
    void write(std::string_view text);
    void line(std::string_view text);
    // Flushes; raises OutputError when anything written has not arrived.
    void finish();

  private:
    [[noreturn]] void fail(int error);
    std::FILE* file_;
};

}  // namespace tagweiser::cli
