/*
 * Turns the table root record into tables that answer look-ups by row key and column name.
 * LoadTables gets the root from the bound loader or the asset and makes a TableRec for each named
 * file; a file kept as raw bytes is filled when GetTable first asks for it. A root in the table
 * builder's shape is walked in place, while another shape goes through the codec and is copied
 * from the parsed objects. A filled table keeps its cells in one character block, with end offsets
 * per column and a hash index over the first column. The load flag, the root and the table map are
 * shared statics without a lock.
 */
#include "gamedata/tables/res_table_container.h"

#include "core/debuger.h"
#include "engine/base/log.h"
#include "gamedata/tables/localization_helper.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/table_hooks.h"
#include "protocol/codec.h"
#include "protocol/message_info.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zev
{
namespace
{
// SetIndexCol and FindRow must use the same hash, or stored rows are not found. The unsigned
// multiplication wraps by the language's rules.
uint32_t HashKey(std::string_view key)
{
    // FNV-1a: row keys are short, and the hash must not depend on the library's std::hash.
    uint32_t h = 2166136261u;
    // The cast matters where char is signed: a UTF-8 byte such as 0xE5 would otherwise extend its
    // sign into the upper 24 bits and change the hash.
    for (const char c : key)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

bool StartsWith(const Text& text, std::string_view prefix)
{
    return text.view().starts_with(prefix);
}

// A length that fits what is left of the record, in at most five bytes.
[[gnu::noinline]] bool ReadLongLength(const uint8_t*& p, const uint8_t* end, std::size_t& length)
{
    // Five bytes carry up to 35 bits, so the value is gathered in 64 and compared with the room
    // left before it is narrowed.
    uint64_t v = 0;
    for (int shift = 0; shift < 35; shift += 7)
    {
        if (p >= end)
            return false;
        const uint8_t b = *p++;
        // The low seven bits come first: the bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
        v |= static_cast<uint64_t>(b & 0x7Fu) << shift;
        if ((b & 0x80u) == 0)
        {
            if (v > static_cast<uint64_t>(end - p))
                return false;
            length = static_cast<std::size_t>(v);
            return true;
        }
    }
    // The fifth byte still announced another one. p has moved by now, so the caller must give up
    // and not try again from it.
    return false;
}

// A cell's length is one byte mostly: that case inline, so that the walks keep their place in a register.
[[gnu::always_inline]] inline bool ReadLength(const uint8_t*& p, const uint8_t* end, std::size_t& length)
{
    if (p < end && *p < 0x80)
    {
        const std::size_t v = *p;
        // The 1 is the length byte itself: with three bytes left, a length of 2 fits and a length
        // of 3 does not. p < end holds here, so the subtraction cannot go below zero.
        if (v > static_cast<std::size_t>(end - p - 1))
            return false;
        ++p;
        length = v;
        return true;
    }
    return ReadLongLength(p, end, length);
}

// The table builder's shape: every field of the root, of its files and of their columns is a length-delimited
// run under a one-byte key of field 1 or 2. Calls each(field, bytes) in order; false at any other key, at a run
// past the end, or when each says so. A record of another shape goes through the codec, which says where it is
// wrong or what it skipped.
template <class Each> bool EachField(std::span<const uint8_t> record, Each&& each)
{
    // An empty record never enters the loop and counts as well formed; a caller that needs at
    // least one field must check for that itself, as FillFromRecord does with any.
    const uint8_t* p = record.data();
    const uint8_t* const end = p + record.size();
    while (p < end)
    {
        const uint8_t key = *p++;
        // A key is the field number times 8 plus the wire type, and wire type 2 is
        // length-delimited: 0x0A is field 1 and 0x12 is field 2.
        if (key != 0x0A && key != 0x12)
            return false;
        std::size_t length = 0;
        // Shifting out the three type bits gives the field number back: 0x0A >> 3 is 1 and 0x12 >>
        // 3 is 2.
        if (!ReadLength(p, end, length) || !each(uint32_t{key} >> 3, std::span<const uint8_t>(p, length)))
            return false;
        p += length;
    }
    return true;
}

std::string_view CharsOf(std::span<const uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A file record in the table builder's shape, and the characters of its cells (the column names left out).
bool IsCanonicalFile(std::span<const uint8_t> file, std::size_t& cellChars)
{
    // Adds to cellChars, so the caller starts it at zero. A file may hold field 1 alone, its
    // columns; inside a column, field 1 is the name and field 2 a cell.
    return EachField(file,
                     [&](uint32_t field, std::span<const uint8_t> item)
                     {
                         return field == 1 && EachField(item,
                                                        [&](uint32_t itemField, std::span<const uint8_t> bytes)
                                                        {
                                                            if (itemField == 2)
                                                                cellChars += bytes.size();
                                                            return true;
                                                        });
                     });
}

// The names, the files' records in order and the characters of each one's cells, of a root in the table builder's
// shape; false for another shape.
bool ReadCanonicalRoot(std::span<const uint8_t> record, List<Text>* names, std::vector<std::span<const uint8_t>>* files,
                       std::vector<std::size_t>* fileChars)
{
    // Results are collected as the walk goes, so a refusal leaves part of them behind;
    // ReadRootToLoad drops these and parses afresh. A null names skips the names when just the
    // files are wanted.
    return EachField(record,
                     [&](uint32_t field, std::span<const uint8_t> bytes)
                     {
                         if (field == 1)
                         {
                             if (names)
                                 names->Add(Text(CharsOf(bytes)));
                             return true;
                         }
                         files->push_back(bytes);
                         std::size_t chars = 0;
                         const bool canonical = IsCanonicalFile(bytes, chars);
                         // Pushed before the verdict is returned, so files and fileChars keep the
                         // same length even when the walk stops here.
                         fileChars->push_back(chars);
                         return canonical;
                     });
}

// A cell's characters, most of them a few bytes: through two stores that may overlap rather than the library's call.
[[gnu::always_inline]] inline void CopyCell(char* out, const uint8_t* in, std::size_t n)
{
    // For n = 11 the two stores cover bytes 0 to 7 and 3 to 10; the overlap gets the same bytes
    // twice. Nothing outside the n bytes is read or written, so a cell may end right at the end of
    // the block.
    if (n >= 8 && n <= 16)
    {
        std::memcpy(out, in, 8);
        std::memcpy(out + n - 8, in + n - 8, 8);
    }
    else if (n >= 4 && n < 8)
    {
        std::memcpy(out, in, 4);
        std::memcpy(out + n - 4, in + n - 4, 4);
    }
    else if (n < 4)
    {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = static_cast<char>(in[i]);
    }
    else
        std::memcpy(out, in, n);
}

using TableRec = ResTableContainer::TableRec;

// Fills a table from its parsed file; false when it has no column.
bool FillFromFile(TableRec& rec, const Ref<ResTableContainer::ResFile>& file)
{
    using ResItem = ResTableContainer::ResItem;
    // Says false before the table is touched, so that LoadRoot can log the missing column.
    if (!file || file->items.IsNullOrEmpty())
        return false;
    // The cells are counted first so that the character block is sized once and does not grow
    // column by column.
    std::size_t chars = 0;
    for (const Ref<ResItem>& item : file->items)
        if (item)
            for (const Text& cell : item->value)
                chars += cell.size();
    rec.ReserveCells(chars);
    for (const Ref<ResItem>& item : file->items)
        if (item)
            rec.AssignCol(item->key, item->value);
    // The first column holds the row keys. The index is built after the columns are in place,
    // because SetIndexCol looks the column up among them and takes it out.
    const Ref<ResItem>& first = (*file->items)[0];
    rec.SetIndexCol(first ? first->key : Text());
    return true;
}

} // namespace

// The numbers 1 and 2 are the file format. IsCanonicalFile and FillFromRecord have the same
// meaning of them built in, so a change here must be made there too.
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
    // Field 1 is the only one a file has, which is why the walk over a file refuses field 2.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(items)},
    };
    static const MessageInfo info = Describe<M>("ResTableContainer.ResFile", fields);
    return info;
}

const MessageInfo& ResTableContainer::ResRoot::Info()
{
    using M = ResRoot;
    // A name and its file are matched by position, not by a key, so the order of both lists
    // carries meaning.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(fileNames)},
        {2, ZEV_MEMBER(files)},
    };
    static const MessageInfo info = Describe<M>("ResTableContainer.ResRoot", fields);
    return info;
}

