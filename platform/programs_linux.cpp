// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>

#include "platform/programs.hpp"
#include "platform/programs_linux.hpp"
#include "platform/user_file.hpp"

namespace tagweiser::platform {
namespace {

constexpr const char* kFront = "tagweiser";

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool windowIsFront() {
    return false;
}

std::string programPath() {
    const std::string path = realPath("/proc/self/exe");
    return path.empty() ? std::string(kFront) : path;
}

std::string frontProgramPath() {
    std::string self = programPath();
    if (nameOf(self) == kFront) return self;
    const std::string folder = folderOf(self);
    // Beside the window program in the build tree, or prefix/bin/tagweiser for the
    // window program in prefix/libexec/tagweiser.
    for (const std::string& candidate :
         {joinPath(folder, kFront), joinPath(folderOf(folderOf(folder)), "bin/tagweiser")})
        if (isRegularFile(candidate)) return candidate;
    return kFront;  // looked up in PATH when it is started
}

std::string programDataFile(const std::string& name) {
    if (const char* dir = std::getenv("TAGWEISER_DATA_DIR"); dir != nullptr && *dir != '\0') {
        const std::string file = joinPath(dir, name);
        return isRegularFile(file) ? file : std::string();
    }
    const std::string folder = folderOf(programPath());
    for (const std::string& candidate :
         {joinPath(folder, name), joinPath(folderOf(folder), "share/tagweiser/" + name),
          joinPath(folderOf(folderOf(folder)), "share/tagweiser/" + name)})
        if (isRegularFile(candidate)) return candidate;
    return {};
}

std::string siblingProgram(const std::string& name) {
    const std::string folder = folderOf(programPath());
    for (const std::string& candidate :
         {joinPath(folder, name), joinPath(folderOf(folder), "libexec/tagweiser/" + name)})
        if (isRegularFile(candidate)) return candidate;
    return {};
}

void execProgram(const std::string& program, const std::string& name,
                 const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(name.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
}

bool keepAcrossExec(int fd) {
    const int flags = ::fcntl(fd, F_GETFD);
    return flags >= 0 && ::fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC) == 0;
}

}  // namespace tagweiser::platform
