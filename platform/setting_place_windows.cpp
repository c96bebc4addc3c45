#include "platform/setting_place.hpp"

namespace tagweiser::platform {

SettingPlace userSettingPlace() {
    return {SettingPlace::Kind::Registry, "Software\\Brennholt\\Tagweiser"};
}

}  // namespace tagweiser::platform
