#include "platform/single_instance.hpp"

#include <utility>

namespace tagweiser::platform {

InstanceServer::InstanceServer(InstanceServer&& other) noexcept
    : listening_(other.listening_), runLock_(other.runLock_) {
    other.listening_ = other.runLock_ = -1;
}

InstanceServer& InstanceServer::operator=(InstanceServer&& other) noexcept {
    std::swap(listening_, other.listening_);
    std::swap(runLock_, other.runLock_);
    return *this;
}

}  // namespace tagweiser::platform
