#include "devserver/social/bonds_handlers.h"

#include "devserver/generals/develop_state.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "devserver/store/player_scope.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <optional>
#include <string>

namespace zev::devserver
{
namespace
{
constexpr int32_t Refused = 1;
constexpr int32_t ChildPosGold = 50;
constexpr int32_t BaseChildPos = 2;

struct Child
{
    std::string id;
    int32_t sex = 0;
    std::string name;
    std::string master;
    bool leftMaster = false;
    bool married = false;
};

Ref<Descendant> RecordOf(const Child& c)
{
    auto d = MakeRef<Descendant>();
    d->id = Text(c.id);
    d->sex = c.sex;
    d->name = Text(c.name);
    d->master = Text(c.master);
    d->isLeaveMaster = c.leftMaster;
    d->stageInfo = MakeRef<StageInfo>();
    d->aptitude = MakeRef<Aptitude>();
    if (c.married)
        d->partner = MakeRef<Partner>();
    return d;
}

Result<std::vector<Child>> Children(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT id, sex, name, master, left_master, married FROM player_descendants WHERE "
                         "account_id = ? AND zone = ? ORDER BY id",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    std::vector<Child> out;
    for (const SqlRow& r : *rows)
        out.push_back({SqlText(r[0]), static_cast<int32_t>(SqlInt(r[1])), SqlText(r[2]), SqlText(r[3]),
                       SqlInt(r[4]) != 0, SqlInt(r[5]) != 0});
    return out;
}

Result<void> Put(Database& db, const PlayerScope& p, const Child& c)
{
    return db.Execute("INSERT OR REPLACE INTO player_descendants VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                      {p.accountId, p.zone, c.id, int64_t{c.sex}, c.name, c.master, int64_t{c.leftMaster ? 1 : 0},
                       int64_t{c.married ? 1 : 0}});
}

Result<std::optional<Child>> FindChild(Database& db, const PlayerScope& p, const Text& id)
{
    auto all = Children(db, p);
    if (!all)
        return all.error();
    for (const Child& c : *all)
        if (c.id == id.str())
            return std::optional<Child>(c);
    return std::optional<Child>();
}

using Act = std::function<Result<HandlerReply>(PlayerScope&, Database&, RequestContext&)>;

HandlerReply WithPlayer(RequestContext& context, const Act& act)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ModeFailure(context.name, p.error().message);
    auto reply = act(*p, context.database, context);
    if (!reply)
        return ModeFailure(context.name, reply.error().message);
    if (!reply->IsError())
        if (auto saved = p->Save(context.database); !saved)
            return ModeFailure(context.name, saved.error().message);
    return *reply;
}

template <class Req>
void Add(HandlerTable& table, std::string_view name,
         std::function<Result<HandlerReply>(Req&, PlayerScope&, Database&, RequestContext&)> act)
{
    table.RegisterTyped<Req>(std::string(name),
                             [act](Req& req, RequestContext& context)
                             {
                                 return WithPlayer(context, [&](PlayerScope& p, Database& db, RequestContext& c)
                                                   { return act(req, p, db, c); });
                             });
}

HandlerReply NotOwned(RequestContext& c)
{
    return BadRequestReply(c, "not an owned general");
}

// A sworn reply of an owned general: its detail, sworn.
template <class Resp> Result<HandlerReply> SwornDetail(PlayerScope& p, const Text& name, RequestContext& c)
{
    const GeneralRecord* general = p.Find(name.str());
    if (!general)
        return NotOwned(c);
    Resp reply;
    reply.detail = DetailOf(*general);
    if constexpr (requires { reply.success; })
        reply.success = true;
    return HandlerReply::Message(reply);
}

Result<HandlerReply> DescendantReply(Database& db, PlayerScope& p, const Text& id, RequestContext& c,
                                     const std::function<void(Child&)>& change, auto reply)
{
    auto found = FindChild(db, p, id);
    if (!found)
        return found.error();
    if (!*found)
        return BadRequestReply(c, "no such descendant");
    change(**found);
    if (auto put = Put(db, p, **found); !put)
        return put.error();
    reply.descendant = RecordOf(**found);
    if constexpr (requires { reply.playerInfo; })
        reply.playerInfo = PlayerRecordOf(p);
    return HandlerReply::Message(reply);
}
} // namespace

