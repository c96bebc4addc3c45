// SPDX-License-Identifier: GPL-3.0-or-later
// The user's files on POSIX systems: read through the file descriptor, replaced through
// a new file beside them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "platform/user_file.hpp"
#include "platform/user_file_failure.hpp"

namespace tagweiser::platform {
namespace {

// The folder a file is in: "" for a bare name, "/" for a file at the root.
std::string folderOf(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : file.substr(0, slash);
}

// Creates the folder and those above it that are missing, as mkdir -p does.
void createFolders(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (!part.empty() && ::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            failOnFile("anlegen", folder, errno);
        if (end == std::string::npos) break;
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) failOnFile("anlegen", folder, errno);
    if (!S_ISDIR(st.st_mode)) failOnFile("anlegen", folder, ENOTDIR);
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// The new file being written beside its target, for the end signals to remove: a
// signal that ends the program mid-write leaves no hidden file behind.
char pendingTemporary[4096] = {};

void removePendingAndEnd(int signal) {
    if (pendingTemporary[0] != '\0') ::unlink(pendingTemporary);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

class PendingTemporary {
  public:
    explicit PendingTemporary(const std::string& path) {
        if (path.size() >= sizeof pendingTemporary) return;
        path.copy(pendingTemporary, path.size());
        pendingTemporary[path.size()] = '\0';
        struct sigaction action {};
        action.sa_handler = removePendingAndEnd;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            ::sigaction(kSignals[i], &action, &saved_[i]);
            // A signal the caller has the program ignore stays ignored.
            if (saved_[i].sa_handler == SIG_IGN) ::sigaction(kSignals[i], &saved_[i], nullptr);
        }
    }
    PendingTemporary(const PendingTemporary&) = delete;
    PendingTemporary& operator=(const PendingTemporary&) = delete;
    ~PendingTemporary() {
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            ::sigaction(kSignals[i], &saved_[i], nullptr);
        pendingTemporary[0] = '\0';
    }

  private:
    static constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};
    std::array<struct sigaction, 3> saved_{};
};

// What is replaced: the file, or the one a link leads to, and what it has to keep.
struct Target {
    std::string path;
    bool exists = false;
    struct stat st {};
};

// The file to replace; or why it is not touched (links to nothing, to what is no
// regular file or to another user's file; folders; files of other users one could not
// give back to them; files one may not write); or the errno of a failed look.
struct Refusal {
    int error = 0;
    std::string why;
    explicit operator bool() const { return error != 0 || !why.empty(); }
};

Refusal lookAt(const std::string& file, Target& t) {
    t.path = file;
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return {errno == ENOENT ? 0 : errno, {}};
    if (S_ISLNK(st.st_mode)) {
        if (::stat(file.c_str(), &st) != 0) {
            if (errno == ENOENT) return {0, "ist ein Verweis ins Leere"};
            return {errno, {}};
        }
        if (!S_ISREG(st.st_mode)) return {0, "führt nicht zu einer gewöhnlichen Datei"};
        if (st.st_uid != ::geteuid())
            return {0, "führt zu einer Datei, die einem anderen Benutzer gehört"};
        t.path = realPath(file.c_str());
        if (t.path.empty()) return {errno, {}};
    } else if (S_ISDIR(st.st_mode)) {
        return {0, "ist ein Ordner"};
    } else if (!S_ISREG(st.st_mode)) {
        return {0, "ist keine gewöhnliche Datei"};
    } else if (st.st_uid != ::geteuid() && ::geteuid() != 0) {
        return {0, "gehört einem anderen Benutzer"};  // the new file could not be given back
    }
    if (::faccessat(AT_FDCWD, t.path.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == ENOENT) return {};  // removed meanwhile by another process: a new file
        if (errno == EACCES || errno == EROFS) return {0, "ist schreibgeschützt"};
        return {errno, {}};
    }
    t.exists = true;
    t.st = st;
    return {};
}

// Writes all of bytes; 0 or the errno.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Gives the new file what the old one had: the owner only as root (one's own file has
// one's own already), the group where the user may give it, the mode.
int keepOwnerAndMode(int fd, const Target& t) {
    if (!t.exists) return 0;
    if (t.st.st_uid != ::geteuid() && ::fchown(fd, t.st.st_uid, static_cast<gid_t>(-1)) != 0)
        return errno;
    (void)!::fchown(fd, static_cast<uid_t>(-1), t.st.st_gid);
    return ::fchmod(fd, t.st.st_mode & 07777) != 0 ? errno : 0;
}

// A name beside the target for the new file: «.name.tmp-PID-N».
std::string temporaryName(const std::string& folder, const std::string& base, unsigned attempt) {
    return joinPath(
        folder, "." + base + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
}

// Writes bytes into a new file beside the target and renames it over the target: the
// file is then either the old one or the new one, whatever happens meanwhile.  Where
// the file system allows it the new file has no name until it is complete, so that not
// even a kill leaves it behind; elsewhere it has one, which the end signals remove.  0,
// or the errno of the failure (the new file removed); EACCES for a folder one may not
// write.
int writeBeside(const Target& t, std::string_view bytes) {
    std::string folder = folderOf(t.path);
    if (folder.empty()) folder = ".";
    const std::string base = t.path.substr(t.path.find_last_of('/') + 1);
    // Only the user may read it until it has the old file's mode.
    const mode_t mode = t.exists ? 0600 : 0666;
    std::string temporary;
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    const bool unnamed = fd >= 0;
    if (!unnamed && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return errno == EPERM ? EACCES : errno;
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = temporaryName(folder, base, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) return errno == EPERM ? EACCES : errno;
    }
    if (fd < 0) return EEXIST;
    const Descriptor guard(fd);
    std::optional<PendingTemporary> pending;
    if (!unnamed) pending.emplace(temporary);
    const auto fail = [&temporary](int error) {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        return error;
    };
    if (const int error = writeAll(fd, bytes); error != 0) return fail(error);
    if (const int error = keepOwnerAndMode(fd, t); error != 0) return fail(error);
    if (::fsync(fd) != 0) return fail(errno);
    if (unnamed) {
        // Named now that it is whole, for the moment until it takes the target's name.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (unsigned attempt = 0; temporary.empty() && attempt < 100; ++attempt) {
            std::string name = temporaryName(folder, base, attempt);
            pending.emplace(name);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                temporary = std::move(name);
            else if (errno != EEXIST)
                return errno;
        }
        if (temporary.empty()) return EEXIST;
    }
    if (::rename(temporary.c_str(), t.path.c_str()) != 0) return fail(errno);
    return 0;
}

}  // namespace

FileContents readUserFile(const std::string& file, std::size_t maxSize) {
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT) return {};
        failOnFile("lesen", file, errno);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) failOnFile("lesen", file, errno);
    if (!S_ISREG(st.st_mode)) refuseFile(file, "ist keine gewöhnliche Datei");
    if (static_cast<std::size_t>(st.st_size) > maxSize) refuseFile(file, "ist zu groß");
    FileContents contents{true, {}};
    // Room for the file as it is now and one byte more, to see it growing while it is
    // read; grown up to the limit only when it does.  (A buffer of the limit's size
    // would be a MiB of memory touched for a file of a hundred bytes.)
    contents.bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t used = 0;
    while (used < maxSize + 1) {
        if (used == contents.bytes.size())
            contents.bytes.resize(std::min(contents.bytes.size() * 2, maxSize + 1));
        const ssize_t n =
            ::read(fd.get(), contents.bytes.data() + used, contents.bytes.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failOnFile("lesen", file, errno);
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > maxSize) refuseFile(file, "ist zu groß");
    contents.bytes.resize(used);
    return contents;
}