bool ResTableContainer::isLoaded = false;
// After a load this holds just the table names; while it is set, LoadRoot does nothing.
Ref<ResTableContainer::ResRoot> ResTableContainer::root;

// A local static is built on first use, so code that runs during static initialisation finds the
// map ready.
std::unordered_map<std::string, Ref<ResTableContainer::TableRec>>& ResTableContainer::table()
{
    static std::unordered_map<std::string, Ref<TableRec>> tables;
    return tables;
}

const bool TableHooks::listed = ListWithoutReset<TableHooks>("TableHooks");

// A bound loader is used in place of the root asset. It is asked at the next LoadRoot, so binding
// one after the tables are loaded changes nothing until they are unloaded.
void ResTableContainer::SetRootLoader(RootLoader loader, const char* file, uint32_t line)
{
    TableHooks::rootLoader.Bind(std::move(loader), HookBinder{file, line});
}

Result<Ref<ResTableContainer::ResRoot>> ResTableContainer::ReadRoot(std::span<const uint8_t> file, bool decode)
{
    // Declared outside the branch because record views it until the parse is done.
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

// Takes the bytes by value so that they can be deciphered where they lie and then kept as the
// record of the root, without a second buffer.
Result<Ref<ResTableContainer::ResRoot>> ResTableContainer::ReadRootToLoad(std::vector<uint8_t> file, bool decode)
{
    std::vector<uint8_t> plain = std::move(file);
    if (decode)
        if (auto deciphered = MyPBFileHelper::DecipherInPlace(plain); !deciphered)
            return MakeError("table root: " + deciphered.error().message);
    auto names = List<Text>::New();
    std::vector<std::span<const uint8_t>> files;
    std::vector<std::size_t> fileChars;
    if (!ReadCanonicalRoot(plain, &names, &files, &fileChars))
    {
        // A root from the codec has parsed files and no record, which is how LoadRoot tells the
        // two kinds apart.
        auto parsed = Parse<ResRoot>(plain);
        if (!parsed)
            return MakeError("table root: " + parsed.error().message);
        return std::move(parsed.value());
    }
    auto read = MakeRef<ResRoot>();
    read->fileNames = std::move(names);
    // The spans stay good: the record takes over the bytes' buffer.
    read->record = std::make_shared<const std::vector<uint8_t>>(std::move(plain));
    read->fileRecords = std::move(files);
    read->fileChars = std::move(fileChars);
    return read;
}

Ref<ResTableContainer::ResRoot> ResTableContainer::LoadRootAsset(std::string_view name, bool decode)
{
    // Read without decoding: ReadRootToLoad deciphers in place, and its error message can be
    // logged with the asset's name.
    auto bytes = MyPBFileHelper::ReadPb(name, false);
    if (bytes)
    {
        auto read = ReadRootToLoad(std::move(*bytes), decode);
        if (read)
            return std::move(read.value());
        LogError(std::string(name) + ": " + read.error().message);
    }
    // Reached for a missing asset and for a rejected one; the rejected one has already logged its
    // reason above.
    Debuger::LogFormat("从{0}读取Pb失败", {FormatArg(name), FormatArg(LogLevel::Error)});
    return nullptr;
}

void ResTableContainer::LoadTables()
{
    if (isLoaded)
        return;
    // Set before the work, so that a GetTable made during the load does not start it again. It
    // also stays set when the root cannot be read: the load is not tried again until the flag is
    // reset.
    isLoaded = true;
    statics.Arm();
    // UnloadAll leaves the old tables in the map, so they are dropped here.
    table().clear();
    LoadRoot();

    // Binds once: a reload leaves the helper with the localization table of the first load.
    LocalizationHelper::instance()->init();
}

void ResTableContainer::LoadRoot()
{
    if (root)
        return;
    const auto& loader = TableHooks::rootLoader;
    const Ref<ResRoot> read = loader ? loader(resRootName, true) : LoadRootAsset(resRootName, true);
    // root stays null and the map empty, so later look-ups log that there is no such table.
    if (!read)
        return;

    const auto& names = *read->fileNames;
    // The files' records, when the root kept its bytes: found by its check, or found again for a root made elsewhere.
    std::vector<std::span<const uint8_t>> found;
    std::vector<std::size_t> foundChars;
    if (read->record && read->fileRecords.empty())
        (void)ReadCanonicalRoot(*read->record, nullptr, &found, &foundChars); // checked when it was read
    // A record that holds no file also takes this way; found is then empty too and no table is
    // made.
    const auto& records = read->fileRecords.empty() ? found : read->fileRecords;
    const auto& recordChars = read->fileRecords.empty() ? foundChars : read->fileChars;
    const std::size_t files = read->record ? records.size() : read->files.Count();
    if (names.size() != files)
        LogError("table root: " + std::to_string(names.size()) + " table names but " + std::to_string(files) +
                 " tables; the unmatched ones are left out");
    // With three names and two files, the first two pairs become tables and the third name is left
    // out.
    const std::size_t count = std::min(names.size(), files);
    auto& tables = table();
    tables.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const Text& name = names[i];
        auto rec = MakeRef<TableRec>(name);
        // A record's table is filled when first asked for; one with no column is said at once, as a parsed one is.
        if (read->record && !records[i].empty())
            rec->FillLater(read->record, records[i], recordChars[i]);
        else if (!(read->record ? rec->FillFromRecord(records[i], recordChars[i])
                                : FillFromFile(*rec, (*read->files)[i])))
            LogError("table " + name.str() + " has no column");
        // emplace keeps the first table and reports false, so the replacement is an assignment of
        // its own. rec was passed as a copy of the reference and can still be moved from there.
        if (!tables.emplace(name.str(), rec).second)
        {
            LogError("table root: a second table named " + name.str() + " replaces the first");
            tables[name.str()] = std::move(rec);
        }
    }

    // The cells now live in the tables; what stays of the root is its table names.
    root = MakeRef<ResRoot>();
    root->fileNames = read->fileNames;
}

