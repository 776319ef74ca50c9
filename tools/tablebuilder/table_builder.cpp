/*
 * Reads table sources into TableSource values and turns them into the root that is serialized,
 * enciphered and written. ReadTableFolder lists the files, loads each through ReadSource and hands
 * the text to the CSV or JSON reader; both finish with CheckShape, so a table that comes out of
 * them is rectangular with unique, named columns. BuildRoot repeats that check because a table may
 * also be built in code, then stores the cells column by column. RepeatedRowKeys and
 * MissingForReaders change nothing and only report. Failures travel back as a Result whose message
 * starts with the file, or with the table name when no file is known.
 */
#include "table_builder.h"

#include "engine/platform/fs.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/table_readers.h"
#include "protocol/codec.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace zev
{
namespace
{
// A source larger than this is refused rather than read into memory.
constexpr uint64_t MaxSourceBytes = 64ull << 20;
// What ends a run of plain characters in an unquoted cell.
constexpr bool IsCsvSpecial(char c)
{
    return c == '"' || c == ',' || c == '\r' || c == '\n';
}

// ReadTableFolder picks its message by this value, so a file over the limit is reported in the
// same words as one that is gone.
enum class SourceFault
{
    Missing, ///< gone, or larger than the limit
    Unreadable,
};

/// A source's text without its byte order mark, its size checked before it is read; on failure, why.
std::optional<std::string> ReadSource(const std::filesystem::path& path, SourceFault& fault)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        fault = errno == ENOENT ? SourceFault::Missing : SourceFault::Unreadable;
        return std::nullopt;
    }
    // Closes the descriptor on the failing paths after open; the successful path closes it itself
    // after the loop.
    const auto failed = [&](SourceFault why)
    {
        ::close(fd);
        fault = why;
        return std::nullopt;
    };
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || static_cast<uint64_t>(info.st_size) > MaxSourceBytes)
        return failed(SourceFault::Missing);
    // Sized from fstat so the usual file is read straight into its final buffer. The size is a
    // hint: the loop copes with a file that shrinks or grows meanwhile.
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t have = 0;
    // Runs until read returns 0. For a 10-byte file the first read fills text, the second goes to
    // the spare buffer and sees the end. If the file has grown, the extra bytes are appended, have
    // equals text.size() again, and the next read goes to the spare buffer once more.
    for (;;)
    {
        char more[4096]; // past the size fstat gave, only to see the end (or a file that grew meanwhile)
        const bool within = have < text.size();
        const ssize_t n = within ? ::read(fd, text.data() + have, text.size() - have) : ::read(fd, more, sizeof more);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(SourceFault::Unreadable);
        if (n == 0)
            break;
        if (!within)
        {
            // The limit is tested again here because the size checked earlier no longer holds for
            // a file that grew.
            if (have + static_cast<std::size_t>(n) > MaxSourceBytes)
                return failed(SourceFault::Missing);
            text.append(more, static_cast<std::size_t>(n));
        }
        have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the zero bytes left at the tail when the file ended before the size fstat gave.
    text.resize(have);
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return text;
}

std::string Where(std::string_view file, std::string_view name)
{
    return std::string(file.empty() ? name : file);
}

// The rule the rest relies on: at least one column, no empty or repeated column name, and each row
// as long as the header. Numbers in the messages start at 1, and rows are counted after the
// header, so "a,b\n1\n" gives "row 1 has 1 cells, the header 2". These are table rows, not lines
// of the file.
Result<void> CheckShape(const TableSource& table, std::string_view file)
{
    const std::string where = Where(file, table.name);
    if (table.columns.empty())
        return MakeError(where + ": no column");
    std::unordered_set<std::string_view> seen;
    for (std::size_t c = 0; c < table.columns.size(); ++c)
    {
        const std::string& name = table.columns[c];
        if (name.empty())
            return MakeError(where + ": column " + std::to_string(c + 1) + " has no name");
        if (!seen.insert(name).second)
            return MakeError(where + ": the column " + name + " appears twice");
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        if (table.rows[r].size() != table.columns.size())
            return MakeError(where + ": row " + std::to_string(r + 1) + " has " + std::to_string(table.rows[r].size()) +
                             " cells, the header " + std::to_string(table.columns.size()));
    return {};
}
} // namespace

