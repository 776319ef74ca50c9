#include "gamedata/tables/res_table_container.h"

#include "core/debuger.h"
#include "engine/base/log.h"
#include "gamedata/tables/localization_helper.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "protocol/codec.h"
#include "protocol/message_info.h"

#include <algorithm>
#include <bit>

namespace zev
{
namespace
{
ResTableContainer::RootLoader& Loader()
{
    static ResTableContainer::RootLoader loader;
    return loader;
}

uint32_t HashKey(std::string_view key)
{
    // FNV-1a: row keys are short, and the hash must not depend on the library's std::hash.
    uint32_t h = 2166136261u;
    for (const char c : key)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

bool StartsWith(const Text& text, std::string_view prefix)
{
    return text.view().starts_with(prefix);
}
} // namespace

const MessageInfo& ResTableContainer::ResItem::Info()
{
    using M = ResItem;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(key)},
        {2, ZEV_MEMBER(value)},
    };
    static const MessageInfo info = Describe<M>("ResTableContainer.ResItem", fields);
    return info;
}

const MessageInfo& ResTableContainer::ResFile::Info()
{
    using M = ResFile;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(items)},
    };
    static const MessageInfo info = Describe<M>("ResTableContainer.ResFile", fields);
    return info;
}

const MessageInfo& ResTableContainer::ResRoot::Info()
{
    using M = ResRoot;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(fileNames)},
        {2, ZEV_MEMBER(files)},
    };
    static const MessageInfo info = Describe<M>("ResTableContainer.ResRoot", fields);
    return info;
}

bool ResTableContainer::isLoaded = false;
Ref<ResTableContainer::ResRoot> ResTableContainer::root;

std::unordered_map<std::string, Ref<ResTableContainer::TableRec>>& ResTableContainer::table()
{
    static std::unordered_map<std::string, Ref<TableRec>> tables;
    return tables;
}

void ResTableContainer::SetRootLoader(RootLoader loader)
{
    Loader() = std::move(loader);
}

Result<Ref<ResTableContainer::ResRoot>> ResTableContainer::ReadRoot(std::span<const uint8_t> file, bool decode)
{
    std::vector<uint8_t> plain;
    std::span<const uint8_t> record = file;
    if (decode)
    {
        auto deciphered = MyPBFileHelper::Decipher(file);
        if (!deciphered)
            return MakeError("table root: " + deciphered.error().message);
        plain = std::move(deciphered.value());
        record = plain;
    }
    auto parsed = Parse<ResRoot>(record);
    if (!parsed)
        return MakeError("table root: " + parsed.error().message);
    return std::move(parsed.value());
}

Ref<ResTableContainer::ResRoot> ResTableContainer::LoadRootAsset(std::string_view name, bool decode)
{
    auto bytes = MyPBFileHelper::ReadPb(name, false);
    if (bytes)
    {
        auto read = ReadRoot(*bytes, decode);
        if (read)
            return std::move(read.value());
        LogError(std::string(name) + ": " + read.error().message);
    }
    Debuger::LogFormat("从{0}读取Pb失败", {FormatArg(name), FormatArg(LogLevel::Error)});
    return nullptr;
}

void ResTableContainer::LoadTables()
{
    if (isLoaded)
        return;
    isLoaded = true;
    statics.Arm();
    table().clear();
    LoadRoot();

    // Binds once: a reload leaves the helper with the localization table of the first load.
    LocalizationHelper::instance()->init();
}

