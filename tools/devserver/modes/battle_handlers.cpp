/*
 * Answers battle starts with a level read from a JSON file, and describes the event stage before
 * it is fought. Each start settles on a chapter and a stage; one helper turns them into a file
 * name, reads the file and turns a read error into a reply. Campaign and biography starts then
 * compare the player's stamina with the cost, without spending it. The file is read again for each
 * request, so the handlers share no state and hold only their own copies of the folder path.
 */
#include "devserver/modes/battle_handlers.h"

#include "devserver/modes/campaign_handlers.h"
#include "devserver/modes/side_campaign_handlers.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "engine/base/log.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/campaign.h"

#include <fstream>
#include <iterator>
#include <string>

namespace zev::devserver
{
namespace
{
// The biographies' stages are fought on the first chapter's levels of the same number.
constexpr int32_t BiographyLevelChapter = 1;
// The script-driven event stage: one stage per activity, fought on a campaign level.
constexpr int32_t EventLevelChapter = 1;
// Both the file the event start reads, level_1_3.json, and the last digits of the level id in the
// event info come from this number.
constexpr int32_t EventLevelStage = 3;

// Puts the stage in front of the reader's own message, as in "no level for stage 9-99: no
// level_9_99.json".
Failure NoStage(int32_t chapter, int32_t stage, const std::string& why)
{
    return HandlerReply::Error(ServerCode::unkownError, "no level for stage " + std::to_string(chapter) + "-" +
                                                            std::to_string(stage) + ": " + why);
}

// The level of a chapter's stage; the ids are numbers, so the name cannot leave the folder.
ReplyOf<LevelInfo> LevelOf(const std::filesystem::path& levelFolder, int32_t chapter, int32_t stage)
{
    const std::string name = "level_" + std::to_string(chapter) + "_" + std::to_string(stage) + ".json";
    auto level = ReadLevelSource(levelFolder, name);
    if (!level)
        return NoStage(chapter, stage, level.error().message);
    // One dereference opens the Result and the other the Ref, which ReadLevelSource does not
    // return as null.
    return ReplyOf(**level);
}

// A fight the player cannot pay for is refused before it starts; the win at its end spends the stamina.
std::optional<Failure> RefuseWithoutPower(RequestContext& context, int32_t cost)
{
    // The player is loaded only to look at his stamina, and nothing is saved here.
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    // Having exactly the cost is enough: with a cost of 6, a stamina of 5 is refused and 6 may
    // start. The empty optional below means that the fight may go on.
    if (p->state.power < cost)
        return HandlerReply::Error(ServerCode::noPower, "not enough stamina");
    return std::nullopt;
}
} // namespace

// The lambdas copy the folder path, because the handlers stay in the table after this function's
// parameter is gone.
void RegisterBattleHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    table.RegisterTyped<ZevStartPVEPB>(Requests::PVEBattle,
                                       [levelFolder](ZevStartPVEPB& request, RequestContext& context) -> ReplyOf<LevelInfo>
                                       {
                                           auto level =
                                               LevelOf(levelFolder, request.daguanID, request.xiaoguanID);
                                           // The level error is returned before the stamina is
                                           // looked at, so a player without stamina who asks for a
                                           // stage without a file still hears about the stage.
                                           if (level.IsError())
                                               return level;
                                           if (auto refused = RefuseWithoutPower(context, CampaignStagePower))
                                               return *refused;
                                           return level;
                                       });
    table.ReadsFirst(Requests::PVEBattle.name); // the level and the stamina are only read: the win pays
    table.RegisterTyped<ZevStartLieZhuanReq>(
        Requests::LieZhuanBattle,
        [levelFolder](ZevStartLieZhuanReq& request, RequestContext& context) -> ReplyOf<LevelInfo>
        {
            // The general has to be named, but the name does not choose the level: two generals'
            // stages of the same number are fought on the same one.
            if (request.wuJiangName.IsNullOrEmpty())
                return HandlerReply::Error(ServerCode::WRONG_PB, "a biography fight names its general");
            auto level = LevelOf(levelFolder, BiographyLevelChapter, request.xiaoguanId);
            if (level.IsError())
                return level;
            if (auto refused = RefuseWithoutPower(context, BiographyStagePower))
                return *refused;
            return level;
        });
    table.RegisterTyped<ZevGlobalPVEInfoReq>(Requests::InitGeneralBattle,
                                             [](ZevGlobalPVEInfoReq& request, RequestContext&) -> ReplyOf<ZevGlobalPVEInfoResp>
                                             {
                                                 ZevGlobalPVEInfoResp reply;
                                                 reply.activityID = request.activityID;
                                                 // Activity 7 gives level id 703. The start handler
                                                 // below reads neither this id nor the activity.
                                                 reply.levelID = request.activityID * 100 + EventLevelStage;
                                                 reply.levelName =
                                                     Text("活动关卡 " + std::to_string(request.activityID));
                                                 for (const char* item : {"item_cailiao_1", "item_xiaohao_saodangling"})
                                                     reply.rewards.Add(Text(item));
                                                 return ReplyOf(reply);
                                             });
    table.RegisterTyped<ZevStartGlobalPVEPB>(Requests::StartGeneralBattle,
                                             [levelFolder](ZevStartGlobalPVEPB&, RequestContext&) -> ReplyOf<LevelInfo>
                                             { return LevelOf(levelFolder, EventLevelChapter, EventLevelStage); });
}
ReplyOf<LevelInfo> StageLevelReply(const std::filesystem::path& levelFolder, int32_t chapter, int32_t stage)
{
    return LevelOf(levelFolder, chapter, stage);
}

Result<Ref<LevelInfo>> ReadLevelSource(const std::filesystem::path& levelFolder, const std::string& name)
{
    const std::filesystem::path path = levelFolder / name;
    std::error_code ec;
    // An empty folder needs its own check, since joining it with the name would give a path
    // relative to the working directory. With the error_code a failed lookup becomes a false
    // result instead of an exception.
    if (levelFolder.empty() || !std::filesystem::is_regular_file(path, ec))
        return MakeError("no " + name);
    // The size is checked before the content is read into memory. If the size cannot be had,
    // file_size returns the largest value of its type, so that case ends here too.
    if (std::filesystem::file_size(path, ec) > MaxLevelBytes)
        return MakeError(name + " is too large");
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto file = MessageFromJsonText<PBLevelInfo>(text, name);
    if (!file)
        return file.error();
    // A file can parse and still lack this part. The callers dereference the returned Ref without
    // a check, so null has to become an error here.
    if (!(*file)->firstLevelInfo)
        return MakeError(name + " holds no level");
    return (*file)->firstLevelInfo;
}

ReplyOf<LevelInfo> LevelSourceReply(const std::filesystem::path& levelFolder, const std::string& name)
{
    auto level = ReadLevelSource(levelFolder, name);
    if (!level)
        return HandlerReply::Error(ServerCode::unkownError, level.error().message);
    return ReplyOf(**level);
}
} // namespace zev::devserver
