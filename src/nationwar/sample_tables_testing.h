#pragma once

// Test-only (the nation war's tests): the shipped sample tables, loaded through the table container.

#include "engine/platform/fs.h"
#include "gamedata/tables/res_table_container.h"

#include <string_view>
#include <utility>

namespace zev::testing
{
/// The container reads the sample table root from now on, and every table loads from it at once.
inline void UseSampleTables()
{
    ResTableContainer::SetRootLoader(
        [](std::string_view, bool decode) -> Ref<ResTableContainer::ResRoot>
        {
            const auto bytes = Fs::ReadAllBytes(ZEV_SAMPLE_TABLE_ROOT);
            auto root = bytes ? ResTableContainer::ReadRoot(*bytes, decode)
                              : Result<Ref<ResTableContainer::ResRoot>>(MakeError("no table root"));
            return root ? std::move(root.value()) : nullptr;
        });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
}
} // namespace zev::testing