Result<TableSource> ReadCsvTable(std::string name, std::string_view text, std::string_view file)
{
    // ReadSource has dropped the mark already for files; this serves callers that pass text
    // directly. A mark left in place would become part of the first column's name.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // Built before name is moved into the table below.
    const std::string where = Where(file, name);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string cell;
    bool quoted = false;      // inside a quoted cell
    bool cellStarted = false; // the record has at least one cell or separator
    std::size_t line = 1;
    std::size_t quoteLine = 0;

    // A line with nothing on it leaves cellStarted false and adds no record, whereas a line
    // holding just \"\" sets it and gives a record of one empty cell. The clears run in both
    // cases, because a string or vector that was moved from has no guaranteed content.
    auto endRecord = [&]
    {
        if (cellStarted)
        {
            record.push_back(std::move(cell));
            records.push_back(std::move(record));
        }
        record.clear();
        cell.clear();
        cellStarted = false;
    };

    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (quoted)
        {
            if (c == '"')
            {
                // A doubled quote stands for one quote character; the extra step of i skips its
                // second half so that it isn't taken for the closing quote.
                if (i + 1 < text.size() && text[i + 1] == '"')
                {
                    cell += '"';
                    ++i;
                }
                else
                    quoted = false;
            }
            else
            {
                // The run up to the next quote in one append: the tables are read at every simulation's start.
                const std::size_t end = std::min(text.find('"', i), text.size());
                const std::string_view run = text.substr(i, end - i);
                line += static_cast<std::size_t>(std::count(run.begin(), run.end(), '\n'));
                cell += run;
                // Stops one short because the loop's own ++i follows: the next character seen is
                // the closing quote, or the loop ends if there is none.
                i = end - 1;
            }
            continue;
        }
        switch (c)
        {
        case '"':
            // A quote may open a cell only before any character of it was taken: x\"y is refused
            // with the current line.
            if (!cell.empty())
                return MakeError(where + ":" + std::to_string(line) + ": a quote inside an unquoted cell");
            quoted = true;
            cellStarted = true;
            quoteLine = line;
            break;
        case ',':
            // Moves the finished cell out and starts an empty one. \"3,,\" pushes \"3\" and \"\"
            // here, and endRecord adds the third, empty cell.
            record.push_back(std::move(cell));
            cell.clear();
            cellStarted = true;
            break;
        // In a CRLF pair the carriage return is dropped and the line feed does the work, so the
        // line is counted once. A carriage return alone ends the record itself.
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n')
                break; // the line feed ends the record
            [[fallthrough]];
        case '\n':
            endRecord();
            ++line;
            break;
        default:
        {
            std::size_t end = i + 1;
            while (end < text.size() && !IsCsvSpecial(text[end]))
                ++end;
            cell += text.substr(i, end - i);
            cellStarted = true;
            i = end - 1;
            break;
        }
        }
    }
    // Reports the line where the open cell began, as by now line has moved on to the end of the
    // text.
    if (quoted)
        return MakeError(where + ":" + std::to_string(quoteLine) + ": a quoted cell is never closed");
    // Takes in a last record without a line break; after a final line break this adds nothing.
    endRecord();

    if (records.empty())
        return MakeError(where + ": no header line");
    TableSource table{std::move(name), std::move(records.front()), {}};
    // The header has been moved out of the first record, so the rows start at the second. The
    // cells are moved, not copied.
    table.rows.assign(std::make_move_iterator(records.begin() + 1), std::make_move_iterator(records.end()));
    if (auto shape = CheckShape(table, file); !shape)
        return shape.error();
    return table;
}

