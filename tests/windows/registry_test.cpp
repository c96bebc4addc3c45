// SPDX-License-Identifier: GPL-3.0-or-later
// The registry under HKEY_CURRENT_USER as the setting and the autostart use it: string
// values with their terminating zero, other types told apart, the Run key.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/autostart.hpp"
#include "platform/programs.hpp"
#include "platform/registry.hpp"
#include "platform/wide_text.hpp"
#include "tests/support/raw_registry.hpp"

namespace tagweiser::platform {
namespace {

constexpr const char* kKey = "Software\\Brennholt\\TagweiserTest";
constexpr const wchar_t* kWideKey = L"Software\\Brennholt\\TagweiserTest";

class Registry : public ::testing::Test {
  protected:
    void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kWideKey); }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kWideKey); }

    static void setRaw(const wchar_t* name, DWORD type, const void* data, DWORD size) {
        ASSERT_TRUE(testing::writeRawValue(kWideKey, name, type, data, size));
    }
    static testing::RawValue raw(const wchar_t* name) {
        return testing::readRawValue(kWideKey, name);
    }
};

TEST_F(Registry, TextIsAStringValueWithItsTerminatingZero) {
    for (const std::string text :
         {"dddd, dd.mm.yyyy", "d. mmmm yyyy «März» ✓", "@Variant(x)", "x"}) {
        ASSERT_TRUE(writeUserText(kKey, "DateFormat", text));
        const auto [type, bytes] = raw(L"DateFormat");
        EXPECT_EQ(DWORD{REG_SZ}, type);
        const std::wstring wide = wideFromUtf8(text);
        ASSERT_EQ((wide.size() + 1) * sizeof(wchar_t), bytes.size()) << text;
        EXPECT_EQ(0, bytes[bytes.size() - 1]);
        EXPECT_EQ(0, bytes[bytes.size() - 2]);
        const RegistryText back = readUserText(kKey, "DateFormat");
        EXPECT_EQ(RegistryText::State::Text, back.state);
        EXPECT_EQ(text, back.text);
    }
}

TEST_F(Registry, MissingKeyAndValueAreMissing) {
    EXPECT_EQ(RegistryText::State::Missing, readUserText(kKey, "DateFormat").state);
    ASSERT_TRUE(writeUserText(kKey, "Other", "1"));
    EXPECT_EQ(RegistryText::State::Missing, readUserText(kKey, "DateFormat").state);
    EXPECT_TRUE(removeUserValue(kKey, "DateFormat"));
    EXPECT_TRUE(removeUserValue("Software\\Brennholt\\NoSuchKey", "DateFormat"));
    EXPECT_TRUE(removeUserValue(kKey, "Other"));
    EXPECT_EQ(RegistryText::State::Missing, readUserText(kKey, "Other").state);
}

TEST_F(Registry, ValuesOfOtherTypesAreNotText) {
    const DWORD number = 5;
    setRaw(L"Dword", REG_DWORD, &number, sizeof number);
    const BYTE binary[] = {'d', 0, 'd', 0, 0, 0};
    setRaw(L"Binary", REG_BINARY, binary, sizeof binary);
    const wchar_t multi[] = L"dd\0mm\0";
    setRaw(L"Multi", REG_MULTI_SZ, multi, sizeof multi);
    const unsigned long long quad = 7;
    setRaw(L"Qword", REG_QWORD, &quad, sizeof quad);
    for (const char* name : {"Dword", "Binary", "Multi", "Qword"})
        EXPECT_EQ(RegistryText::State::NotText, readUserText(kKey, name).state) << name;
}

TEST_F(Registry, StringValuesAsOtherProgramsWriteThem) {
    // Without the terminating zero, an expandable string, and a lone surrogate.
    const wchar_t plain[] = L"yyyy";
    setRaw(L"NoZero", REG_SZ, plain, 4 * sizeof(wchar_t));
    const wchar_t expand[] = L"%d.mm";
    setRaw(L"Expand", REG_EXPAND_SZ, expand, sizeof expand);
    const wchar_t broken[] = {L'd', 0xD800, L'm', 0};
    setRaw(L"Broken", REG_SZ, broken, sizeof broken);
    EXPECT_EQ("yyyy", readUserText(kKey, "NoZero").text);
    EXPECT_EQ("%d.mm", readUserText(kKey, "Expand").text);  // not expanded
    EXPECT_EQ(RegistryText::State::Unreadable, readUserText(kKey, "Broken").state);
}

TEST(RunKey, AutostartIsTheQuotedProgramInTheRunKey) {
    const wchar_t* run = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    const std::string program = programPath();
    ASSERT_NE(std::string::npos, program.find("core_tests.exe")) << program;
    EXPECT_EQ(
        "Autostart an: HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"
        "\\Tagweiser",
        platform::setAutostart(true, true));
    wchar_t value[1024] = {};
    DWORD size = sizeof value;
    ASSERT_EQ(ERROR_SUCCESS, ::RegGetValueW(HKEY_CURRENT_USER, run, L"Tagweiser", RRF_RT_REG_SZ,
                                            nullptr, value, &size));
    EXPECT_EQ("\"" + program + "\" --tray", utf8FromWide(value));
    EXPECT_EQ(std::optional<bool>(true), platform::autostartInTray());
    platform::setAutostart(true, false);
    EXPECT_EQ(std::optional<bool>(false), platform::autostartInTray());
    EXPECT_NE(std::string::npos, platform::setAutostart(false, false).find("Autostart aus: "));
    EXPECT_EQ(std::nullopt, platform::autostartInTray());
    EXPECT_NE(std::string::npos, platform::setAutostart(false, false).find("Autostart aus: "));
}

}  // namespace
}  // namespace tagweiser::platform
