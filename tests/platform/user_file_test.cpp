// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user_file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tagweiser::platform {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class UserFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "tagweiser-files-XXXXXX").string();
        ASSERT_NE(nullptr, ::mkdtemp(tmpl.data()));
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path path(const char* name) const { return dir_ / name; }
    static void put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string get(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static struct stat info(const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st;
    }

    fs::path dir_;
};

TEST_F(UserFile, MissingFilesReadAsAbsentAndAreCreatedWithTheirFolders) {
    EXPECT_FALSE(readUserFile(path("none"), 100).exists);
    writeUserFile(path("a/b/new.conf"), "x=1\n");
    EXPECT_EQ("x=1\n", get(path("a/b/new.conf")));
    EXPECT_EQ("x=1\n", readUserFile(path("a/b/new.conf"), 100).bytes);
    // A folder that exists already, and one named with a doubled separator.
    writeUserFile(dir_.string() + "/a//c/other.conf", "y=2\n");
    EXPECT_EQ("y=2\n", get(path("a/c/other.conf")));
}

// What stands where a folder must be: the message says why, and nothing is changed.
TEST_F(UserFile, APathThroughSomethingThatIsNotAFolderIsAnError) {
    const auto message = [](const std::string& file) {
        try {
            writeUserFile(file, "x=1\n");
        } catch (const FileError& e) {
            return std::string(e.what());
        }
        return std::string("written");
    };
    put(path("plain"), "x");
    const std::string belowFile = message(path("plain/sub/new.conf"));
    EXPECT_NE(std::string::npos, belowFile.find("kein Ordner")) << belowFile;
    EXPECT_EQ("x", get(path("plain")));
    // A link to nothing as a folder: the folder below it cannot be made.
    fs::create_symlink(path("nowhere"), path("gone"));
    const std::string belowLink = message(path("gone/sub/new.conf"));
    EXPECT_NE(std::string::npos,
              belowLink.find("„" + path("gone/sub").string() + "“ nicht anlegen"))
        << belowLink;
    EXPECT_FALSE(fs::exists(path("nowhere")));
}

