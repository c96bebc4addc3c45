// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <vector>

#include "platform/registry.hpp"
#include "platform/wide_text.hpp"

namespace tagweiser::platform {
namespace {

class Key {
  public:
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() {
        if (key_ != nullptr) ::RegCloseKey(key_);
    }
    HKEY* out() { return &key_; }
    HKEY get() const { return key_; }

  private:
    HKEY key_ = nullptr;
};

}  // namespace

std::string userKeyName(std::string_view key) {
    return "HKEY_CURRENT_USER\\" + std::string(key);
}

RegistryText readUserText(std::string_view key, std::string_view name) {
    Key k;
    const LONG opened =
        ::RegOpenKeyExW(HKEY_CURRENT_USER, wideFromUtf8(key).c_str(), 0, KEY_QUERY_VALUE, k.out());
    if (opened == ERROR_FILE_NOT_FOUND) return {};
    if (opened != ERROR_SUCCESS) return {RegistryText::State::KeyUnreadable, {}};
    const std::wstring valueName = wideFromUtf8(name);
    DWORD type = 0;
    DWORD size = 0;
    LONG queried = ::RegQueryValueExW(k.get(), valueName.c_str(), nullptr, &type, nullptr, &size);
    if (queried == ERROR_FILE_NOT_FOUND) return {};
    if (queried != ERROR_SUCCESS) return {RegistryText::State::KeyUnreadable, {}};
    if (type != REG_SZ && type != REG_EXPAND_SZ) return {RegistryText::State::NotText, {}};
    // The value may change between the two calls: ask again while it grows.
    std::vector<wchar_t> buffer;
    do {
        buffer.assign(size / sizeof(wchar_t) + 1, L'\0');
        size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        queried = ::RegQueryValueExW(k.get(), valueName.c_str(), nullptr, &type,
                                     reinterpret_cast<BYTE*>(buffer.data()), &size);
    } while (queried == ERROR_MORE_DATA);
    if (queried != ERROR_SUCCESS) return {RegistryText::State::KeyUnreadable, {}};
    if (type != REG_SZ && type != REG_EXPAND_SZ) return {RegistryText::State::NotText, {}};
    // A string value need not end with its zero (nor have an even size).
    std::wstring_view text(buffer.data(), size / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.remove_suffix(1);
    const std::optional<std::string> utf8 = utf8FromWideChecked(text);
    if (!utf8) return {RegistryText::State::Unreadable, {}};
    return {RegistryText::State::Text, *utf8};
}

bool writeUserText(std::string_view key, std::string_view name, std::string_view text) {
    Key k;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, wideFromUtf8(key).c_str(), 0, nullptr, 0,
                          KEY_SET_VALUE, nullptr, k.out(), nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring value = wideFromUtf8(text);
    // With the terminating zero, as string values are stored.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return ::RegSetValueExW(k.get(), wideFromUtf8(name).c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(value.c_str()), bytes) == ERROR_SUCCESS;
}

bool removeUserValue(std::string_view key, std::string_view name) {
    Key k;
    const LONG opened =
        ::RegOpenKeyExW(HKEY_CURRENT_USER, wideFromUtf8(key).c_str(), 0, KEY_SET_VALUE, k.out());
    if (opened == ERROR_FILE_NOT_FOUND) return true;
    if (opened != ERROR_SUCCESS) return false;
    const LONG removed = ::RegDeleteValueW(k.get(), wideFromUtf8(name).c_str());
    return removed == ERROR_SUCCESS || removed == ERROR_FILE_NOT_FOUND;
}

}  // namespace tagweiser::platform
