// SPDX-License-Identifier: GPL-3.0-or-later
// The user's files on POSIX systems: edited in place, through the file descriptor.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>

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

void writeAll(int fd, std::string_view bytes, off_t offset, const std::string& file) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) failOnFile("schreiben", file, n < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
}

// Rewrites a regular file in place.  The part beyond the old end is written first: when
// the disk is full that fails before a byte of the old contents has changed.  False
// when the file has gone meanwhile (another process removed it).
bool rewrite(const std::string& file, std::string_view bytes, bool mustBeOwn) {
    const Descriptor fd(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0 && errno == ENOENT) return false;
    if (fd.get() < 0) failOnFile("schreiben", file, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) failOnFile("schreiben", file, errno);
    if (!S_ISREG(st.st_mode)) refuseFile(file, "ist keine gewöhnliche Datei");
    if (mustBeOwn && st.st_uid != ::geteuid()) refuseFile(file, "gehört einem anderen Benutzer");
    const auto oldSize = static_cast<std::size_t>(st.st_size);
    if (bytes.size() > oldSize) {
        try {
            writeAll(fd.get(), bytes.substr(oldSize), st.st_size, file);
        } catch (const FileError&) {
            (void)!::ftruncate(fd.get(), st.st_size);  // back to the old contents
            throw;
        }
    }
    writeAll(fd.get(), bytes.substr(0, std::min(bytes.size(), oldSize)), 0, file);
    if (bytes.size() < oldSize && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0)
        failOnFile("schreiben", file, errno);
    if (::fsync(fd.get()) != 0) failOnFile("schreiben", file, errno);
    return true;
}

// Creates the file; false when another process created it meanwhile.
bool create(const std::string& file, std::string_view bytes) {
    if (const std::string folder = folderOf(file); !folder.empty()) createFolders(folder);
    const Descriptor fd(
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.get() < 0 && errno == EEXIST) return false;
    if (fd.get() < 0) failOnFile("anlegen", file, errno);
    writeAll(fd.get(), bytes, 0, file);
    if (::fsync(fd.get()) != 0) failOnFile("schreiben", file, errno);
    return true;
}

// One try at writing the file as it is found; false when it changed under us (made or
// removed by another process between the look and the write).
bool writeAsFound(const std::string& file, std::string_view bytes) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        if (errno != ENOENT) failOnFile("schreiben", file, errno);
        return create(file, bytes);
    }
    if (S_ISLNK(st.st_mode)) {
        struct stat target {};
        if (::stat(file.c_str(), &target) != 0) {
            if (errno == ENOENT) refuseFile(file, "ist ein Verweis ins Leere");
            failOnFile("schreiben", file, errno);
        }
        if (!S_ISREG(target.st_mode)) refuseFile(file, "führt nicht zu einer gewöhnlichen Datei");
        if (target.st_uid != ::geteuid())
            refuseFile(file, "führt zu einer Datei, die einem anderen Benutzer gehört");
        const std::string resolved = realPath(file.c_str());
        if (resolved.empty()) failOnFile("schreiben", file, errno);
        return rewrite(resolved, bytes, true);
    }
    if (!S_ISREG(st.st_mode)) refuseFile(file, "ist keine gewöhnliche Datei");
    return rewrite(file, bytes, false);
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
    // Another process may make or remove the file at the same moment (two --autostart
    // at once): then the file is looked at again.
    for (int attempt = 0; attempt < 16; ++attempt)
        if (writeAsFound(file, bytes)) return;
    failOnFile("schreiben", file, EAGAIN);
}

std::string replaceFile(const std::string& file, std::string_view bytes) {
    std::string target = file;
    struct stat st {};
    bool replacing = ::stat(file.c_str(), &st) == 0;
    if (!replacing) {
        if (errno != ENOENT) return errorText(errno);
        struct stat link {};
        if (::lstat(file.c_str(), &link) == 0) return "ist ein Verweis ins Leere";
    } else {
        if (S_ISDIR(st.st_mode)) return "ist ein Ordner";
        if (!S_ISREG(st.st_mode)) return "ist keine gewöhnliche Datei";
        target = realPath(file.c_str());  // a link: the file it leads to is replaced
        if (target.empty()) return errorText(errno);
    }
    std::string folder = folderOf(target);
    if (folder.empty()) folder = ".";
    struct stat folderStat {};
    if (::stat(folder.c_str(), &folderStat) != 0) {
        if (errno == ENOENT) return "der Ordner " + quotedFileName(folder) + " ist nicht vorhanden";
        return errorText(errno);
    }
    if (!S_ISDIR(folderStat.st_mode)) return errorText(ENOTDIR);
    // A new name beside the target, so the rename stays within its file system; created
    // with the mode the user's umask gives a new file.
    const std::string base = target.substr(target.find_last_of('/') + 1);
    std::string temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = joinPath(folder, "." + base + ".tmp-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(attempt));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            if (errno == EACCES || errno == EPERM)
                return "der Ordner " + quotedFileName(folder) + " ist nicht beschreibbar";
            return errorText(errno);
        }
    }
    if (fd < 0) return errorText(EEXIST);
    const Descriptor guard(fd);
    const auto fail = [&temporary](int error) {
        ::unlink(temporary.c_str());
        return errorText(error);
    };
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(n < 0 ? errno : ENOSPC);
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (replacing) {
        // The group only where the user may give it; the mode always.
        (void)!::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
        if (::fchmod(fd, st.st_mode & 07777) != 0) return fail(errno);
    }
    if (::fsync(fd) != 0) return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
    return {};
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
