#include "platform/console.hpp"

namespace tagweiser::platform {

void prepareStandardStreams() {}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

}  // namespace tagweiser::platform