Ref<IResTable> ResTableContainer::GetTable(const Text& tableName)
{
    if (!isLoaded)
        LoadTables();
    auto& tables = table();
    const auto it = tables.find(tableName.str());
    // A null name is refused even if its str() happens to match a table.
    if (it == tables.end() || tableName.IsNull())
    {
        LogError("no table named by " + tableName.str());
        return nullptr;
    }
    (void)it->second->FillNow();
    // Returned whether or not the fill found a column, so a table without one comes back as an
    // empty table and not as null.
    return it->second;
}

// Drops the map's reference alone. isLoaded stays set, so the table is not found again until a
// full reload.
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

// Unlike ResetStatics this leaves the map as it is; the next LoadTables clears it before it loads.
void ResTableContainer::UnloadAll()
{
    isLoaded = false;
    root = nullptr;
}

ResTableContainer::TableRec::TableRec(Text name) : tblName(std::move(name))
{
    // Settled by the name before any column arrives, because AssignCol and FillFromRecord read it
    // while they store cells.
    isLocalizeTbl = LocalizationHelper::isLocalizationTbl(tblName);
}

void ResTableContainer::TableRec::ReserveCells(std::size_t count)
{
    // Counts from what is there already. A block that moves does no harm to the columns, which
    // hold offsets and not pointers.
    chars.reserve(chars.size() + count);
}

