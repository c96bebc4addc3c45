// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/autostart.hpp"

#include <gtest/gtest.h>

namespace tagweiser::platform {
namespace {

struct QuoteCase {
    std::string_view in;
    std::optional<std::string> out;
};
void PrintTo(const QuoteCase& c, std::ostream* os) {
    *os << c.in;
}
class ExecQuoting : public ::testing::TestWithParam<QuoteCase> {};
TEST_P(ExecQuoting, FollowsTheDesktopEntryRules) {
    EXPECT_EQ(GetParam().out, execArgument(GetParam().in));
}
INSTANTIATE_TEST_SUITE_P(
    Paths, ExecQuoting,
    ::testing::Values(QuoteCase{"/usr/bin/tagweiser", "/usr/bin/tagweiser"},
                      QuoteCase{"/opt/my apps/tagweiser", "\"/opt/my apps/tagweiser\""},
                      QuoteCase{"/opt/100%/tagweiser", "/opt/100%%/tagweiser"},
                      QuoteCase{"/opt/a b%c", "\"/opt/a b%%c\""},
                      QuoteCase{"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\""},
                      QuoteCase{"/opt/\"q\"", "\"/opt/\\\\\"q\\\\\"\""},
                      QuoteCase{"/opt/$HOME", "\"/opt/\\\\$HOME\""},
                      QuoteCase{"/opt/`x`", "\"/opt/\\\\`x\\\\`\""},
                      QuoteCase{"/opt/it's", "\"/opt/it's\""},
                      QuoteCase{"/opt/Grüße/tagweiser", "/opt/Grüße/tagweiser"},
                      QuoteCase{"/opt/line\nbreak", std::nullopt},
                      QuoteCase{"/opt/tab\there", std::nullopt}));

TEST(AutostartEntry, StartsTheProgramInTheTray) {
    const std::string entry = autostartEntry("/usr/bin/tagweiser");
    EXPECT_NE(std::string::npos, entry.find("\nExec=/usr/bin/tagweiser --tray\n"));
    EXPECT_EQ(0u, entry.find("[Desktop Entry]\nType=Application\n"));
    EXPECT_THROW(autostartEntry("/a\nb"), std::runtime_error);
}

}  // namespace
}  // namespace tagweiser::platform