void ResTableContainer::LoadRoot()
{
    if (root)
        return;
    const auto& loader = Loader();
    root = loader ? loader(resRootName, true) : LoadRootAsset(resRootName, true);
    if (!root)
        return;

    const auto& names = *root->fileNames;
    const auto& files = *root->files;
    if (names.size() != files.size())
        LogError("table root: " + std::to_string(names.size()) + " table names but " + std::to_string(files.size()) +
                 " tables; the unmatched ones are left out");
    const std::size_t count = std::min(names.size(), files.size());
    auto& tables = table();
    tables.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const Text& name = names[i];
        auto rec = MakeRef<TableRec>(name);
        const Ref<ResFile>& file = files[i];
        if (!file || file->items.IsNullOrEmpty())
        {
            LogError("table " + name.str() + " has no column");
        }
        else
        {
            for (const Ref<ResItem>& item : file->items)
                if (item)
                    rec->AssignCol(item->key, item->value);
            const Ref<ResItem>& first = (*file->items)[0];
            rec->SetIndexCol(first ? first->key : Text());
        }
        if (!tables.emplace(name.str(), rec).second)
        {
            LogError("table root: a second table named " + name.str() + " replaces the first");
            tables[name.str()] = std::move(rec);
        }
    }
}

Ref<IResTable> ResTableContainer::GetTable(const Text& tableName)
{
    if (!isLoaded)
        LoadTables();
    auto& tables = table();
    const auto it = tables.find(tableName.str());
    if (it == tables.end() || tableName.IsNull())
    {
        LogError("no table named by " + tableName.str());
        return nullptr;
    }
    return it->second;
}

void ResTableContainer::Unload(const Text& tableName)
{
    table().erase(tableName.str());
}

void ResTableContainer::ResetStatics()
{
    isLoaded = false;
    root = nullptr;
    table().clear();
}

void ResTableContainer::UnloadAll()
{
    isLoaded = false;
    root = nullptr;
}



ResTableContainer::TableRec::TableRec(Text name) : tblName(std::move(name))
{
    isLocalizeTbl = LocalizationHelper::isLocalizationTbl(tblName);
}

void ResTableContainer::TableRec::AssignCol(const Text& colName, List<Text> items)
{
    if (items.IsNull())
        items = List<Text>::New();
    if (isLocalizeTbl && colName == LocalizationHelper::getLanguage())
        for (const Text& cell : items)
            isLocalMap.try_emplace(cell.str(), StartsWith(cell, localizeKeyPrefix));
    for (auto& [name, cells] : col)
        if (name == colName.view())
        {
            cells = std::move(items);
            return;
        }
    col.emplace_back(colName.str(), std::move(items));
}

void ResTableContainer::TableRec::SetIndexCol(const Text& colName)
{
    List<Text> keys = List<Text>::New();
    if (const List<Text>* found = FindCol(colName.view()))
        keys = *found;

    const std::size_t rows = keys.Count();
    fastRow.assign(std::bit_ceil(std::max<std::size_t>(rows * 2, 8)), 0);
    const std::size_t mask = fastRow.size() - 1;
    for (std::size_t r = 0; r < rows; ++r)
    {
        const std::string_view key = keys[r].view();
        std::size_t slot = HashKey(key) & mask;
        bool duplicate = false;
        while (fastRow[slot] != 0)
        {
            if (keys[fastRow[slot] - 1].view() == key)
            {
                duplicate = true;
                break;
            }
            slot = (slot + 1) & mask;
        }
        if (duplicate)
        {
            LogError("table " + tblName.str() + ": the row key \"" + std::string(key) +
                     "\" appears twice; the table has no row index");
            fastRow.clear();
            break;
        }
        fastRow[slot] = static_cast<uint32_t>(r + 1);
    }

    if (!indexName.IsNull())
        LogError("assert failed.");
    indexName = colName;
    indexCol = keys;
    const auto it = std::find_if(col.begin(), col.end(), [&](const auto& c) { return c.first == colName.view(); });
    if (it != col.end())
        col.erase(it);
}

void ResTableContainer::TableRec::Clear()
{
    col.clear();
    fastRow.clear();
    indexCol = List<Text>::New();
    isLocalMap.clear();
    indexName = Text();
    isLocalizeTbl = false;
}

int32_t ResTableContainer::TableRec::FindRow(std::string_view key) const
{
    if (fastRow.empty())
        return -1;
    const std::size_t mask = fastRow.size() - 1;
    const auto& keys = *indexCol;
    for (std::size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask)
    {
        const uint32_t entry = fastRow[slot];
        if (entry == 0)
            return -1;
        // The key list is the root's own and could have been shortened since it was indexed.
        if (entry <= keys.size() && keys[entry - 1].view() == key)
            return static_cast<int32_t>(entry - 1);
    }
}

