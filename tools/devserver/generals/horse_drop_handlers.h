#pragma once

#include "devserver/server/handler_table.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
struct ZevDropGuideResp;
} // namespace zev

namespace zev::devserver
{
class HandlerTable;

/// One place of the horse drop sources table: the horse's item id, the kind of place and its two ids.
struct HorseDropSource
{
    std::string itemName;
    int32_t type = 0;
    std::string id1;
    std::string id2;
};

/// Reads the sources table (CSV with the header "key,itemName,type,id1,id2", no quoted cells); a malformed
/// file is an error naming the line.
[[nodiscard]] Result<std::vector<HorseDropSource>> ReadHorseDropSources(const std::string& text);

/// "DropGuide" for the horses of the sources table at `tablePath` (each place open); any other item is
/// answered by the campaign's. An empty path lists no horse;
/// an unreadable table is logged and lists none.
/// Items the table does not name are answered by `otherItems` (the campaign's chapter items), when given.
using DropGuideAnswer = std::function<ReplyOf<ZevDropGuideResp>(RequestContext&)>;
void RegisterHorseDropHandlers(HandlerTable& table, const std::filesystem::path& tablePath,
                               DropGuideAnswer otherItems = {});
} // namespace zev::devserver
