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
#include <memory>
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
        /// Set by ReadRootToLoad in place of `files`: the checked record, whose tables a load reads straight from
        /// it, so that no record of every cell is made and dropped.
        std::shared_ptr<const std::vector<uint8_t>> record;
        /// With `record`: each table's file record within it and the characters of its cells, as the check found
        /// them, so that a load walks the record once more only.
        std::vector<std::span<const uint8_t>> fileRecords;
        std::vector<std::size_t> fileChars;

        static const MessageInfo& Info();
    };

    class TableRec;

    /// Where the root comes from: the resource layer binds its table reader here at start-up.
    /// Unbound, the root is read with MyPBFileHelper from its data-asset source. Binds `TableHooks::rootLoader`,
    /// recording the caller's line.
    using RootLoader = std::function<Ref<ResRoot>(std::string_view name, bool decode)>;
    static void SetRootLoader(RootLoader loader, const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE());

    /// Parses a root file (deciphered first when decode is set). The error says what is wrong and
    /// where: the length word, or the record and byte offset of the first fault.
    [[nodiscard]] static Result<Ref<ResRoot>> ReadRoot(std::span<const uint8_t> file, bool decode);
    /// ReadRoot for a load, of a file as read (deciphered where it lies): the same checks and errors, but a record
    /// in the table builder's shape keeps its bytes (`record`) and only its table names are parsed; any other shape
    /// is parsed whole as ReadRoot does.
    [[nodiscard]] static Result<Ref<ResRoot>> ReadRootToLoad(std::vector<uint8_t> file, bool decode);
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
    /// The root of the tables loaded: its table names, without their cells (the tables hold those).
    [[nodiscard]] static const Ref<ResRoot>& resRoot() { return root; }

private:
    // The loaded tables end with the Engine they were loaded under, as all class-wide state does.
    static void ResetStatics();
    inline static StaticReset statics{&ResTableContainer::ResetStatics};

    static bool isLoaded;
    static Ref<ResRoot> root;
    static std::unordered_map<std::string, Ref<TableRec>>& table();
};

/// One loaded table. It keeps its cells itself, in one block of characters per table, so that the
/// root's cell lists need not stay: a load keeps of the root only its table names.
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
    /// Makes room for that many characters of cells, so that the columns assigned next take no spare room.
    void ReserveCells(std::size_t chars);
    /// Copies the cells in; a second column of the same name replaces the first in its place.
    void AssignCol(const Text& colName, List<Text> items);
    /// The same for cells that are never null (read from a record's bytes).
    void AssignCol(const Text& colName, std::span<const std::string_view> cells);
    /// Reads the columns of a checked file record in the table builder's shape whose cells hold cellChars
    /// characters, the cells copied from where they lie; false when it has no column.
    bool FillFromRecord(std::span<const uint8_t> file, std::size_t cellChars);
    /// FillFromRecord put off until the table is first asked for: most runs read a few of the tables. The record
    /// stays alive with the table until then.
    void FillLater(std::shared_ptr<const std::vector<uint8_t>> record, std::span<const uint8_t> file,
                   std::size_t cellChars);
    /// Fills a table whose fill was put off; false (logged) when its record has no column.
    bool FillNow();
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
    // A column's cells lie one after another in `chars`, from `begin`; each entry is where its cell
    // ends, with nullCell set for a null cell. A table holds under 2 GiB of characters.
    struct Column
    {
        std::string name;
        uint32_t begin = 0;
        std::vector<uint32_t> ends;
    };
    static constexpr uint32_t nullCell = 0x8000'0000u;

    /// A second column of the same name replaces the first in its place.
    void PlaceCol(Column column);
    [[nodiscard]] const Column* FindCol(std::string_view name) const;
    [[nodiscard]] Text Localized(std::string_view cell) const;
    [[nodiscard]] std::string_view CellView(const Column& column, std::size_t row) const;
    /// None for a null cell or a row the column lacks.
    [[nodiscard]] Text LocalizedCell(const Column& column, int32_t row) const;

    Text indexName;
    Column indexCol;
    std::vector<Column> col; // file order, the index column removed
    std::string chars;
    // Open addressing over row numbers + 1 (0 = free); keys are compared against indexCol.
    std::vector<uint32_t> fastRow;
    std::unordered_map<std::string, bool> isLocalMap;
    Text tblName;
    bool isLocalizeTbl = false;
    std::shared_ptr<const std::vector<uint8_t>> laterRecord; // set while the fill is put off
    std::span<const uint8_t> laterFile;
    std::size_t laterChars = 0;
};
} // namespace zev
