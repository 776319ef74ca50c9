#include "devserver/events/carnival_handlers.h"

#include "core/crypto/base64.h"
#include "devserver/events/carnival_shop_handlers.h"
#include "devserver/events/event_claims.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/player_scope.h"
#include "protocol/codec.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"

#include <memory>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr int32_t Reached = 1;
constexpr int32_t Taken = 2;

struct GoalKind
{
    int32_t type;
    const char* claim;
};
constexpr GoalKind GoalKinds[] = {{1, "GetNewDailyPayGift"},   {2, "GetNewSpendGoldGift"},
                                  {3, "GetNewAccConsumptionGift"}, {6, "GetNewAccPayGift"},
                                  {7, "GetNewAccLoginGift"},   {8, "GetNewLianXuGift"}};

const GoalKind* GoalOf(int32_t type)
{
    for (const GoalKind& kind : GoalKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

std::string KeyOf(int32_t activityId, int32_t giftId)
{
    return std::to_string(activityId) + ":" + std::to_string(giftId);
}

Ref<ZevRewardItem> Gold(int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text("money_gold");
    item->count = count;
    return item;
}

Result<int32_t> StatusOf(RequestContext& context, const PlayerScope& p, const GoalKind& kind,
                         const CarnivalActivity& activity, const CarnivalRow& row)
{
    auto taken = EventClaimed(context.database, p, kind.claim, KeyOf(activity.activityID, row.giftID));
    if (!taken)
        return taken.error();
    return *taken ? Taken : (row.havaCount >= row.needCount ? Reached : 0);
}
} // namespace

std::vector<CarnivalActivity> CarnivalOfTitles(const std::vector<std::string>& titles)
{
    std::vector<CarnivalActivity> activities;
    int32_t id = 0;
    for (const std::string& title : titles)
    {
        CarnivalActivity activity;
        activity.activityID = ++id;
        activity.title = title;
        activity.rows = {{1, 1, 1, 30}, {2, 1, 10, 80}};
        activities.push_back(std::move(activity));
    }
    return activities;
}

void RegisterCarnivalHandlers(HandlerTable& table, std::vector<CarnivalActivity> activities)
{
    auto shared = std::make_shared<const std::vector<CarnivalActivity>>(std::move(activities));
    // Replaces the main city's list of bare entries.
    table.Replace(
        std::string(RequestName::GetActivityList),
        TypedHandler<firstJiaNianHuaReq>([shared](firstJiaNianHuaReq&, RequestContext& context)
        {
            TotalDataResp reply;
            reply.leftdata = MakeRef<LeftData>();
            reply.rightdata = MakeRef<RightData>();
            if (shared->empty())
                return HandlerReply::Message(reply);
            auto p = PlayerScope::Load(context);
            if (!p)
                return ModeFailure(context.name, p.error().message);
            for (const CarnivalActivity& activity : *shared)
            {
                auto entry = MakeRef<LeftSingledata>();
                entry->activityID = activity.activityID;
                entry->activityType = activity.activityType;
                entry->activityTitle = Text(activity.title);
                entry->activityIntro = Text(activity.title);
                entry->activityContent = Text(activity.title);
                entry->endTime = activity.endTime;
                reply.leftdata->leftsingledata.Add(entry);
                if (auto shop = AddCarnivalShopRecords(context, *p, activity, *reply.rightdata); !shop)
                    return ModeFailure(context.name, shop.error().message);
                const GoalKind* kind = GoalOf(activity.activityType);
                if (!kind)
                    continue;
                auto goals = MakeRef<FirstActivity>();
                goals->activityID = activity.activityID;
                for (const CarnivalRow& row : activity.rows)
                {
                    auto status = StatusOf(context, *p, *kind, activity, row);
                    if (!status)
                        return ModeFailure(context.name, status.error().message);
                    auto goal = MakeRef<FirstSingleActivity>();
                    goal->giftID = row.giftID;
                    goal->havaCount = row.havaCount;
                    goal->needCount = row.needCount;
                    goal->ReceivedStatus = *status;
                    goal->activityTarget = Text(activity.title);
                    goal->rewardItemList.Add(Gold(row.gold));
                    goals->firstsinglelist.Add(goal);
                }
                reply.rightdata->firstactivitylist.Add(goals);
            }
            return HandlerReply::Message(reply);
        }));
    for (const GoalKind& kind : GoalKinds)
        table.RegisterTyped<rightActivityClickReq>(
            kind.claim,
            [shared, &kind](rightActivityClickReq& request, RequestContext& context)
            {
                const CarnivalActivity* activity = nullptr;
                for (const CarnivalActivity& a : *shared)
                    if (a.activityID == request.activityID && a.activityType == kind.type)
                        activity = &a;
                const CarnivalRow* row = nullptr;
                if (activity)
                    for (const CarnivalRow& r : activity->rows)
                        if (r.giftID == request.giftID)
                            row = &r;
                if (!row)
                    return BadRequestReply(context, "no such carnival row");
                auto p = PlayerScope::Load(context);
                if (!p)
                    return ModeFailure(context.name, p.error().message);
                bool took = false;
                if (row->havaCount >= row->needCount)
                {
                    auto claimed = TakeEventClaim(context.database, *p, kind.claim,
                                                  KeyOf(activity->activityID, row->giftID));
                    if (!claimed)
                        return ModeFailure(context.name, claimed.error().message);
                    took = *claimed;
                }
                if (took)
                {
                    p->state.gold += row->gold;
                    if (auto saved = p->Save(context); !saved)
                        return ModeFailure(context.name, saved.error().message);
                }
                auto status = StatusOf(context, *p, kind, *activity, *row);
                if (!status)
                    return ModeFailure(context.name, status.error().message);
                ZevGetHuoDongGiftResp reply;
                reply.success = took;
                reply.gift = MakeRef<ZevHuoDongGift>();
                reply.gift->id = row->giftID;
                reply.gift->count = row->havaCount;
                reply.gift->needCount = row->needCount;
                reply.gift->ReceivedStatus = *status;
                reply.playerInfo = PlayerRecordOf(*p);
                return HandlerReply::Message(reply);
            });
    RegisterCarnivalShopHandlers(table, shared);
    table.RegisterTyped<SigleActivityReq>(std::string(RequestName::GetSigleActivity),
                                          [](SigleActivityReq& request, RequestContext&)
                                          {
                                              SigleActivityResp reply;
                                              reply.type = request.type;
                                              SigleActivityReq payload;
                                              payload.type = request.type;
                                              reply.datas = Text(Base64Encode(Serialize(payload)));
                                              return HandlerReply::Message(reply);
                                          });
}
} // namespace zev::devserver