void ResTableContainer::TableRec::AssignCol(const Text& colName, List<Text> items)
{
    // In the localization table, the current language's column also fills isLocalMap, which notes
    // for a text whether it starts with the localization prefix.
    if (isLocalizeTbl && colName == LocalizationHelper::getLanguage())
        for (const Text& cell : items)
            isLocalMap.try_emplace(cell.str(), StartsWith(cell, localizeKeyPrefix));

    Column column{colName.str(), static_cast<uint32_t>(chars.size()), {}};
    column.ends.reserve(items.Count());
    for (const Text& cell : items)
    {
        chars += cell.view();
        // A null cell adds no characters and is marked by the nullCell bit, which tells it from an
        // empty one. With begin 10 the cells "ab", null, "c" give the ends 12, 12 with the bit,
        // and 13. Offsets must stay clear of that bit.
        column.ends.push_back(static_cast<uint32_t>(chars.size()) | (cell.IsNull() ? nullCell : 0u));
    }
    PlaceCol(std::move(column));
}

// The cells must not view this table's own block, which may move as it grows. A string_view has no
// null state here, so no cell gets the nullCell bit.
void ResTableContainer::TableRec::AssignCol(const Text& colName, std::span<const std::string_view> cells)
{
    if (isLocalizeTbl && colName == LocalizationHelper::getLanguage())
        for (const std::string_view cell : cells)
            isLocalMap.try_emplace(std::string(cell), cell.starts_with(localizeKeyPrefix));

    Column column{colName.str(), static_cast<uint32_t>(chars.size()), {}};
    column.ends.reserve(cells.size());
    for (const std::string_view cell : cells)
    {
        chars += cell;
        column.ends.push_back(static_cast<uint32_t>(chars.size()));
    }
    PlaceCol(std::move(column));
}

