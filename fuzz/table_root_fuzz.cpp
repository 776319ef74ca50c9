// Feeds bytes to the table root reader. The first byte chooses the form: a file as stored (length
// word and XXTEA, deciphered first), a record enciphered here first (so that the fuzzer reaches the
// records through a valid cipher text) or a bare record. Whatever parses is then loaded as the
// table root and every table is queried, column by column and row by row.
#include "fuzz_support.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace
{
using namespace zev;

void QueryEveryTable(const Ref<ResTableContainer::ResRoot>& root)
{
    ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    for (const Text& name : *root->fileNames)
    {
        const Ref<IResTable> table = ResTableContainer::GetTable(name);
        if (!table)
            continue;
        for (const auto& file : *root->files)
            for (const auto& item : *file->items)
            {
                (void)table->GetCol(item->key);
                for (const Text& cell : *item->value)
                {
                    (void)table->Get(cell, item->key);
                    (void)table->GetRowAll(cell);
                    (void)table->HasKey(cell);
                }
            }
    }
    ResTableContainer::SetRootLoader({});
    ResTableContainer::UnloadAll();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    zev::fuzz::SilenceLog();
    if (size == 0)
        return 0;
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    Result<Ref<ResTableContainer::ResRoot>> root = MakeError("unread");
    switch (data[0] % 3)
    {
    case 0:
        root = ResTableContainer::ReadRoot(bytes, true);
        break;
    case 1:
        root = ResTableContainer::ReadRoot(MyPBFileHelper::Encipher(bytes), true);
        break;
    default:
        root = ResTableContainer::ReadRoot(bytes, false);
        break;
    }
    if (root && root.value())
        QueryEveryTable(root.value());
    return 0;
}
