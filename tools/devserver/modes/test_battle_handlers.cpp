/*
 * Answers the two test battle requests with one level read from disk. Both go through TestLevel,
 * which first checks the named generals against the stored player and then reads the file anew for
 * each request, so a changed level is served without registering again.
 */
#include "devserver/modes/test_battle_handlers.h"

#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/requests/battle.h"

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr int32_t NotOwned = 923;

ReplyOf<LevelInfo> TestLevel(RequestContext& context, const std::filesystem::path& levelFolder,
                       std::initializer_list<const List<Text>*> formations)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    // A null list and an empty name are passed over, so an absent side or an empty place is no
    // error. Both sides are checked against the same player.
    for (const List<Text>* names : formations)
        if (*names)
            for (const Text& name : **names)
                if (!name.IsNullOrEmpty() && !p->Find(name.str()))
                    return HandlerReply::Error(NotOwned, "the player has no general " + name.str());
    const std::filesystem::path path = levelFolder / "level_pvp.json";
    std::error_code ec;
    // Size is checked before anything is read, so an oversized file never reaches memory. Should
    // file_size fail, it returns the largest value, which also ends in this refusal.
    if (levelFolder.empty() || !std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) > MaxLevelBytes)
        return HandlerReply::Error(ServerCode::unkownError, "no test battle level");
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto file = MessageFromJsonText<PBLevelInfo>(text, "level_pvp.json");
    // A file that parses but holds no first level is refused as well, as the reply below
    // dereferences it.
    if (!file || !(*file)->firstLevelInfo)
        return HandlerReply::Error(ServerCode::unkownError, "the test battle level does not read");
    return ReplyOf(*(*file)->firstLevelInfo);
}
} // namespace

void RegisterTestBattleHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    // Each handler keeps its own copy of the folder, since it runs after this function's parameter
    // is gone.
    table.RegisterTyped<PVPReq>(Requests::TestPVPVBattle,
                                [levelFolder](PVPReq& req, RequestContext& context) -> ReplyOf<LevelInfo> {
                                    return TestLevel(context, levelFolder, {&req.wujiangs, &req.oppwujiangs});
                                });
    table.RegisterTyped<PVEReq>(Requests::TestPVEBattle,
                                [levelFolder](PVEReq& req, RequestContext& context) -> ReplyOf<LevelInfo> {
                                    return TestLevel(context, levelFolder, {&req.wujiangs, &req.oppwujiangs});
                                });
}
} // namespace zev::devserver