Result<TableSource> ReadJsonTable(std::string name, std::string_view text, std::string_view file)
{
    const std::string where = Where(file, name);
    // With the last argument false, a syntax error yields a discarded value instead of an
    // exception, and the next test turns it into an error.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return MakeError(where + ": not a JSON object");
    const auto columns = doc.find("columns");
    const auto rows = doc.find("rows");
    if (columns == doc.end() || !columns->is_array() || rows == doc.end() || !rows->is_array())
        return MakeError(where + ": needs the arrays \"columns\" and \"rows\"");

    TableSource table{std::move(name), {}, {}};
    for (const auto& column : *columns)
    {
        if (!column.is_string())
            return MakeError(where + ": a column name is not a text");
        table.columns.push_back(column.get<std::string>());
    }
    for (std::size_t r = 0; r < rows->size(); ++r)
    {
        const auto& row = (*rows)[r];
        if (!row.is_array())
            return MakeError(where + ": row " + std::to_string(r + 1) + " is not an array");
        std::vector<std::string> cells;
        for (const auto& cell : row)
        {
            // Every cell ends up as text: 3 becomes \"3\" and null becomes an empty cell.
            // Fractions, booleans, arrays and objects are refused. Row length is left to
            // CheckShape.
            if (cell.is_string())
                cells.push_back(cell.get<std::string>());
            else if (cell.is_number_integer())
                cells.push_back(cell.dump());
            else if (cell.is_null())
                cells.emplace_back();
            else
                return MakeError(where + ": row " + std::to_string(r + 1) + " holds a cell that is not a text");
        }
        table.rows.push_back(std::move(cells));
    }
    if (auto shape = CheckShape(table, file); !shape)
        return shape.error();
    return table;
}

Result<std::vector<TableSource>> ReadTableFolder(const std::filesystem::path& folder)
{
    if (!std::filesystem::is_directory(folder))
        return MakeError(folder.string() + ": not a folder");
    std::vector<TableSource> tables;
    std::unordered_set<std::string> names;
    // One listing and one open a source: a simulation reads the whole folder at its start.
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        std::error_code typeError; // the listing's own type of the entry: no call per file
        if (it->symlink_status(typeError).type() == std::filesystem::file_type::regular)
            paths.push_back(it->path());
    }
    // A directory listing has no set order. Sorting fixes the order of the tables, and with it the
    // order in the root, whatever the file system returns.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths)
    {
        // The comparison is exact, so a file ending in \".CSV\" is passed over like other kinds of
        // file.
        const std::string ext = path.extension().string();
        if (ext != ".csv" && ext != ".json")
            continue;
        const std::string file = path.string();
        SourceFault fault = SourceFault::Missing;
        const auto text = ReadSource(path, fault);
        if (!text)
            return MakeError(file +
                             (fault == SourceFault::Missing ? ": missing or larger than 64 MiB" : ": cannot be read"));
        std::string name = path.stem().string();
        // The stem is the table name, so a.csv and a.json collide. After the sort a.csv comes
        // first and the message names a.json.
        if (!names.insert(name).second)
            return MakeError(file + ": a second source for the table " + name);
        auto table = ext == ".csv" ? ReadCsvTable(name, *text, file) : ReadJsonTable(name, *text, file);
        if (!table)
            return table.error();
        table->file = file;
        tables.push_back(std::move(table.value()));
    }
    return tables;
}

// The two sets split the cases: a key's first sight goes into seen and stops there, its second
// also enters reported and is listed, and later ones fail the reported test. Keys a, b, a, a give
// just a. Both sets hold views into the table's rows.
std::vector<std::string> RepeatedRowKeys(const TableSource& table)
{
    std::vector<std::string> repeated;
    std::unordered_set<std::string_view> seen;
    std::unordered_set<std::string_view> reported;
    for (const auto& row : table.rows)
        if (!row.empty() && !seen.insert(row[0]).second && reported.insert(row[0]).second)
            repeated.push_back(row[0]);
    return repeated;
}