const List<Text>* ResTableContainer::TableRec::FindCol(std::string_view name) const
{
    for (const auto& [colName, cells] : col)
        if (colName == name)
            return &cells;
    return nullptr;
}

Text ResTableContainer::TableRec::Localized(const Text& cell) const
{
    if (isLocalizeTbl || !StartsWith(cell, localizeKeyPrefix))
        return cell;
    return LocalizationHelper::instance()->getTblStr(cell);
}

Text ResTableContainer::TableRec::CellAt(const List<Text>& column, int32_t row)
{
    // A column shorter than the index column has no cell for its last rows.
    if (row < 0 || static_cast<std::size_t>(row) >= column.Count())
        return Text();
    return column[static_cast<std::size_t>(row)];
}

List<Text> ResTableContainer::TableRec::GetCol(const Text& columnName) const
{
    const List<Text>* cells = nullptr;
    if (!indexName.IsNull() && columnName == indexName)
        cells = &indexCol;
    else
        cells = FindCol(columnName.view());
    if (!cells || columnName.IsNull())
        return {};
    auto out = List<Text>::New();
    out->reserve(cells->Count());
    for (const Text& cell : *cells)
        if (!cell.IsNullOrEmpty())
            out.Add(Localized(cell));
    return out;
}

Text ResTableContainer::TableRec::Get(const Text& key, const Text& columnName) const
{
    if (key.IsNull() || columnName.IsNull())
        return Text();
    const int32_t row = FindRow(key.view());
    if (row < 0)
        return Text();
    const List<Text>* cells = FindCol(columnName.view());
    if (!cells)
        return Text();
    Text cell = CellAt(*cells, row);
    return cell.IsNull() ? cell : Localized(cell);
}

List<Text> ResTableContainer::TableRec::GetRow(const Text& key, std::span<const Text> columnName) const
{
    if (key.IsNull())
        return {};
    const int32_t row = FindRow(key.view());
    if (row < 0)
        return {};
    auto out = List<Text>::New();
    out->reserve(columnName.size());
    for (const Text& name : columnName)
    {
        const List<Text>* cells = name.IsNull() ? nullptr : FindCol(name.view());
        if (!cells)
        {
            LogError("columnName " + name.str() + " is not existed.");
            out.Add(Text(""));
            continue;
        }
        Text cell = CellAt(*cells, row);
        out.Add(cell.IsNull() ? cell : Localized(cell));
    }
    return out;
}

List<Text> ResTableContainer::TableRec::GetRowAll(const Text& key) const
{
    List<Text> row;
    List<Text> names;
    if (!GetRowAll(key, row, names))
        return {};
    return row;
}

bool ResTableContainer::TableRec::GetRowAll(const Text& key, List<Text>& row, List<Text>& colNameOfRow) const
{
    if (key.IsNull())
        return false;
    const int32_t r = FindRow(key.view());
    if (r < 0)
        return false;
    row = row.IsNull() ? List<Text>::New() : row;
    colNameOfRow = colNameOfRow.IsNull() ? List<Text>::New() : colNameOfRow;
    row->clear();
    colNameOfRow->clear();
    for (const auto& [name, cells] : col)
    {
        if (name == key.view())
            continue;
        Text cell = CellAt(cells, r);
        row.Add(cell.IsNull() ? cell : Localized(cell));
        colNameOfRow.Add(Text(name));
    }
    return true;
}

bool ResTableContainer::TableRec::HasKey(const Text& key) const
{
    if (key.IsNull())
    {
        LogError("key is null.");
        return false;
    }
    return FindRow(key.view()) >= 0;
}

bool ResTableContainer::TableRec::isLocalStr(const Text& val) const
{
    return StartsWith(val, localizeKeyPrefix);
}
} // namespace zev
