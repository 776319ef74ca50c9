#pragma once

// The program tests' installed program: the packs zev ships in the streaming folder (app, session, simulate,
// table boot).

#include "core/settings.h"
#include "engine/platform/paths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zev::testing
{
/// The packs zev ships, where an install keeps them: the boot unpacks them on its first run.
inline void PlaceShippedPacks()
{
    std::filesystem::copy(ZEV_APP_SHIPPED_PACKS, Paths::Streaming(), std::filesystem::copy_options::recursive);
}

/// A run of the whole program: the shipped packs placed before each test, the roots and settings reset after.
class ShippedPacksTest : public ::testing::Test
{
protected:
    void SetUp() override { PlaceShippedPacks(); }
    void TearDown() override
    {
        Paths::ResetRoots();
        Settings::Reload();
    }

    /// The settings of the source tree's res/ (its local configuration), which a development server of the test's
    /// own reads as zev does.
    static void UseSourceSettings()
    {
        auto roots = Paths::Roots();
        roots.packaged = "res";
        Paths::SetRoots(roots);
        Settings::Reload();
    }
};
} // namespace zev::testing
