// SPDX-License-Identifier: GPL-3.0-or-later
// Registry values under HKEY_CURRENT_USER as they are stored, and as other programs
// write them (any type, any bytes): for the tests of the Windows registry code.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace tagweiser::testing {

struct RawValue {
    DWORD type = REG_NONE;  // REG_NONE: no such value
    std::vector<BYTE> bytes;
};

inline RawValue readRawValue(const wchar_t* key, const wchar_t* name) {
    DWORD type = 0, size = 0;
    constexpr DWORD kAnyAsStored = RRF_RT_ANY | RRF_NOEXPAND;
    if (::RegGetValueW(HKEY_CURRENT_USER, key, name, kAnyAsStored, &type, nullptr, &size) !=
        ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(size);
    if (::RegGetValueW(HKEY_CURRENT_USER, key, name, kAnyAsStored, &type, bytes.data(), &size) !=
        ERROR_SUCCESS)
        return {};
    bytes.resize(size);
    return {type, bytes};
}

inline bool writeRawValue(const wchar_t* key, const wchar_t* name, DWORD type, const void* data,
                          std::size_t size) {
    HKEY k = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k,
                          nullptr) != ERROR_SUCCESS)
        return false;
    const bool written = ::RegSetValueExW(k, name, 0, type, static_cast<const BYTE*>(data),
                                          static_cast<DWORD>(size)) == ERROR_SUCCESS;
    ::RegCloseKey(k);
    return written;
}

}  // namespace tagweiser::testing
