// Windows has no single instance yet: every start runs a window of its own.
#include "platform/single_instance.hpp"

namespace tagweiser::platform {

std::string instanceSocketPath() {
    return {};
}
InstanceStart joinOrStartInstance(InstanceRequest) {
    return {};
}
InstanceServer::~InstanceServer() = default;
std::pair<int, int> InstanceServer::release() {
    return {-1, -1};
}
std::optional<InstanceServer> InstanceServer::adopt(int, int) {
    return std::nullopt;
}
int InstanceServer::accept() {
    return -1;
}
InstanceServer::Read InstanceServer::readRequest(int) {
    return {true, std::nullopt};
}
void InstanceServer::drop(int) {}

}  // namespace tagweiser::platform
