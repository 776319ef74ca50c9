// Feeds bytes to the table root reader. The first byte chooses the form: a file as stored (length
// word and XXTEA, deciphered first), a record enciphered here first (so that the fuzzer reaches the
// records through a valid cipher text) or a bare record. Whatever parses is then loaded as the
// table root and every table is queried, column by column and row by row; the reader for a load must refuse what
// the parse refuses, with the same words, and its tables must answer as the parsed root's.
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

// Loads `loaded` and asks its tables about every column and cell that the parsed root names; what they answer.
std::string QueryEveryTable(const Ref<ResTableContainer::ResRoot>& loaded, const Ref<ResTableContainer::ResRoot>& root)
{
    ResTableContainer::SetRootLoader([loaded](std::string_view, bool) { return loaded; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    std::string answers;
    const auto add = [&answers](const List<Text>& texts)
    {
        answers += texts.IsNull() ? "null" : std::to_string(texts.Count());
        for (const Text& text : texts)
            answers += "," + text.str();
        answers += ";";
    };
    for (const Text& name : *root->fileNames)
    {
        const Ref<IResTable> table = ResTableContainer::GetTable(name);
        if (!table)
            continue;
        for (const auto& file : *root->files)
            for (const auto& item : *file->items)
            {
                add(table->GetCol(item->key));
                for (const Text& cell : *item->value)
                {
                    answers += table->Get(cell, item->key).str() + (table->HasKey(cell) ? "+" : "-");
                    add(table->GetRowAll(cell));
                }
            }
    }
    ResTableContainer::SetRootLoader({});
    ResTableContainer::UnloadAll();
    return answers;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    zev::fuzz::SilenceLog();
    if (size == 0)
        return 0;
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    Result<Ref<ResTableContainer::ResRoot>> root = MakeError("unread");
    Result<Ref<ResTableContainer::ResRoot>> toLoad = MakeError("unread");
    switch (data[0] % 3)
    {
    case 0:
        root = ResTableContainer::ReadRoot(bytes, true);
        toLoad = ResTableContainer::ReadRootToLoad({bytes.begin(), bytes.end()}, true);
        break;
    case 1:
    {
        const auto enciphered = MyPBFileHelper::Encipher(bytes);
        root = ResTableContainer::ReadRoot(enciphered, true);
        toLoad = ResTableContainer::ReadRootToLoad(enciphered, true);
        break;
    }
    default:
        root = ResTableContainer::ReadRoot(bytes, false);
        toLoad = ResTableContainer::ReadRootToLoad({bytes.begin(), bytes.end()}, false);
        break;
    }
    if (bool(root) != bool(toLoad) || (!root && root.error().message != toLoad.error().message))
        __builtin_trap();
    if (root && root.value() &&
        QueryEveryTable(root.value(), root.value()) != QueryEveryTable(toLoad.value(), root.value()))
        __builtin_trap();
    return 0;
}
