#include "platform/user_file.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace tagweiser::platform {
namespace {

TEST(UserFile, PlaceholderUntilTheCasesAreWritten) {
    SUCCEED();
}

}  // namespace
}  // namespace tagweiser::platform
