#include "platform/programs.hpp"

#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/user_file.hpp"

namespace tagweiser::platform {

std::string siblingProgram(const std::string& name) {
    const std::filesystem::path self(programPath());
    const std::filesystem::path dir = self.parent_path();
    for (const std::filesystem::path& candidate :
         {dir / name, dir.parent_path() / "libexec" / "tagweiser" / name}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

void execProgram(const std::string& program, const std::string& name,
                 const std::vector<std::string>& args) {
#ifndef _WIN32
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(name.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
#else
    (void)program;
    (void)name;
    (void)args;
#endif
}

bool keepAcrossExec(int fd) {
#ifndef _WIN32
    const int flags = ::fcntl(fd, F_GETFD);
    return flags >= 0 && ::fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC) == 0;
#else
    (void)fd;
    return false;
#endif
}

}  // namespace tagweiser::platform
