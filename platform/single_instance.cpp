// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/single_instance.hpp"

namespace tagweiser::platform {

std::optional<InstanceRequest> requestOfByte(char byte) {
    for (const InstanceRequest r :
         {InstanceRequest::Show, InstanceRequest::Tray, InstanceRequest::Quit})
        if (byte == static_cast<char>(r)) return r;
    return std::nullopt;
}

}  // namespace tagweiser::platform
