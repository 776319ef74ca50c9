/*
 * Installs a root loader that ignores its string argument and reads the file ZEV_SAMPLE_TABLE_ROOT
 * names.
 */
#include "sample_tables_testing.h"

#include "engine/platform/fs.h"
#include "gamedata/tables/res_table_container.h"

namespace zev::testing
{
void UseSampleTableRoot()
{
    ResTableContainer::SetRootLoader(
        [](std::string_view, bool decode) -> Ref<ResTableContainer::ResRoot>
        {
            const auto bytes = Fs::ReadAllBytes(ZEV_SAMPLE_TABLE_ROOT);
            // A failed read becomes an error Result, so it and a failed parse both end as null
            // below.
            auto root = bytes ? ResTableContainer::ReadRoot(*bytes, decode)
                              : Result<Ref<ResTableContainer::ResRoot>>(MakeError("no table root"));
            return root ? std::move(root.value()) : nullptr;
        });
}
} // namespace zev::testing