void RegisterBondsHandlers(HandlerTable& table)
{
    using Ctx = RequestContext;
    Add<ZevWuJiangReq>(table, RequestName::EnterHongYanJieYi, [](ZevWuJiangReq& r, PlayerScope& p, Database&, Ctx& c)
                       { return SwornDetail<InitSwornResp>(p, r.wuJiangName, c); });
    Add<ZevWuJiangReq>(table, RequestName::JieYiTalk, [](ZevWuJiangReq& r, PlayerScope& p, Database&, Ctx& c)
                       { return SwornDetail<SwornTalkResp>(p, r.wuJiangName, c); });
    Add<ZevWuJiangReq>(table, RequestName::InitPackageInfo,
                       [](ZevWuJiangReq& r, PlayerScope& p, Database&, Ctx& c) -> Result<HandlerReply>
                       {
                           if (!p.Find(r.wuJiangName.str()))
                               return NotOwned(c);
                           InitGiftResp reply;
                           reply.success = true;
                           return HandlerReply::Message(reply);
                       });
    Add<UseGiftReq>(table, RequestName::UseJieYiGift, [](UseGiftReq& r, PlayerScope& p, Database&, Ctx& c)
                    { return SwornDetail<UseGiftResp>(p, r.wujName, c); });
    Add<SwornDrinkOrSleepReq>(
        table, RequestName::JieYiDrinkOrSleep,
        [](SwornDrinkOrSleepReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
        {
            const GeneralRecord* general = p.Find(r.wujName.str());
            if (!general)
                return NotOwned(c);
            SwornDrinkOrSleepResp reply;
            reply.detail = DetailOf(*general);
            reply.drinkCount = r.count;
            auto children = Children(db, p);
            if (!children)
                return children.error();
            if (children->empty()) // the first drink brings the player's first descendant
            {
                Child first{"child1", 1, "child of " + general->name, "", false, false};
                if (auto put = Put(db, p, first); !put)
                    return put.error();
                reply.descendant = MakeRef<DescendantDetail>();
                reply.descendant->id = Text(first.id);
                reply.descendant->sex = first.sex;
            }
            reply.playerInfo = PlayerRecordOf(p);
            return HandlerReply::Message(reply);
        });
    Add<ServerAccept>(table, RequestName::SureWeiWang, [](ServerAccept&, PlayerScope&, Database&, Ctx&) -> Result<HandlerReply>
                      {
                          PrestigeLevelUpResp reply;
                          reply.prestigeInfo = MakeRef<PrestigeInfo>();
                          reply.prestigeInfo->prestige = 1;
                          return HandlerReply::Message(reply);
                      });
    Add<BiographyReq>(table, RequestName::BiographyRewards,
                      [](BiographyReq& r, PlayerScope& p, Database&, Ctx& c) -> Result<HandlerReply>
                      {
                          const GeneralRecord* general = p.Find(r.wuJiangName.str());
                          if (!general)
                              return NotOwned(c);
                          BiographyResp reply;
                          reply.detail = DetailOf(*general);
                          reply.playerInfo = PlayerRecordOf(p);
                          return HandlerReply::Message(reply);
                      });

    Add<ServerAccept>(table, RequestName::InitChildInfo,
                      [](ServerAccept&, PlayerScope& p, Database& db, Ctx&) -> Result<HandlerReply>
                      {
                          auto children = Children(db, p);
                          if (!children)
                              return children.error();
                          InitDescendant reply;
                          for (const Child& child : *children)
                              reply.descendants.Add(RecordOf(child));
                          reply.maxChildPosCount = BaseChildPos;
                          return HandlerReply::Message(reply);
                      });
    Add<SetNickNameReq>(table, RequestName::SetChildName,
                        [](SetNickNameReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                        {
                            if (r.name.IsNullOrEmpty())
                                return BadRequestReply(c, "an empty name");
                            return DescendantReply(db, p, r.id, c, [&](Child& child) { child.name = r.name.str(); },
                                                   SetNickNameResp{});
                        });
    for (std::string_view name : {RequestName::SearchMarriageObject, RequestName::SearchSpecificObject})
        Add<SearchPartnerReq>(table, name, [](SearchPartnerReq&, PlayerScope&, Database&, Ctx&) -> Result<HandlerReply>
                              {
                                  SearchPartnerResp reply;
                                  reply.descendant = List<Ref<Descendant>>::New(); // no other families here
                                  return HandlerReply::Message(reply);
                              });
    Add<PostChildInfoReq>(table, RequestName::PublishMarriageInfo,
                          [](PostChildInfoReq& r, PlayerScope& p, Database& db, Ctx& c)
                          { return DescendantReply(db, p, r.id, c, [](Child&) {}, PostChildInfoResp{}); });
    Add<MarriageReq>(table, RequestName::GetMarriage,
                     [](MarriageReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                     {
                         auto found = FindChild(db, p, r.id);
                         if (!found)
                             return found.error();
                         if (!*found || (*found)->married || r.partnerId.IsNullOrEmpty())
                         {
                             MarriageResp refused;
                             refused.status = Refused;
                             return HandlerReply::Message(refused);
                         }
                         return DescendantReply(db, p, r.id, c, [](Child& child) { child.married = true; },
                                                MarriageResp{});
                     });
    Add<RevokeChildInfoReq>(table, RequestName::RevokeChildInfo,
                            [](RevokeChildInfoReq& r, PlayerScope& p, Database& db, Ctx& c)
                            { return DescendantReply(db, p, r.id, c, [](Child&) {}, RevokeChildInfoResp{}); });
    Add<BuyChildPosCountReq>(table, RequestName::BuyChildPosCount,
                             [](BuyChildPosCountReq&, PlayerScope& p, Database&, Ctx&) -> Result<HandlerReply>
                             {
                                 BuyChildPosCountResp reply;
                                 if (p.state.gold < ChildPosGold)
                                     reply.status = Refused;
                                 else
                                 {
                                     p.state.gold -= ChildPosGold;
                                     reply.buyChildPosCount = 1;
                                 }
                                 reply.maxChildPosCount = BaseChildPos + reply.buyChildPosCount;
                                 reply.playerInfo = PlayerRecordOf(p);
                                 return HandlerReply::Message(reply);
                             });
    Add<BuyApprenticePosCountReq>(table, RequestName::BuyMentorPos,
                                  [](BuyApprenticePosCountReq& r, PlayerScope& p, Database&, Ctx& c) -> Result<HandlerReply>
                                  {
                                      if (!p.Find(r.wujiangName.str()))
                                          return NotOwned(c);
                                      BuyChildPosCountResp reply;
                                      reply.maxChildPosCount = BaseChildPos;
                                      reply.playerInfo = PlayerRecordOf(p);
                                      return HandlerReply::Message(reply);
                                  });
    Add<ApprenticWujiangReq>(table, RequestName::ApprenticWujiang,
                             [](ApprenticWujiangReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                             {
                                 const GeneralRecord* master = p.Find(r.name.str());
                                 if (!master)
                                     return NotOwned(c);
                                 auto found = FindChild(db, p, r.id);
                                 if (!found)
                                     return found.error();
                                 if (!*found)
                                     return BadRequestReply(c, "no such descendant");
                                 (*found)->master = master->name;
                                 (*found)->leftMaster = false;
                                 if (auto put = Put(db, p, **found); !put)
                                     return put.error();
                                 ApprenticWujiangResp reply;
                                 reply.descendant = RecordOf(**found);
                                 reply.wujiang = SummaryOf(*master);
                                 reply.wujiang->mentor->apprenticesIn.Add(reply.descendant);
                                 reply.zevWuJiang = DetailOf(*master);
                                 return HandlerReply::Message(reply);
                             });
    Add<GraduateReq>(table, RequestName::MentoringDisciple,
                     [](GraduateReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                     {
                         const GeneralRecord* master = p.Find(r.name.str());
                         if (!master)
                             return NotOwned(c);
                         auto found = FindChild(db, p, r.id);
                         if (!found)
                             return found.error();
                         GraduateResp reply;
                         if (!*found || (*found)->master != master->name || (*found)->leftMaster)
                         {
                             reply.status = Refused;
                             return HandlerReply::Message(reply);
                         }
                         (*found)->leftMaster = true;
                         if (auto put = Put(db, p, **found); !put)
                             return put.error();
                         reply.master = SummaryOf(*master);
                         reply.master->mentor->apprenticesOut.Add(RecordOf(**found));
                         reply.wuJiang = DetailOf(*master);
                         return HandlerReply::Message(reply);
                     });
    Add<TrainBookReq>(table, RequestName::TrainChild,
                      [](TrainBookReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                      {
                          auto found = FindChild(db, p, r.id);
                          if (!found)
                              return found.error();
                          if (!*found)
                              return BadRequestReply(c, "no such descendant");
                          TrainBookResp reply;
                          reply.descendant = RecordOf(**found);
                          reply.descendantTrainInfo = MakeRef<TrainBookInfo>();
                          reply.playerInfo = PlayerRecordOf(p);
                          return HandlerReply::Message(reply);
                      });
    Add<TrainBuyBookReq>(table, RequestName::BuyTrainTimes,
                         [](TrainBuyBookReq&, PlayerScope& p, Database&, Ctx&) -> Result<HandlerReply>
                         {
                             TrainBuyBookResp reply;
                             reply.descendantTrainInfo = MakeRef<TrainBookInfo>();
                             reply.playerInfo = PlayerRecordOf(p);
                             return HandlerReply::Message(reply);
                         });
}
} // namespace zev::devserver