// Replaced whole through a new file, which keeps the old one's mode, group and (as root)
// owner; the folder holds nothing else afterwards.
TEST_F(UserFile, ReplacesKeepingOwnerGroupAndMode) {
    const fs::path f = path("replaced.conf");
    put(f, "a long first version\n");
    ::chmod(f.c_str(), 0640);
    if (::geteuid() == 0) {
        ASSERT_EQ(0, ::chown(f.c_str(), 65534, 65534));
    }
    const struct stat before = info(f);
    writeUserFile(f, "short\n");
    EXPECT_EQ("short\n", get(f));
    writeUserFile(f, "a much longer second version of the file\n");
    EXPECT_EQ("a much longer second version of the file\n", get(f));
    EXPECT_EQ("", replaceFile(f, "third\n"));
    EXPECT_EQ("third\n", get(f));
    const struct stat after = info(f);
    EXPECT_EQ(before.st_mode, after.st_mode);
    EXPECT_EQ(before.st_gid, after.st_gid);
    EXPECT_EQ(before.st_uid, after.st_uid);
    EXPECT_EQ(1, std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
}

TEST_F(UserFile, FollowsALinkToTheUsersOwnFileAndReplacesTheTarget) {
    const fs::path target = path("dotfiles.conf"), link = path("link.conf");
    put(target, "old\n");
    ::chmod(target.c_str(), 0600);
    fs::create_symlink(target, link);
    writeUserFile(link, "new\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ("new\n", get(target));
    EXPECT_EQ(0600U, info(target).st_mode & 07777);
    EXPECT_EQ("new\n", readUserFile(link, 100).bytes);
    EXPECT_EQ("", replaceFile(link, "newer\n"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ("newer\n", get(target));
}

// As the shell's «>»: a file one may not write is not replaced.  Root may write any, so
// the refusal is checked as another user.
TEST_F(UserFile, AFileOneMayNotWriteIsLeftAlone) {
    const auto check = [](const fs::path& f) {
        put(f, "old\n");
        ::chmod(f.c_str(), 0444);
        int failures = 0;
        try {
            writeUserFile(f, "new\n");
            ++failures;
        } catch (const FileError& e) {
            if (std::string(e.what()).find("ist schreibgeschützt") == std::string::npos) ++failures;
        }
        if (replaceFile(f, "new\n") != "ist schreibgeschützt") ++failures;
        if (get(f) != "old\n") ++failures;
        return failures;
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(0, check(path("read-only.pdf")));
        return;
    }
    ASSERT_EQ(0, ::chmod(dir_.c_str(), 0777));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        ::_exit(check(path("read-only.pdf")));
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
}

TEST_F(UserFile, RefusesLinksToNothingAndToOtherUsersFiles) {
    const fs::path dangling = path("dangling.conf");
    fs::create_symlink(path("nowhere/target"), dangling);
    EXPECT_THROW(writeUserFile(dangling, "x\n"), FileError);
    EXPECT_FALSE(fs::exists(path("nowhere")));
    EXPECT_FALSE(readUserFile(dangling, 100).exists);

    if (::geteuid() != 0) GTEST_SKIP() << "making a file of another user needs root";
    const fs::path theirs = path("theirs"), link = path("to-theirs.conf");
    put(theirs, "secret\n");
    ASSERT_EQ(0, ::chown(theirs.c_str(), 65534, 65534));
    fs::create_symlink(theirs, link);
    try {
        writeUserFile(link, "x\n");
        FAIL() << "wrote through a link to another user's file";
    } catch (const FileError& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("anderen Benutzer")) << e.what();
    }
    // The export refuses it the same way, also as root.
    EXPECT_EQ("führt zu einer Datei, die einem anderen Benutzer gehört", replaceFile(link, "x\n"));
    EXPECT_EQ("secret\n", get(theirs));
    EXPECT_EQ(65534U, info(theirs).st_uid);
}

TEST_F(UserFile, NeverOpensWhatIsNotARegularFile) {
    const fs::path fifo = path("fifo.conf");
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(readUserFile(fifo, 100), FileError);
    EXPECT_THROW(writeUserFile(fifo, "x\n"), FileError);
    fs::create_symlink(fifo, path("to-fifo.conf"));
    EXPECT_THROW(writeUserFile(path("to-fifo.conf"), "x\n"), FileError);
    // Had it opened the FIFO for reading it would still wait for a writer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    fs::create_directory(path("folder.conf"));
    EXPECT_THROW(readUserFile(path("folder.conf"), 100), FileError);
    EXPECT_THROW(writeUserFile(path("folder.conf"), "x\n"), FileError);
    EXPECT_THROW(removeUserFile(path("folder.conf")), FileError);
}

TEST_F(UserFile, AFileLargerThanAllowedIsNotRead) {
    put(path("big"), std::string(101, 'x'));
    EXPECT_THROW(readUserFile(path("big"), 100), FileError);
    put(path("fits"), std::string(100, 'x'));
    EXPECT_EQ(100u, readUserFile(path("fits"), 100).bytes.size());
}

// The size the file system reports is only where reading starts: a file that is longer
// when it is read (here one that reports no size at all) is read whole, up to the limit.
TEST_F(UserFile, AFileIsReadToItsEndNotToItsReportedSize) {
    const std::string status = readUserFile("/proc/self/status", 1 << 16).bytes;
    EXPECT_EQ(0u, status.rfind("Name:", 0));
    EXPECT_NE(std::string::npos, status.find("\nPid:"));
    EXPECT_THROW(readUserFile("/proc/self/status", 100), FileError);
}

TEST_F(UserFile, AFullDiskLeavesTheOldContents) {
    const fs::path f = path("full.conf");
    const std::string old = "DateFormat=\nOther=1\n";
    put(f, old);
    // No room beyond the old size: the file size limit stands in for a full disk.
    struct rlimit saved {};
    ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &saved));
    auto* previous = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = saved;
    tight.rlim_cur = old.size();
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &tight));
    EXPECT_THROW(writeUserFile(f, "DateFormat=dddd, dd.mm.yyyy\nOther=1\n"), FileError);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    EXPECT_EQ(old, get(f));
}

TEST_F(UserFile, RemovingALinkRemovesTheLinkOnly) {
    put(path("target"), "x");
    fs::create_symlink(path("target"), path("entry"));
    removeUserFile(path("entry"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("entry"))));
    EXPECT_TRUE(fs::exists(path("target")));
    EXPECT_NO_THROW(removeUserFile(path("entry")));  // already gone: fine
}

TEST(UserConfigFolder, ARelativeXdgConfigHomeCountsAsUnset) {
    const char* home = std::getenv("HOME");
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string savedHome = home ? home : "", savedXdg = xdg ? xdg : "";
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ("/home/someone/.config", userConfigFolder());
    ::setenv("XDG_CONFIG_HOME", "/abs/config", 1);
    EXPECT_EQ("/abs/config", userConfigFolder());
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ("/home/someone/.config", userConfigFolder());
    ::setenv("HOME", "/home/someone/", 1);
    EXPECT_EQ("/home/someone/.config", userConfigFolder());
    ::unsetenv("HOME");
    EXPECT_THROW(userConfigFolder(), FileError);
    if (home) ::setenv("HOME", savedHome.c_str(), 1);
    if (xdg) ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
}

TEST(JoinPath, OneSeparatorBetweenFolderAndName) {
    const struct {
        const char *folder, *name, *joined;
    } cases[] = {
        {"/home/a/.config", "Brennholt/Tagweiser.conf", "/home/a/.config/Brennholt/Tagweiser.conf"},
        {"/home/a/.config/", "autostart/tagweiser.desktop",
         "/home/a/.config/autostart/tagweiser.desktop"},
        {"/", "x", "/x"},
        {"", "x", "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.joined, joinPath(c.folder, c.name)) << c.folder;
}

}  // namespace
}  // namespace tagweiser::platform
