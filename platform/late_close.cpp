// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/late_close.hpp"

namespace tagweiser::platform {
namespace {

std::vector<int>& descriptors() {
    static std::vector<int> fds;
    return fds;
}

}  // namespace

void closeLate(int fd) {
    if (fd >= 0) descriptors().push_back(fd);
}

const std::vector<int>& lateDescriptors() {
    return descriptors();
}

}  // namespace tagweiser::platform