std::vector<std::string> MissingForReaders(const std::vector<TableSource>& tables)
{
    // Holds views and pointers into tables, which must not change while this runs. Of two tables
    // with one name the first is kept.
    std::map<std::string_view, const TableSource*> byName;
    for (const TableSource& table : tables)
        byName.emplace(table.name, &table);
    // Lets TableReaders::All look up the cells of a column while it lists the reads. An unknown
    // table or column gives an empty list, not an error, and the length test on each row is there
    // because CheckShape has not been run on these tables here.
    const auto cellsOf = [&](std::string_view name, std::string_view column)
    {
        std::vector<std::string> cells;
        const auto found = byName.find(name);
        if (found == byName.end())
            return cells;
        const auto& columns = found->second->columns;
        const auto at = std::find(columns.begin(), columns.end(), column);
        if (at == columns.end())
            return cells;
        const auto c = static_cast<std::size_t>(at - columns.begin());
        for (const auto& row : found->second->rows)
            if (c < row.size())
                cells.push_back(row[c]);
        return cells;
    };
    std::vector<std::string> missing;
    for (const TableRead& read : TableReaders::All(cellsOf))
    {
        const auto found = byName.find(read.table);
        if (found == byName.end())
        {
            missing.push_back("no table " + read.table + " (" + read.table + ".csv or .json), which " + read.readers +
                              " read");
            // One message is enough for an absent table; there is no header to compare its columns
            // with.
            continue;
        }
        const TableSource& table = *found->second;
        const std::string file = table.file.empty() ? table.name : table.file;
        // Does not end the checks for this table, so one without rows can be reported for missing
        // columns too.
        if (table.rows.empty())
            missing.push_back(file + ": no rows, and " + read.readers + " read them");
        for (const std::string& column : read.columns)
            if (std::find(table.columns.begin(), table.columns.end(), column) == table.columns.end())
                missing.push_back(file + ": no column \"" + column + "\", which " + read.readers + " read");
    }
    return missing;
}

// Turns rows into columns: each column becomes an item with its name as key and one value per row.
// fileNames and files are filled in step, so the same index in both means the same table. The
// first fault ends the build with an error and no root.
Result<Ref<ResTableContainer::ResRoot>> BuildRoot(const std::vector<TableSource>& tables)
{
    using Container = ResTableContainer;
    auto root = MakeRef<Container::ResRoot>();
    root->fileNames->reserve(tables.size());
    root->files->reserve(tables.size());
    std::unordered_set<std::string_view> names;
    for (const TableSource& table : tables)
    {
        if (table.name.empty())
            return MakeError("a table has no name");
        if (!names.insert(table.name).second)
            return MakeError("two tables are named " + table.name);
        // Must come before the loops below, which read row[c] without a bounds check. The empty
        // file name makes the messages use the table's name.
        if (auto shape = CheckShape(table, {}); !shape)
            return shape.error();
        auto file = MakeRef<Container::ResFile>();
        file->items->reserve(table.columns.size());
        for (std::size_t c = 0; c < table.columns.size(); ++c)
        {
            auto item = MakeRef<Container::ResItem>();
            item->key = Text(table.columns[c]);
            item->value->reserve(table.rows.size());
            for (const auto& row : table.rows)
                item->value.Add(Text(row[c]));
            file->items.Add(std::move(item));
        }
        root->fileNames.Add(Text(table.name));
        root->files.Add(std::move(file));
    }
    return root;
}

std::vector<uint8_t> EncodeRoot(const ResTableContainer::ResRoot& root)
{
    return MyPBFileHelper::Encipher(Serialize(root));
}

Result<void> WriteRoot(const ResTableContainer::ResRoot& root, const std::filesystem::path& file)
{
    const auto bytes = EncodeRoot(root);
    return Fs::WriteAllBytesAtomic(file, bytes);
}
} // namespace zev
