// SPDX-License-Identifier: GPL-3.0-or-later
// What crosses the instance socket: the request byte, and with Show the second start's
// activation token, taken only when it looks like one.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "platform/single_instance_linux.hpp"

using tagweiser::platform::InstanceRead;
using tagweiser::platform::InstanceRequest;
using tagweiser::platform::InstanceServer;
using tagweiser::platform::readInstanceRequest;

namespace {

struct Sent {
    std::string message;
    bool done;
    std::optional<InstanceRequest> request;
    std::string token;
};

class InstanceMessages : public ::testing::TestWithParam<Sent> {};

TEST_P(InstanceMessages, AreRead) {
    const Sent& c = GetParam();
    int pair[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM, 0, pair));
    if (!c.message.empty()) {
        ASSERT_EQ(static_cast<ssize_t>(c.message.size()),
                  ::send(pair[0], c.message.data(), c.message.size(), 0));
    }
    // readRequest closes its end.
    const InstanceRead read = readInstanceRequest(pair[1]);
    EXPECT_EQ(c.done, read.done);
    EXPECT_EQ(c.request, read.request);
    EXPECT_EQ(c.token, read.activationToken);
    if (read.done) {
        char answer = 0;
        EXPECT_EQ(1, ::recv(pair[0], &answer, 1, 0));  // every byte is answered
    } else {
        ::close(pair[1]);
    }
    ::close(pair[0]);
}

const std::string kLong(256, 'a');

INSTANTIATE_TEST_SUITE_P(
    Sent, InstanceMessages,
    ::testing::Values(
        Sent{"s", true, InstanceRequest::Show, ""}, Sent{"t", true, InstanceRequest::Tray, ""},
        Sent{"q", true, InstanceRequest::Quit, ""}, Sent{"x", true, std::nullopt, ""},
        Sent{"", false, std::nullopt, ""},  // nothing yet: the connection waits
        Sent{"skwin-7b1f_3E.x", true, InstanceRequest::Show, "kwin-7b1f_3E.x"},
        Sent{"tabc", true, InstanceRequest::Tray, ""},   // only Show activates
        Sent{"sa b", true, InstanceRequest::Show, ""},   // not a token
        Sent{"sa\nb", true, InstanceRequest::Show, ""},  // not a token
        Sent{"s" + kLong.substr(0, 255), true, InstanceRequest::Show, kLong.substr(0, 255)},
        Sent{"s" + kLong, true, InstanceRequest::Show, ""}));  // too long: not cut short

}  // namespace

