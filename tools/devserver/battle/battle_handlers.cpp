/*
 * Answers a campaign battle start with the level stored for the asked chapter and stage. The
 * request's two ids form a file name, the file is checked, read and parsed as a PBLevelInfo, and
 * its first level is sent back. The steps that can fail before that answer end in the same error
 * code through NoStage, with a text that tells which stage and why.
 */
#include "devserver/battle/battle_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/wire.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"

#include <fstream>
#include <iterator>
#include <string>

namespace zev::devserver
{
namespace
{
// Level sources are small; a bigger file is not one.
constexpr std::uintmax_t MaxLevelBytes = 4u << 20;

// Builds one text for the different causes: stage 9-99 without a file gives "no level for stage
// 9-99: no level_9_99.json".
HandlerReply NoStage(const ZevStartPVEPB& request, const std::string& why)
{
    return HandlerReply::Error(ServerCode::unkownError, "no level for stage " + std::to_string(request.daguanID) + "-" +
                                                            std::to_string(request.xiaoguanID) + ": " + why);
}
} // namespace

void RegisterBattleHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    table.RegisterTyped<ZevStartPVEPB>("PVEBattle",
                                       [levelFolder](ZevStartPVEPB& request, RequestContext&) -> HandlerReply
                                       {
                                           // The ids are numbers, so the name cannot leave the folder.
                                           const std::string name = "level_" + std::to_string(request.daguanID) + "_" +
                                                                    std::to_string(request.xiaoguanID) + ".json";
                                           const std::filesystem::path path = levelFolder / name;
                                           // With an error code the filesystem calls report a
                                           // missing or unreadable path instead of throwing out of
                                           // the handler.
                                           std::error_code ec;
                                           // The empty folder is tested first: joined to an empty
                                           // path, the name alone would be looked up in the
                                           // working directory.
                                           if (levelFolder.empty() || !std::filesystem::is_regular_file(path, ec))
                                               return NoStage(request, "no " + name);
                                           // Checked before the file is read into memory. If the
                                           // size cannot be read, file_size returns the largest
                                           // value of its type, so that case is refused here too.
                                           if (std::filesystem::file_size(path, ec) > MaxLevelBytes)
                                               return NoStage(request, name + " is too large");
                                           std::ifstream in(path, std::ios::binary);
                                           // The extra parentheses around the first iterator keep
                                           // this a variable; without them the line would declare
                                           // a function.
                                           const std::string text((std::istreambuf_iterator<char>(in)),
                                                                  std::istreambuf_iterator<char>());
                                           // The file name is passed along for the parser's error
                                           // message, which NoStage then puts after the stage.
                                           auto file = MessageFromJsonText<PBLevelInfo>(text, name);
                                           if (!file)
                                               return NoStage(request, file.error().message);
                                           return HandlerReply::Message(*(*file)->firstLevelInfo);
                                       });
}
} // namespace zev::devserver
