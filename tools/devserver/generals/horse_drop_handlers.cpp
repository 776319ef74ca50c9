/*
 * Answers where an item drops, from a CSV table of horse sources read once at registration. Load
 * turns the file into rows through ReadHorseDropSources and falls back to no rows when the file is
 * missing, too large or malformed, so a bad table does not stop registration. Per request, an item
 * named in the rows is answered by Answer; other items go to the fallback when one was given. The
 * rows are constant after loading and shared by the copies of the handler.
 */
#include "devserver/generals/horse_drop_handlers.h"

#include "devserver/server/handler_table.h"
#include "engine/base/log.h"
#include "protocol/messages/campaign.h"
#include "protocol/requests/campaign.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr const char* Header = "key,itemName,type,id1,id2";
constexpr std::size_t MaxTableBytes = std::size_t(1) << 20;

// Cuts at every comma and keeps empty cells: "9,horse_red,9,," gives five cells, the last two
// empty. A line without a comma gives one cell.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t comma = line.find(',', start);
        cells.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return cells;
        start = comma + 1;
    }
}

// Collects the item's rows in table order. An item without rows gets a reply that names it and
// lists no sources.
ReplyOf<ZevDropGuideResp> Answer(const std::vector<HorseDropSource>& sources, const ZevDropGuideReq& req)
{
    ZevDropGuideResp reply;
    reply.itemName = req.itemName;
    for (const HorseDropSource& s : sources)
    {
        if (s.itemName != req.itemName.view())
            continue;
        auto item = MakeRef<ZevDropSourceItem>();
        item->dropSource = MakeRef<ZevDropTableItem>();
        item->dropSource->itemName = req.itemName;
        item->dropSource->type = s.type;
        item->dropSource->id1 = Text(s.id1);
        item->dropSource->id2 = Text(s.id2);
        item->dropSource->status = ZevGuanQiaStatus::Unlocked;
        item->dropItems.Add(req.itemName);
        reply.dropSourceItems.Add(item);
    }
    return ReplyOf(reply);
}

std::vector<HorseDropSource> Load(const std::filesystem::path& path)
{
    std::error_code ec;
    if (path.empty())
        return {};
    if (!std::filesystem::is_regular_file(path, ec))
    {
        LogError("devserver: no horse drop sources at " + path.string());
        return {};
    }
    // On an error file_size returns the largest uintmax_t, so a file whose size cannot be read is
    // refused here too.
    if (std::filesystem::file_size(path, ec) > MaxTableBytes)
    {
        LogError("devserver: the horse drop sources " + path.string() + " are too large");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto sources = ReadHorseDropSources(text);
    if (!sources)
    {
        LogError("devserver: " + path.string() + ": " + sources.error().message);
        return {};
    }
    return std::move(*sources);
}
} // namespace

Result<std::vector<HorseDropSource>> ReadHorseDropSources(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    std::vector<HorseDropSource> sources;
    int number = 0;
    bool header = false;
    while (std::getline(lines, line))
    {
        // Blank lines count too, so the number in an error matches the line in an editor.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::string where = "line " + std::to_string(number);
        // Cells cuts at commas without regard to quotes, so a quoted comma would shift the
        // columns; the whole line is refused first.
        if (line.find('"') != std::string::npos)
            return MakeError(where + ": quoted cells are not read here");
        if (!header)
        {
            if (line != Header)
                return MakeError(where + ": the header is not \"" + Header + "\"");
            header = true;
            continue;
        }
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() != 5)
            return MakeError(where + ": " + std::to_string(cells.size()) + " cells, not 5");
        // The key in cells[0] is neither checked nor kept.
        HorseDropSource s{cells[1], 0, cells[3], cells[4]};
        const std::string& type = cells[2];
        const auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), s.type);
        // The end check refuses a number with a tail such as "1x", which from_chars would read as
        // 1; a value beyond int32_t comes back as an error.
        if (type.empty() || error != std::errc() || end != type.data() + type.size())
            return MakeError(where + ": the kind \"" + type + "\" is not a number");
        sources.push_back(std::move(s));
    }
    if (!header)
        return MakeError("no header");
    return sources;
}

void RegisterHorseDropHandlers(HandlerTable& table, const std::filesystem::path& tablePath,
                               DropGuideAnswer otherItems)
{
    auto sources = std::make_shared<const std::vector<HorseDropSource>>(Load(tablePath));
    DropGuideAnswer earlier = std::move(otherItems);
    table.Register(Requests::DropGuide,
                   [sources, earlier](RequestContext& context) -> ReplyOf<ZevDropGuideResp>
                   {
                       ZevDropGuideReq req;
                       if (auto read = ParseInto(req, context.body); !read)
                           return BadRequestReply(context, read.error().message);
                       bool known = false;
                       for (const HorseDropSource& s : *sources)
                           known = known || s.itemName == req.itemName.view();
                       // The fallback gets the context, not the parsed request. Without a
                       // fallback, an unknown item goes on to Answer and gets an empty list.
                       if (!known && earlier)
                           return earlier(context);
                       return Answer(*sources, req);
                   });
}
} // namespace zev::devserver
