#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/static_reset.h"
#include "core/text.h"
#include "engine/base/result.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_names.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zev
{
class MessageInfo;

/// Every static table of the game, loaded at once from the enciphered table root "resRoot" and kept
/// by name until the next load. Main thread only; all state is class-wide.
class ResTableContainer final : public ResTableNames
{
public:
    /// One column: its name and its cells, one per row.
    struct ResItem final
    {
        Text key;
        List<Text> value = List<Text>::New();

        static const MessageInfo& Info();
    };
    /// One table: its columns in order; the first is the index column.
    struct ResFile final
    {
        List<Ref<ResItem>> items = List<Ref<ResItem>>::New();

        static const MessageInfo& Info();
    };
    /// The table root: the i-th name belongs to the i-th file.
    struct ResRoot final
    {
        List<Text> fileNames = List<Text>::New();
        List<Ref<ResFile>> files = List<Ref<ResFile>>::New();

        static const MessageInfo& Info();
    };

    class TableRec;

    /// Where the root comes from: the resource layer binds its table reader here at start-up.
    /// Unbound, the root is read with MyPBFileHelper from its data-asset source.
    using RootLoader = std::function<Ref<ResRoot>(std::string_view name, bool decode)>;
    static void SetRootLoader(RootLoader loader);

    /// Parses a root file (deciphered first when decode is set). The error says what is wrong and
    /// where: the length word, or the record and byte offset of the first fault.
    [[nodiscard]] static Result<Ref<ResRoot>> ReadRoot(std::span<const uint8_t> file, bool decode);
    /// The root read by the data-file layer from the asset of that name; none and a logged reason
    /// when it is missing, truncated or corrupt.
    [[nodiscard]] static Ref<ResRoot> LoadRootAsset(std::string_view name, bool decode);

    /// Loads all tables once; later calls do nothing until UnloadAll.
    static void LoadTables();
    /// Reads the root file and builds the tables; does nothing while a root is kept.
    static void LoadRoot();
    /// Loads the tables first when needed; none, with "no table named by " + name logged, when missing.
    [[nodiscard]] static Ref<IResTable> GetTable(const Text& tableName);
    static void Unload(const Text& tableName);
    /// Drops the root; the tables stay until the next LoadTables replaces them.
    static void UnloadAll();

    [[nodiscard]] static bool loaded() { return isLoaded; }
    [[nodiscard]] static const Ref<ResRoot>& resRoot() { return root; }

private:
    // The loaded tables end with the Engine they were loaded under, as all class-wide state does.
    static void ResetStatics();
    inline static StaticReset statics{&ResTableContainer::ResetStatics};

    static bool isLoaded;
    static Ref<ResRoot> root;
    static std::unordered_map<std::string, Ref<TableRec>>& table();
};

/// One loaded table. Its columns share the cell lists of the root record: nothing is copied.
class ResTableContainer::TableRec final : public IResTable
{
public:
    explicit TableRec(Text name);

    [[nodiscard]] List<Text> GetCol(const Text& columnName) const override;
    [[nodiscard]] Text Get(const Text& key, const Text& columnName) const override;
    [[nodiscard]] List<Text> GetRow(const Text& key, std::span<const Text> columnName) const override;
    [[nodiscard]] List<Text> GetRowAll(const Text& key) const override;
    bool GetRowAll(const Text& key, List<Text>& row, List<Text>& colNameOfRow) const override;
    [[nodiscard]] bool HasKey(const Text& key) const override;
    [[nodiscard]] bool isLocalStr(const Text& val) const override;

    [[nodiscard]] const Text& TblName() const { return tblName; }
    [[nodiscard]] bool IsLocalizeTbl() const { return isLocalizeTbl; }
    /// Takes the cell list itself; a second column of the same name replaces the first in its place.
    void AssignCol(const Text& colName, List<Text> items);
    /// Makes that column the row keys. A repeated key leaves the table without a row index: every
    /// row query answers as for a missing key, column queries still work (the key is logged).
    void SetIndexCol(const Text& colName);
    void Clear();

    /// The row number of a key, or -1.
    [[nodiscard]] int32_t FindRow(std::string_view key) const;
    /// For the localization table: whether a text of the cell-language column begins with "local_".
    [[nodiscard]] const std::unordered_map<std::string, bool>& isLocal() const { return isLocalMap; }
    [[nodiscard]] const Text& indexColName() const { return indexName; }

    static constexpr const char* localizeKeyPrefix = "local_";

private:
    [[nodiscard]] const List<Text>* FindCol(std::string_view name) const;
    [[nodiscard]] Text Localized(const Text& cell) const;
    [[nodiscard]] static Text CellAt(const List<Text>& column, int32_t row);

    Text indexName;
    List<Text> indexCol = List<Text>::New();
    std::vector<std::pair<std::string, List<Text>>> col; // file order, the index column removed
    // Open addressing over row numbers + 1 (0 = free); keys are compared against indexCol.
    std::vector<uint32_t> fastRow;
    std::unordered_map<std::string, bool> isLocalMap;
    Text tblName;
    bool isLocalizeTbl = false;
};
} // namespace zev
