#include "devserver/social/bonds_handlers.h"

#include "devserver/generals/develop_state.h"
#include "devserver/server/handler_table.h"
#include "devserver/social/sworn_state.h"
#include "devserver/store/database.h"
#include "devserver/store/player_scope.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <algorithm>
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

Ref<PrestigeInfo> PrestigeOf(const BondsRow& bonds)
{
    auto info = MakeRef<PrestigeInfo>();
    info->prestige = bonds.prestige;
    info->crit = bonds.prestige * 10;
    info->defCrit = bonds.prestige * 5;
    return info;
}

// One sworn action of an owned, sworn general: `act` changes the relation and the player's bonds and answers the
// favour gained, or none to refuse (status-free replies answer a bad request); `fill` completes the reply, whose
// detail and prestige flag are the state after the action.
template <class Resp>
Result<HandlerReply> SwornAct(Database& db, PlayerScope& p, const Text& name, RequestContext& c,
                              const std::function<std::optional<int32_t>(SwornRow&, BondsRow&)>& act,
                              const std::function<void(Resp&, const SwornRow&, int32_t)>& fill)
{
    const GeneralRecord* general = p.Find(name.str());
    if (!general)
        return NotOwned(c);
    auto row = LoadSworn(db, p, general->name);
    if (!row)
        return row.error();
    auto bonds = LoadBonds(db, p);
    if (!bonds)
        return bonds.error();
    const std::optional<int32_t> gained = act(*row, *bonds);
    if (!gained)
        return BadRequestReply(c, "nothing left to do today");
    if (auto saved = SaveSworn(db, p, *row); !saved)
        return saved.error();
    if (auto saved = SaveBonds(db, p, *bonds); !saved)
        return saved.error();
    auto can = CanLevelUpPrestige(db, p, *bonds);
    if (!can)
        return can.error();
    Resp reply;
    reply.detail = SwornDetailOf(*general, *row);
    reply.canLevelUpPrestige = *can;
    fill(reply, *row, *gained);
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

void RegisterBondsHandlers(HandlerTable& table, bool sleepGivesBirth)
{
    using Ctx = RequestContext;
    Add<ZevWuJiangReq>(table, RequestName::EnterHongYanJieYi,
                       [](ZevWuJiangReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                       {
                           const GeneralRecord* general = p.Find(r.wuJiangName.str());
                           if (!general)
                               return NotOwned(c);
                           auto row = LoadSworn(db, p, general->name);
                           if (!row)
                               return row.error();
                           InitSwornResp reply;
                           reply.success = row->sworn;
                           if (!row->sworn)
                               return HandlerReply::Message(reply);
                           auto bonds = LoadBonds(db, p);
                           if (!bonds)
                               return bonds.error();
                           auto can = CanLevelUpPrestige(db, p, *bonds);
                           if (!can)
                               return can.error();
                           reply.detail = SwornDetailOf(*general, *row);
                           reply.wujNames = List<Text>::New();
                           const bool female = sworn_rules::IsFemale(general->name);
                           for (const GeneralRecord& g : p.state.generals)
                               if (sworn_rules::IsFemale(g.name) == female)
                                   reply.wujNames.Add(Text(g.name));
                           reply.buffs = List<float>::New();
                           for (float buff : {0.01f, 0.02f, 0.03f, 0.04f, 0.05f})
                               reply.buffs.Add(buff);
                           reply.curDailyTalkCount = row->talks;
                           reply.maxDailyTalkCount = sworn_rules::MaxTalks;
                           reply.drinkOrSleepPrice = sworn_rules::DrinkGold;
                           reply.canLevelUpPrestige = *can;
                           return HandlerReply::Message(reply);
                       });
    Add<ZevWuJiangReq>(table, RequestName::JieYiTalk,
                       [](ZevWuJiangReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                       {
                           return SwornAct<SwornTalkResp>(db, p, r.wuJiangName, c,
                                           [](SwornRow& row, BondsRow&) -> std::optional<int32_t>
                                           {
                                               if (row.talks >= sworn_rules::MaxTalks)
                                                   return std::nullopt;
                                               ++row.talks;
                                               row.Gain(sworn_rules::TalkExp);
                                               return sworn_rules::TalkExp;
                                           },
                                           [](SwornTalkResp& reply, const SwornRow& row, int32_t val)
                                           {
                                               reply.val = val;
                                               reply.curDailyTalkCount = row.talks;
                                               reply.maxDailyTalkCount = sworn_rules::MaxTalks;
                                           });
                       });
    Add<ZevWuJiangReq>(table, RequestName::InitPackageInfo,
                       [](ZevWuJiangReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                       {
                           if (!p.Find(r.wuJiangName.str()))
                               return NotOwned(c);
                           auto row = LoadSworn(db, p, r.wuJiangName.str());
                           auto bonds = LoadBonds(db, p);
                           if (!row)
                               return row.error();
                           if (!bonds)
                               return bonds.error();
                           InitGiftResp reply;
                           reply.success = true;
                           for (const Ref<GiftItem>& gift : GiftsOf(*bonds, *row))
                               reply.gifts.Add(gift);
                           for (float rate : sworn_rules::Rates)
                               reply.rates.Add(rate);
                           return HandlerReply::Message(reply);
                       });
    Add<UseGiftReq>(table, RequestName::UseJieYiGift,
                    [](UseGiftReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                    {
                        const std::string giftId = r.itemId.str();
                        int32_t used = 0;
                        int32_t left = 0;
                        auto reply = SwornAct<UseGiftResp>(
                            db, p, r.wujName, c,
                            [&](SwornRow& row, BondsRow& bonds) -> std::optional<int32_t>
                            {
                                int32_t& held = bonds.gifts[giftId];
                                used = std::min(held, r.count);
                                if (!row.sworn)
                                    used = std::min(used, sworn_rules::MaxGiftsBeforeSworn - row.giftsGiven);
                                if (used <= 0)
                                    return std::nullopt;
                                held -= used;
                                left = held;
                                const int32_t status = std::stoi(sworn_rules::PreferenceOf(giftId));
                                const auto gain = static_cast<int32_t>(static_cast<float>(sworn_rules::GiftFavour * used) *
                                                                       sworn_rules::Rates[status]);
                                if (row.sworn)
                                    row.Gain(gain);
                                else
                                    row.giftsGiven += used;
                                if (std::find(row.revealed.begin(), row.revealed.end(), giftId) == row.revealed.end())
                                    row.revealed.push_back(giftId); // giving tells the player the preference
                                return gain;
                            },
                            [&](UseGiftResp& out, const SwornRow&, int32_t)
                            {
                                out.success = true;
                                out.useCount = used;
                                out.giftItem = MakeRef<GiftItem>();
                                out.giftItem->giftId = r.itemId;
                                out.giftItem->count = left;
                                out.giftItem->status = Text(sworn_rules::PreferenceOf(giftId));
                            });
                        return reply;
                    });
    Add<SwornDrinkOrSleepReq>(
        table, RequestName::JieYiDrinkOrSleep,
        [sleepGivesBirth](SwornDrinkOrSleepReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
        {
            const bool sleep = sworn_rules::IsFemale(r.wujName.str());
            const int32_t count = sleep ? 1 : std::max(1, r.count);
            auto children = Children(db, p);
            if (!children)
                return children.error();
            std::optional<Child> born;
            auto reply = SwornAct<SwornDrinkOrSleepResp>(
                db, p, r.wujName, c,
                [&](SwornRow& row, BondsRow&) -> std::optional<int32_t>
                {
                    const int32_t max = sleep ? sworn_rules::MaxSleeps : sworn_rules::MaxDrinks;
                    if (row.actions + count > max || (!sleep && p.state.gold < count * sworn_rules::DrinkGold))
                        return std::nullopt;
                    if (!sleep)
                        p.state.gold -= count * sworn_rules::DrinkGold;
                    row.actions += count;
                    const int32_t gain = (sleep ? sworn_rules::SleepExp : sworn_rules::DrinkExp) * count;
                    row.Gain(gain);
                    // The player's first descendant comes with his first drink or sleep; with the test switch on,
                    // every sleep brings one.
                    if (children->empty() || (sleep && sleepGivesBirth))
                        born = Child{"child" + std::to_string(children->size() + 1),
                                     static_cast<int32_t>(children->size() % 2 == 0 ? 1 : 0),
                                     "", "", false, false};
                    return gain;
                },
                [&](SwornDrinkOrSleepResp& out, const SwornRow&, int32_t val)
                {
                    out.val = val;
                    out.drinkCount = count;
                    out.playerInfo = PlayerRecordOf(p);
                    if (born)
                    {
                        out.descendant = MakeRef<DescendantDetail>();
                        out.descendant->id = Text(born->id);
                        out.descendant->sex = born->sex;
                    }
                });
            if (reply && born)
                if (auto put = Put(db, p, *born); !put)
                    return put.error();
            return reply;
        });
    Add<ServerAccept>(table, RequestName::SureWeiWang,
                      [](ServerAccept&, PlayerScope& p, Database& db, Ctx&) -> Result<HandlerReply>
                      {
                          auto bonds = LoadBonds(db, p);
                          if (!bonds)
                              return bonds.error();
                          auto can = CanLevelUpPrestige(db, p, *bonds);
                          if (!can)
                              return can.error();
                          PrestigeLevelUpResp reply;
                          if (!*can)
                          {
                              reply.status = Refused;
                              return HandlerReply::Message(reply);
                          }
                          ++bonds->prestige;
                          if (auto saved = SaveBonds(db, p, *bonds); !saved)
                              return saved.error();
                          reply.prestigeInfo = PrestigeOf(*bonds);
                          return HandlerReply::Message(reply);
                      });
    Add<BiographyReq>(table, RequestName::BiographyRewards,
                      [](BiographyReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                      {
                          const GeneralRecord* general = p.Find(r.wuJiangName.str());
                          if (!general)
                              return NotOwned(c);
                          auto row = LoadSworn(db, p, general->name);
                          if (!row)
                              return row.error();
                          if (row->BiographyStatus(r.id) != 1)
                              return BadRequestReply(c, "that biography is not ready");
                          row->received.push_back(r.id);
                          if (auto saved = SaveSworn(db, p, *row); !saved)
                              return saved.error();
                          p.state.gold += sworn_rules::BiographyGold;
                          BiographyResp reply;
                          reply.detail = SwornDetailOf(*general, *row);
                          for (const Ref<BiographyInfo>& bio : reply.detail->favorInfo->swornInfo->biographies)
                              if (bio->id == r.id)
                                  for (const Ref<ZevRewardItem>& reward : bio->rewards)
                                      reply.rewards.Add(reward);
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
