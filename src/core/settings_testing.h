#pragma once

// For the tests of the core library that read settings: a fixture that writes the packaged configuration file.

#include "core/settings.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <string_view>

namespace zev
{
/// A data root of its own, with the packaged configuration written by Write; the settings are read again after
/// each write and after the test.
class SettingsFileTest : public ::testing::Test
{
protected:
    explicit SettingsFileTest(const char* rootName) : root{rootName} {}
    void SetUp() override { ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config")); }
    void TearDown() override { Settings::Reload(); }
    void Write(std::string_view json)
    {
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName, json));
        Settings::Reload();
    }

    ScopedDataRoot root;
};
} // namespace zev
