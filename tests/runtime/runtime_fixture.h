#pragma once
// A fresh world for runtime tests: an empty registry file of its own, no message boxes
// recorded, reports enabled, no handler component registered.

#include "automation/class_factory.h"
#include "framework/msg_box.h"
#include "runtime/basError.h"
#include "win32/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrin::test {

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tavrin-runtime-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        setenv("TAVRIN_REGISTRY", (dir_ / "registry.txt").c_str(), 1);
        plat::ClearMsgBoxRecords();
        SilentError = 0;
        plat::UnregisterClass("TavrinErrorHandler.ErrorHandler");
    }
    void TearDown() override {
        SilentError = 0;
        plat::UnregisterClass("TavrinErrorHandler.ErrorHandler");
        std::filesystem::remove_all(dir_);
    }

    // Sets HKEY_CURRENT_USER\Software\Tavrin\<name> to a text.
    static void SetTavrinValue(const std::string& name, const std::string& text) {
        plat::HKEY key = 0;
        ASSERT_EQ(plat::RegCreateKeyExA(plat::HKEY_CURRENT_USER, "Software\\Tavrin", 0, nullptr, 0,
                                        plat::KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  plat::ERROR_SUCCESS);
        ASSERT_EQ(plat::RegSetValueExA(key, name.c_str(), 0, plat::REG_SZ,
                                       reinterpret_cast<const uint8_t*>(text.c_str()),
                                       plat::DWORD(text.size() + 1)),
                  plat::ERROR_SUCCESS);
        plat::RegCloseKey(key);
    }

    // The texts of the message boxes shown since SetUp, with their titles.
    static std::vector<plat::MsgBoxRecord> Boxes() {
        const auto& records = plat::MsgBoxRecords();
        return {records.begin(), records.end()};
    }

    std::filesystem::path dir_;
};

} // namespace tavrin::test
