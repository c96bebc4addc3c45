// SPDX-License-Identifier: GPL-3.0-or-later
// The kept plan of leave in the user's data folder: marks from two processes at once
// leave a whole file of days and nothing beside it, a folder that cannot be written
// refuses the mark and changes nothing, a broken line is never written over.
#include "platform/leave_data.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/user_file.hpp"

namespace tagweiser::platform {
namespace {

class DataFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/tagweiser-leave-XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(name));
        root_ = name;
        ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
        folder_ = root_ + "/Brennholt/Tagweiser";
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        ::chmod(folder_.c_str(), 0700);
        std::filesystem::remove_all(root_);
    }
    std::string file() const { return folder_ + "/urlaub-2027.txt"; }
    std::string read() const {
        std::ifstream in(file());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string root_, folder_;
};

TEST_F(DataFolder, TwoProcessesMarkingAtOnceLeaveAWholeFile) {
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Each its own days: Mondays, or Tuesdays.
            for (int week = 0; week < 40; ++week)
                keepLeaveDay(2027, {encodeDate(2027, 1, 4) + 7 * week + child, false});
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Every line a day of the two; a mark may be lost to the other's write, never a file.
    const KeptLeave kept = loadKeptLeave(2027);
    EXPECT_FALSE(kept.days.empty());
    for (const LeaveDay& d : kept.days) EXPECT_LE(dayOfWeek(d.day), 3);  // Monday or Tuesday
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(folder_),
                               std::filesystem::directory_iterator()));
}

TEST_F(DataFolder, AFolderThatCannotBeWrittenChangesNothing) {
    keepLeaveDay(2027, {encodeDate(2027, 5, 7), false});
    ::chmod(folder_.c_str(), 0500);
    // Permissions do not bind root: as root the mark is tried as «nobody», who owns it all.
    const bool root = ::geteuid() == 0;
    if (root) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(root_)) {
            ASSERT_EQ(0, ::chown(e.path().c_str(), 65534, 65534));
        }
        ASSERT_EQ(0, ::chown(root_.c_str(), 65534, 65534));
    }
    const pid_t pid = root ? ::fork() : 0;
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        bool refused = false;
        try {
            keepLeaveDay(2027, {encodeDate(2027, 5, 10), false});
        } catch (const FileError&) {
            refused = true;
        }
        if (root) ::_exit(refused ? 0 : 1);
        EXPECT_TRUE(refused);
    } else {
        int status = 0;
        ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ("2027-05-07\n", read());
}

TEST_F(DataFolder, ABrokenLineIsNeverWrittenOver) {
    {
        std::ofstream out(file());
        out << "2027-05-07\nMontag\n";
    }
    try {
        keepLeaveDay(2027, {encodeDate(2027, 5, 10), false});
        FAIL() << "written";
    } catch (const FileError& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("urlaub-2027.txt“, Zeile 2:"))
            << e.what();
    }
    EXPECT_EQ("2027-05-07\nMontag\n", read());
}

}  // namespace
}  // namespace tagweiser::platform