void writeUserFile(const std::string& file, std::string_view bytes) {
    Target t;
    if (const Refusal no = lookAt(file, t)) {
        if (no.error != 0) failOnFile("schreiben", file, no.error);
        refuseFile(file, no.why);
    }
    if (!t.exists)
        if (const std::string folder = folderOf(file); !folder.empty()) createFolders(folder);
    if (const int error = writeBeside(t, bytes); error != 0) failOnFile("schreiben", file, error);
}

std::string replaceFile(const std::string& file, std::string_view bytes) {
    Target t;
    if (const Refusal no = lookAt(file, t)) return no.error != 0 ? errorText(no.error) : no.why;
    std::string folder = folderOf(t.path);
    if (folder.empty()) folder = ".";
    struct stat folderStat {};
    if (::stat(folder.c_str(), &folderStat) != 0) {
        if (errno == ENOENT) return "der Ordner " + quotedFileName(folder) + " ist nicht vorhanden";
        return errorText(errno);
    }
    if (!S_ISDIR(folderStat.st_mode)) return errorText(ENOTDIR);
    const int error = writeBeside(t, bytes);
    if (error == EACCES) return "der Ordner " + quotedFileName(folder) + " ist nicht beschreibbar";
    return error == 0 ? std::string() : errorText(error);
}

void removeUserFile(const std::string& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        if (errno == ENOENT) return;
        failOnFile("löschen", file, errno);
    }
    if (S_ISDIR(st.st_mode)) refuseFile(file, "ist ein Ordner");
    if (::unlink(file.c_str()) != 0) failOnFile("löschen", file, errno);
}

std::string realPath(const char* path) {
    char* resolved = ::realpath(path, nullptr);
    if (resolved == nullptr) return {};
    std::string result(resolved);
    std::free(resolved);
    return result;
}

bool cannotHoldFile(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    return errno == ENOTDIR || errno == EACCES;
}

}  // namespace tagweiser::platform