bool ResTableContainer::TableRec::FillFromRecord(std::span<const uint8_t> file, std::size_t cellChars)
{
    // Sized once to the checked count, so that each cell is a copy without a check of room.
    const std::size_t start = chars.size();
    chars.resize(start + cellChars);
    // The place of the next cell; it runs on across the columns, so each one begins where the last
    // one ended.
    std::size_t at = start;
    Text firstKey;
    bool any = false;
    std::size_t rows = 0; // the last column's, for the next one's room: a table's columns mostly agree
    const bool read = EachField(
        file,
        [&](uint32_t, std::span<const uint8_t> item)
        {
            Column column{std::string(), static_cast<uint32_t>(at), {}};
            column.ends.reserve(rows);
            // Stays null until a name field is seen, which tells a column with an empty name from
            // one with no name.
            const uint8_t* key = nullptr;
            std::size_t keyLength = 0;
            const bool ok = EachField(item,
                                      [&](uint32_t field, std::span<const uint8_t> bytes)
                                      {
                                          if (field == 1)
                                          {
                                              key = bytes.data(); // the last one counts
                                              keyLength = bytes.size();
                                              return true;
                                          }
                                          // at never passes chars.size(), so the subtraction
                                          // cannot wrap. The test keeps CopyCell inside the block
                                          // if cellChars was too small.
                                          if (bytes.size() > chars.size() - at)
                                              return false; // more than the check counted
                                          CopyCell(chars.data() + at, bytes.data(), bytes.size());
                                          at += bytes.size();
                                          column.ends.push_back(static_cast<uint32_t>(at));
                                          return true;
                                      });
            // Null when the column's record names none, as the codec leaves it.
            const Text name = key ? Text(CharsOf(std::span<const uint8_t>(key, keyLength))) : Text();
            // The first column in file order names the index column, as in FillFromFile.
            if (!any)
                firstKey = name;
            any = true;
            rows = column.ends.size();
            // With 100 rows up to 12 spare entries are kept: a capacity of 128 leaves 28 and is
            // shrunk, one of 104 leaves 4 and stays.
            if (column.ends.capacity() - rows > rows / 8) // the first column grew to its size: no spare room kept
                column.ends.shrink_to_fit();
            column.name = name.str();
            if (isLocalizeTbl && name == LocalizationHelper::getLanguage())
                for (std::size_t r = 0; r < column.ends.size(); ++r)
                {
                    // The cell can be viewed before the column is placed, because its characters
                    // are already in the block.
                    const std::string_view cell = CellView(column, r);
                    isLocalMap.try_emplace(std::string(cell), cell.starts_with(localizeKeyPrefix));
                }
            PlaceCol(std::move(column));
            return ok;
        });
    // Cuts off what was sized but not written, so that the next column appended starts right after
    // the last cell.
    chars.resize(at);
    if (!read || !any)
        return false;
    SetIndexCol(firstKey);
    return true;
}

// The span points into the record, and the shared pointer keeps those bytes alive until this table
// is filled or cleared.
void ResTableContainer::TableRec::FillLater(std::shared_ptr<const std::vector<uint8_t>> record,
                                           std::span<const uint8_t> file, std::size_t cellChars)
{
    laterRecord = std::move(record);
    laterFile = file;
    laterChars = cellChars;
}

