// The user's files on Windows, through the C++ library with UTF-16 paths.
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

void writeUserFile(const std::string& file, std::string_view bytes) {
    const std::filesystem::path path = native(file), folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) failOnFile("anlegen", utf8FromWide(folder.wstring()), ec.value());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) failOnFile("schreiben", file, EIO);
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