namespace {

using tagweiser::platform::instanceSocketPath;
using tagweiser::platform::joinOrStartInstance;

// A display of the test's own, so its sockets meet no real instance; its runtime folders
// and the sockets and links it leaves in /tmp/tagweiser-UID are removed after it.
class InstancePlaces : public ::testing::Test {
  protected:
    void SetUp() override {
        display_ = ":" + std::to_string(70000 + ::getpid() % 20000);
        ::setenv("DISPLAY", display_.c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        char folder[] = "/tmp/tagweiser-place-test.XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(folder));
        private_ = folder;
        ::unsetenv("XDG_RUNTIME_DIR");
        fallback_ = instanceSocketPath();
    }
    void TearDown() override {
        for (const std::string& base :
             {fallback_, private_ + "/" + fallback_.substr(fallback_.rfind('/') + 1)})
            for (const char* suffix : {"", ".start", ".run"}) ::unlink((base + suffix).c_str());
        ::rmdir(private_.c_str());
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    // Answers one request on the server, as the running window's event loop would.
    static std::thread serveOne(InstanceServer& server, std::optional<InstanceRequest>& got) {
        return std::thread([&server, &got] {
            pollfd p{server.channel().listening, POLLIN, 0};
            ASSERT_EQ(1, ::poll(&p, 1, 5000));
            const int connection = server.channel().accept();
            for (int i = 0; i < 500; ++i) {
                const InstanceRead read = readInstanceRequest(connection);
                if (read.done) {
                    got = read.request;
                    return;
                }
                ::poll(nullptr, 0, 10);
            }
        });
    }

    std::string display_, private_, fallback_;
};

// A start from a terminal with a broken environment and one from the desktop find the
// same instance, whichever came first.
TEST_F(InstancePlaces, EveryStartOfTheUserOnTheDisplayFindsTheOne) {
    for (const bool desktopFirst : {true, false}) {
        const auto desktop = [this] { ::setenv("XDG_RUNTIME_DIR", private_.c_str(), 1); };
        const auto broken = [] { ::setenv("XDG_RUNTIME_DIR", "/no/such/folder", 1); };
        desktopFirst ? desktop() : broken();
        auto first = joinOrStartInstance(InstanceRequest::Show);
        ASSERT_TRUE(first.server) << first.problem;
        std::optional<InstanceRequest> got;
        std::thread serving = serveOne(*first.server, got);
        desktopFirst ? broken() : desktop();
        const auto second = joinOrStartInstance(InstanceRequest::Show);
        serving.join();
        EXPECT_TRUE(second.passed) << "desktop first: " << desktopFirst;
        EXPECT_FALSE(second.server);
        EXPECT_EQ(got, InstanceRequest::Show);
    }
}

// The program's end takes its socket and the link to it away; a link that leads to
// another program's socket stays.
TEST_F(InstancePlaces, TheEndLeavesNoSocketOrLink) {
    ::setenv("XDG_RUNTIME_DIR", private_.c_str(), 1);
    const std::string home = instanceSocketPath();
    {
        auto first = joinOrStartInstance(InstanceRequest::Show);
        ASSERT_TRUE(first.server) << first.problem;
        struct stat info {};
        ASSERT_EQ(0, ::lstat(fallback_.c_str(), &info));
        EXPECT_TRUE(S_ISLNK(info.st_mode));
        EXPECT_EQ(0, ::access(home.c_str(), F_OK));
    }
    struct stat info {};
    EXPECT_NE(0, ::lstat(fallback_.c_str(), &info)) << fallback_ << " is left";
    EXPECT_NE(0, ::lstat(home.c_str(), &info)) << home << " is left";

    ASSERT_EQ(0, ::symlink("/elsewhere/tagweiser.sock", fallback_.c_str()));
    {
        auto again = joinOrStartInstance(InstanceRequest::Show);
        ASSERT_TRUE(again.server) << again.problem;
        // The start replaced the dead link with its own; another program's link made
        // after it is not its to remove.
        ::unlink(fallback_.c_str());
        ASSERT_EQ(0, ::symlink("/elsewhere/tagweiser.sock", fallback_.c_str()));
    }
    EXPECT_EQ(0, ::lstat(fallback_.c_str(), &info));
}

// ":71", ":71.0", "unix:71" and "localhost:71.1" are one display.
TEST_F(InstancePlaces, OneDisplayHowEverItIsSpelled) {
    const std::string number = display_.substr(1);
    const std::string path = instanceSocketPath();
    for (const std::string& spelling : {display_ + ".0", "unix:" + number, "unix:" + number + ".0",
                                        "localhost:" + number + ".1"}) {
        ::setenv("DISPLAY", spelling.c_str(), 1);
        EXPECT_EQ(instanceSocketPath(), path) << spelling;
    }
    ::setenv("DISPLAY", "otherhost:1", 1);
    EXPECT_NE(instanceSocketPath(), path);
}

// A runtime folder the user cannot write to (mode 0500) is no place for the socket.
TEST_F(InstancePlaces, AFolderThatCannotBeWrittenIsPassedOver) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    ::chmod(private_.c_str(), 0500);
    ::setenv("XDG_RUNTIME_DIR", private_.c_str(), 1);
    EXPECT_EQ(instanceSocketPath(), fallback_);
    ::chmod(private_.c_str(), 0700);
}

// A request whose start gave up waiting (the instance was stopped) is not carried out
// later: the start reported a failure.
TEST(InstanceMessagesOfAStartThatGaveUp, AreDropped) {
    int pair[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM, 0, pair));
    ASSERT_EQ(1, ::send(pair[0], "q", 1, 0));
    ::close(pair[0]);
    const InstanceRead read = readInstanceRequest(pair[1]);
    EXPECT_TRUE(read.done);
    EXPECT_EQ(read.request, std::nullopt);
}

}  // namespace