bool ResTableContainer::TableRec::FillNow()
{
    // Nothing is waiting: the table was filled before or was never put off.
    if (!laterRecord)
        return true;
    // Taken first: a fill that logs and is asked again from a log sink must not start over.
    const auto record = std::move(laterRecord);
    laterRecord = nullptr;
    // The local record keeps the bytes under laterFile alive during the fill; they may go when it
    // leaves scope, so the span is reset next.
    const bool filled = FillFromRecord(laterFile, laterChars);
    laterFile = {};
    if (!filled)
        LogError("table " + tblName.str() + " has no column");
    return filled;
}

void ResTableContainer::TableRec::PlaceCol(Column column)
{
    // A replaced column's characters stay unused in the block: a file repeats a column name rarely.
    for (Column& c : col)
        if (c.name == column.name)
        {
            // Takes the old column's place, so the order of the columns, which GetRowAll shows,
            // does not change.
            c = std::move(column);
            return;
        }
    col.push_back(std::move(column));
}

void ResTableContainer::TableRec::SetIndexCol(const Text& colName)
{
    Column keys;
    const auto it = std::find_if(col.begin(), col.end(), [&](const Column& c) { return c.name == colName.view(); });
    if (it != col.end())
    {
        // The index column leaves col, so FindCol no longer finds it; GetCol looks at indexCol
        // separately.
        keys = std::move(*it);
        col.erase(it);
    }

    // If no column had the name, keys is empty and an index of eight free slots is built, in which
    // no key is found.
    const std::size_t rows = keys.ends.size();
    // A power of two lets the mask stand in for a division, and twice the rows keeps at least half
    // the slots free, so a probe meets a free one. Five rows give 10, rounded up to 16; three rows
    // give 6, raised to 8.
    fastRow.assign(std::bit_ceil(std::max<std::size_t>(rows * 2, 8)), 0);
    const std::size_t mask = fastRow.size() - 1;
    for (std::size_t r = 0; r < rows; ++r)
    {
        const std::string_view key = CellView(keys, r);
        std::size_t slot = HashKey(key) & mask;
        bool duplicate = false;
        while (fastRow[slot] != 0)
        {
            if (CellView(keys, fastRow[slot] - 1) == key)
            {
                duplicate = true;
                break;
            }
            // A slot taken by another key sends the search to the next one, wrapping at the end;
            // FindRow must step the same way.
            slot = (slot + 1) & mask;
        }
        if (duplicate)
        {
            LogError("table " + tblName.str() + ": the row key \"" + std::string(key) +
                     "\" appears twice; the table has no row index");
            // An empty index means that no row is found by key, for the other keys too. Whole
            // columns can still be read with GetCol.
            fastRow.clear();
            fastRow.shrink_to_fit();
            break;
        }
        // Row numbers are stored plus one, because 0 marks a free slot.
        fastRow[slot] = static_cast<uint32_t>(r + 1);
    }

    // The index column is meant to be set once; a second call is logged, and the new column still
    // takes over.
    if (!indexName.IsNull())
        LogError("assert failed.");
    indexName = colName;
    indexCol = std::move(keys);
}

void ResTableContainer::TableRec::Clear()
{
    col.clear();
    chars.clear();
    fastRow.clear();
    indexCol = Column();
    isLocalMap.clear();
    indexName = Text();
    isLocalizeTbl = false;
    // Dropped as well, or a later FillNow would fill the cleared table again.
    laterRecord = nullptr;
    laterFile = {};
}

int32_t ResTableContainer::TableRec::FindRow(std::string_view key) const
{
    // Without this the mask would come from a size of 0 and the loop would read outside the index.
    if (fastRow.empty())
        return -1;
    const std::size_t mask = fastRow.size() - 1;
    for (std::size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask)
    {
        const uint32_t entry = fastRow[slot];
        // Entries are not removed one at a time, so a free slot proves that the key is absent.
        if (entry == 0)
            return -1;
        if (CellView(indexCol, entry - 1) == key)
            return static_cast<int32_t>(entry - 1);
    }
}

