// SPDX-License-Identifier: GPL-3.0-or-later
// The user's files on Windows, through the C++ library with UTF-16 paths.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/user_file.hpp"
#include "platform/user_file_failure.hpp"
#include "platform/wide_text.hpp"

namespace tagweiser::platform {
namespace {

std::filesystem::path native(const std::string& file) {
    return {wideFromUtf8(file)};
}

}  // namespace

FileContents readUserFile(const std::string& file, std::size_t maxSize) {
    const std::filesystem::path path = native(file);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    if (!std::filesystem::is_regular_file(path, ec))
        refuseFile(file, "ist keine gewöhnliche Datei");
    if (std::filesystem::file_size(path, ec) > maxSize) refuseFile(file, "ist zu groß");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (!in) failOnFile("lesen", file, EIO);
    return {true, s.str()};
}

// The errno value that words a Windows error the same as on Linux.
int errnoOf(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILE_NOT_FOUND:
            return ENOENT;
        default:
            return EIO;
    }
}

// As on Linux: replaced through a new file beside it, which takes the old one's place
// with its attributes and security (ReplaceFileW), so a save is either done or not.
void writeUserFile(const std::string& file, std::string_view bytes) {
    const std::filesystem::path path = native(file), folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) failOnFile("anlegen", utf8FromWide(folder.wstring()), ec.value());
    if (const std::string reason = replaceFile(file, bytes); !reason.empty())
        throw FileError("konnte " + quotedFileName(file) + " nicht schreiben: " + reason);
}

std::string replaceFile(const std::string& file, std::string_view bytes) {
    const std::filesystem::path path = native(file);
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    const bool replacing = std::filesystem::exists(status);
    if (replacing && std::filesystem::is_directory(status)) return "ist ein Ordner";
    if (replacing && !std::filesystem::is_regular_file(status))
        return "ist keine gewöhnliche Datei";
    if (replacing && (::GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY) != 0)
        return "ist schreibgeschützt";
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = L".";
    if (!std::filesystem::is_directory(folder, ec))
        return "der Ordner " + quotedFileName(utf8FromWide(folder.wstring())) +
               " ist nicht vorhanden";
    std::filesystem::path temporary;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; h == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temporary =
            folder / (L"." + path.filename().wstring() + L".tmp-" +
                      std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(attempt));
        h = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
            const int error = errnoOf(::GetLastError());
            if (error == EACCES)
                return "der Ordner " + quotedFileName(utf8FromWide(folder.wstring())) +
                       " ist nicht beschreibbar";
            return errorText(error);
        }
    }
    if (h == INVALID_HANDLE_VALUE) return errorText(EEXIST);
    bool done = true;
    for (std::size_t at = 0; done && at < bytes.size();) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - at, 1 << 20));
        done = ::WriteFile(h, bytes.data() + at, chunk, &written, nullptr) && written > 0;
        at += written;
    }
    done = done && ::FlushFileBuffers(h);
    DWORD error = ::GetLastError();
    ::CloseHandle(h);
    if (done) {
        // An existing file keeps its attributes and security; a new one is moved in.
        done = replacing
                   ? ::ReplaceFileW(path.c_str(), temporary.c_str(), nullptr,
                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                   : ::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
        error = ::GetLastError();
    }
    if (!done) {
        ::DeleteFileW(temporary.c_str());
        return errorText(errnoOf(error));
    }
    return {};
}

void removeUserFile(const std::string& file) {
    std::error_code ec;
    std::filesystem::remove(native(file), ec);
    if (ec) failOnFile("löschen", file, ec.value());
}

bool cannotHoldFile(const std::string& file) {
    std::error_code ec;
    return std::filesystem::is_directory(native(file), ec);
}

}  // namespace tagweiser::platform
