// SPDX-License-Identifier: GPL-3.0-or-later
// A shim for LD_PRELOAD that stops a program in the middle of writing a file, so a
// test can end it there (a signal, a kill) and look at what is left:
//   TAGWEISER_STALL_IN=FOLDER  the first write into a file in FOLDER writes half of its
//                              bytes, makes the file TAGWEISER_STALL_MARK and waits for
//                              a signal
//   TAGWEISER_NO_TMPFILE=1     open() with O_TMPFILE fails as on a file system without it
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool stalled = false;

bool intoFolder(int fd) {
    const char* folder = std::getenv("TAGWEISER_STALL_IN");
    if (folder == nullptr || stalled) return false;
    char target[4096];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(self.c_str(), target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    return std::strncmp(target, folder, std::strlen(folder)) == 0 &&
           target[std::strlen(folder)] == '/';
}

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

int openVia(const char* name, const char* path, int flags, mode_t mode) {
    if ((flags & O_TMPFILE) == O_TMPFILE && std::getenv("TAGWEISER_NO_TMPFILE") != nullptr) {
        errno = EOPNOTSUPP;
        return -1;
    }
    static auto real = next<int (*)(const char*, int, ...)>(name);
    return real(path, flags, mode);
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t size) {
    static auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    if (size < 2 || !intoFolder(fd)) return real(fd, bytes, size);
    stalled = true;
    const ssize_t half = real(fd, bytes, size / 2);
    if (const char* mark = std::getenv("TAGWEISER_STALL_MARK")) ::close(::creat(mark, 0600));
    for (;;) ::pause();
    return half;
}

extern "C" int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const auto mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
    return openVia("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const auto mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
    return openVia("open64", path, flags, mode);
}