const ResTableContainer::TableRec::Column* ResTableContainer::TableRec::FindCol(std::string_view name) const
{
    // The pointer goes into col and holds until a column is added, moved or removed.
    for (const Column& c : col)
        if (c.name == name)
            return &c;
    return nullptr;
}

std::string_view ResTableContainer::TableRec::CellView(const Column& column, std::size_t row) const
{
    // A cell begins where the one before it ends, so one offset per row is enough. For begin 10
    // and ends 12, 12 with the null bit, and 13, row 1 is empty and row 2 is the one character at
    // 12. The bit is masked on both sides because either cell may be null. row must be below
    // ends.size().
    const uint32_t begin = row == 0 ? column.begin : column.ends[row - 1] & ~nullCell;
    const uint32_t end = column.ends[row] & ~nullCell;
    return std::string_view(chars.data() + begin, end - begin);
}

Text ResTableContainer::TableRec::Localized(std::string_view cell) const
{
    // The localization table gives its own cells as stored; in other tables a cell with the prefix
    // is a key that is looked up there.
    if (isLocalizeTbl || !cell.starts_with(localizeKeyPrefix))
        return Text(cell);
    return LocalizationHelper::instance()->getTblStr(Text(cell));
}

// Null stands for a negative row, a column that ends before the row and a cell stored as null; an
// empty cell comes back as an empty text.
Text ResTableContainer::TableRec::LocalizedCell(const Column& column, int32_t row) const
{
    // A column shorter than the index column has no cell for its last rows.
    if (row < 0 || static_cast<std::size_t>(row) >= column.ends.size() ||
        (column.ends[static_cast<std::size_t>(row)] & nullCell) != 0)
        return Text();
    return Localized(CellView(column, static_cast<std::size_t>(row)));
}

List<Text> ResTableContainer::TableRec::GetCol(const Text& columnName) const
{
    const Column* cells = nullptr;
    if (!indexName.IsNull() && columnName == indexName)
        cells = &indexCol;
    else
        cells = FindCol(columnName.view());
    // An unknown or null name gives a null list, while a known column without text gives an empty
    // one.
    if (!cells || columnName.IsNull())
        return {};
    auto out = List<Text>::New();
    out->reserve(cells->ends.size());
    // Empty and null cells are left out, so a position in the result is not a row number.
    for (std::size_t r = 0; r < cells->ends.size(); ++r)
        if (const std::string_view cell = CellView(*cells, r); !cell.empty())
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
    // The index column is not in col, so asking for it by name gives null here.
    const Column* cells = FindCol(columnName.view());
    if (!cells)
        return Text();
    return LocalizedCell(*cells, row);
}

// The result has one entry per asked name, in the order asked; a null list means that the key has
// no row.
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
        const Column* cells = name.IsNull() ? nullptr : FindCol(name.view());
        if (!cells)
        {
            LogError("columnName " + name.str() + " is not existed.");
            // The empty text holds the place of the unknown column, so the later entries still
            // line up with their names.
            out.Add(Text(""));
            continue;
        }
        out.Add(LocalizedCell(*cells, row));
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
    // A list the caller passes in is emptied and used again, so others who hold it see the change.
    // When the key has no row, both lists were left untouched above.
    row = row.IsNull() ? List<Text>::New() : row;
    colNameOfRow = colNameOfRow.IsNull() ? List<Text>::New() : colNameOfRow;
    row->clear();
    colNameOfRow->clear();
    row->reserve(col.size());
    colNameOfRow->reserve(col.size());
    for (const Column& column : col)
    {
        if (column.name == key.view())
            continue;
        // Both lists grow together, so an entry of one names the entry at the same position in the
        // other.
        row.Add(LocalizedCell(column, r));
        colNameOfRow.Add(Text(column.name));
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
    // After a duplicate row key the table has no index, and this is false for keys that do stand
    // in the first column.
    return FindRow(key.view()) >= 0;
}

bool ResTableContainer::TableRec::isLocalStr(const Text& val) const
{
    // Goes by the prefix alone and does not consult isLocalMap.
    return StartsWith(val, localizeKeyPrefix);
}
} // namespace zev
