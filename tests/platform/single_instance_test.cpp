// What crosses the instance socket: the request byte, and with Show the second start's
// activation token, taken only when it looks like one.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/single_instance.hpp"

using tagweiser::platform::InstanceRequest;
using tagweiser::platform::InstanceServer;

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
    const InstanceServer::Read read = InstanceServer::readRequest(pair[1]);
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
