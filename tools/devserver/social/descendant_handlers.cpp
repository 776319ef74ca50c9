/*
 * Serves the requests about a player's children, from naming a newborn to training, marriage and
 * graduation. RegisterDescendantHandlers binds a function to each request through Add, which
 * bundles player, database and time into a Call. A handler loads what it needs, runs a chain of
 * checks whose first match becomes the reply's status, and changes and saves rows when the status
 * stayed 0. A child moves through the stages 0 newborn, 1 grown, 2 apprentice, 3 trained and 4
 * married. Storage failures travel as the Result's error, apart from statuses. OfferTrainedChild
 * writes a finished, offered child without those requests.
 */
#include "devserver/social/descendant_handlers.h"

#include "devserver/gamedata/descendant_state.h"
#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/feature_services.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/shop/vip_rules.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social_records.h"
#include "protocol/requests/bonds.h"

#include <algorithm>
#include <optional>
#include <random>

namespace zev::devserver
{
using namespace descendant_rules;

namespace
{
// Refusals, one numbering per request (the client shows a text per status).
namespace name_status
{
constexpr int32_t Empty = 1, TooLong = 2, NotNewborn = 3;
// The limit counts bytes, as std::string::size does, so 36 ASCII letters fit as well and a 37th
// byte is refused.
constexpr size_t MaxBytes = 36; // twelve characters of three UTF-8 bytes
} // namespace name_status

// What a handler works with during one request. The members refer to objects of the running
// request, so a Call must not be kept after the handler returns.
struct Call
{
    PlayerScope& p;
    Database& db;
    RequestContext& c;
    int64_t now;
};

// Registers act to run on the calling player. The type_identity_t keeps the last parameter out of
// template deduction: Resp comes from the descriptor alone, and a lambda or function pointer can
// convert to std::function. The handlers change gold and silver in p.state without a player save
// of their own; they rely on the AfterAct mode asked for here.
template <class Req, class Resp>
void Add(HandlerTable& table, const RequestDescriptor<Req, Resp>& request,
         std::type_identity_t<std::function<Result<ReplyOf<Resp>>(Req&, Call&)>> act)
{
    // The outer lambda copies act because the table calls it after Add has returned; the inner one
    // may capture by reference, as it works within one request.
    table.RegisterTyped(request,
                             [act](Req& req, RequestContext& context) -> ReplyOf<Resp>
                             {
                                 return ActOnPlayer(context, PlayerSave::AfterAct,
                                                    [&](PlayerScope& p)
                                                    {
                                                        Call call{p, context.database, context, context.now};
                                                        return act(req, call);
                                                    });
                             });
}

Result<int32_t> VipOf(Call& k)
{
    auto points = StoredVipPoints(k.db, k.p.accountId, k.p.zone);
    if (!points)
        return points.error();
    return VipLevelOf(*points);
}

// The player's record with the VIP fields filled in from the stored points. Call it after the last
// change to p.state, so that the client gets the gold and silver left after a purchase.
Result<Ref<ZevPlayerInfo>> PlayerInfoOf(Call& k)
{
    Ref<ZevPlayerInfo> info = PlayerRecordOf(k.p);
    auto points = StoredVipPoints(k.db, k.p.accountId, k.p.zone);
    if (!points)
        return points.error();
    FillVipRecord(*info, *points);
    return info;
}

Result<Ref<Descendant>> Record(Call& k, const ChildRow& row)
{
    return RecordOf(k.db, k.p.state.nickName, row, k.now);
}

// Looks a child up among the caller's own in his current zone. There are three outcomes: an error
// when storage fails, an empty optional when he has no child of that id, or the row. Handlers
// therefore test the Result first and the optional inside it second.
Result<std::optional<ChildRow>> Own(Call& k, const Text& id)
{
    return LoadChild(k.db, k.p.accountId, k.p.zone, id.str(), k.now);
}

// The general's summary and detail with its master record.
Result<std::pair<Ref<WuJiangBase>, Ref<ZevWuJiang>>> MasterRecords(Call& k, const GeneralRecord& general)
{
    Ref<WuJiangBase> summary = SummaryOf(general);
    Ref<ZevWuJiang> detail = DetailOf(general);
    if (auto filled = FillMentor(k.db, k.p, summary.get(), detail.get(), k.now); !filled)
        return filled.error();
    return std::pair{summary, detail};
}

// Counts the children now learning from that general. A graduate keeps his master's name but has
// leftMaster set, so he no longer takes up a slot.
Result<int32_t> ApprenticesIn(Call& k, const std::string& general)
{
    auto children = LoadChildren(k.db, k.p.accountId, k.p.zone, k.now);
    if (!children)
        return children.error();
    return static_cast<int32_t>(std::count_if(children->begin(), children->end(),
                                              [&](const ChildRow& c) { return c.master == general && !c.leftMaster; }));
}

// The reply, carrying the child's record when there is one.
template <class Resp> Result<ReplyOf<Resp>> ReplyWithChild(Call& k, Resp reply, const std::optional<ChildRow>& row)
{
    // The record is built from the row as it stands now, so a handler has to finish its changes
    // before it calls this. Without a row the reply goes out with its status and no child.
    if (row)
    {
        auto record = Record(k, *row);
        if (!record)
            return record.error();
        reply.descendant = *record;
    }
    return ReplyOf<Resp>(reply);
}

// Gives a newborn its name and starts its growth: the end is the present time plus growMs. The
// child stays at stage 0 until that time has passed.
Result<ReplyOf<SetNickNameResp>> SetName(SetNickNameReq& r, Call& k, int64_t growMs)
{
    auto row = Own(k, r.id);
    if (!row)
        return row.error();
    SetNickNameResp reply;
    const std::string name = r.name.str();
    // This check comes first because the rest of the chain looks at the name alone and an unknown
    // id must not get past it. The stage is not enough: a named child is still at stage 0 while it
    // grows, so an existing name has to refuse the second one.
    if (!*row || (*row)->stage != 0 || !(*row)->name.empty())
        reply.status = name_status::NotNewborn;
    else if (name.find_first_not_of(" \t\r\n") == std::string::npos)
        reply.status = name_status::Empty;
    else if (name.size() > name_status::MaxBytes)
        reply.status = name_status::TooLong;
    if (reply.status != 0)
        return ReplyWithChild(k, reply, *row);
    (*row)->name = name;
    (*row)->growEndsMs = k.now + growMs;
    (*row)->growTotalMs = growMs;
    if (auto saved = SaveChild(k.db, k.p.accountId, k.p.zone, **row); !saved)
        return saved.error();
    return ReplyWithChild(k, reply, *row);
}

// Places a grown child with one of the player's generals, which takes one of that general's slots
// and moves the child to stage 2.
Result<ReplyOf<ApprenticWujiangResp>> Apprentice(ApprenticWujiangReq& r, Call& k)
{
    constexpr int32_t NoChild = 1, NotGrown = 2, NotOwned = 3, Full = 4;
    ApprenticWujiangResp reply;
    auto row = Own(k, r.id);
    if (!row)
        return row.error();
    // The pointer is null for a general the player does not own. The chain below turns that into
    // NotOwned, so the code after it can use master freely.
    const GeneralRecord* master = k.p.Find(r.name.str());
    if (!*row)
        reply.status = NoChild;
    else if ((*row)->stage != 1 || !(*row)->master.empty())
        reply.status = NotGrown;
    else if (!master)
        reply.status = NotOwned;
    if (reply.status != 0)
        return ReplyWithChild(k, reply, *row);
    auto in = ApprenticesIn(k, master->name);
    auto buys = MentorBuys(k.db, k.p, master->name);
    if (!in)
        return in.error();
    if (!buys)
        return buys.error();
    // The child itself has no master yet and is not in the count. With one base slot and one
    // bought, the second child finds 1 of 2 taken and fits; the third finds 2 of 2 and is refused.
    if (*in >= BaseApprentices + *buys)
    {
        reply.status = Full;
        return ReplyWithChild(k, reply, *row);
    }
    (*row)->master = master->name;
    (*row)->leftMaster = false;
    (*row)->stage = 2;
    // The save has to precede MasterRecords: FillMentor works from the database, and the general's
    // apprentice list in the reply must already show this child.
    if (auto saved = SaveChild(k.db, k.p.accountId, k.p.zone, **row); !saved)
        return saved.error();
    auto records = MasterRecords(k, *master);
    if (!records)
        return records.error();
    reply.wujiang = records->first;
    reply.zevWuJiang = records->second;
    return ReplyWithChild(k, reply, *row);
}

// Lets a married child leave its master. The master's name stays in the row and leftMaster is set,
// which frees the slot while the general can still list the child among those who left.
Result<ReplyOf<GraduateResp>> Graduate(GraduateReq& r, Call& k)
{
    constexpr int32_t NotApprentice = 1, LeftAlready = 2, NotMarried = 3;
    GraduateResp reply;
    auto row = Own(k, r.id);
    if (!row)
        return row.error();
    const GeneralRecord* master = k.p.Find(r.name.str());
    if (!*row || !master || (*row)->master != master->name)
        reply.status = NotApprentice;
    else if ((*row)->leftMaster)
        reply.status = LeftAlready;
    else if ((*row)->stage != 4 || (*row)->partnerId.empty())
        reply.status = NotMarried;
    if (reply.status != 0)
        return ReplyOf(reply);
    (*row)->leftMaster = true;
    if (auto saved = SaveChild(k.db, k.p.accountId, k.p.zone, **row); !saved)
        return saved.error();
    auto records = MasterRecords(k, *master);
    if (!records)
        return records.error();
    // Here master takes the summary and wuJiang the detail. The field names differ from reply to
    // reply, so check the pair's order when copying these lines.
    reply.master = records->first;
    reply.wuJiang = records->second;
    return ReplyOf(reply);
}

// Spends one training count and the book's price to raise the child's aptitudes and progress.
// Everything is loaded and checked before the first change, so a refusal costs nothing.
Result<ReplyOf<TrainBookResp>> Train(TrainBookReq& r, Call& k)
{
    constexpr int32_t NoApprentice = 1, NoCount = 2, VipTooLow = 3, Complete = 4, NoGold = 5, NoSilver = 6,
                      NoMaterial = 7, NoBook = 8;
    TrainBookResp reply;
    auto row = Own(k, r.id);
    auto counts = LoadCounts(k.db, k.p, k.now);
    auto vip = VipOf(k);
    if (!row)
        return row.error();
    if (!counts)
        return counts.error();
    if (!vip)
        return vip.error();
    // Stays null when no book has the requested id. The material lookup right below has to allow
    // for that, because the refusal for an unknown book comes later.
    Ref<TrainBook> book;
    const Ref<TrainBookInfo> books = Books();
    for (const Ref<TrainBook>& b : books->trainBook)
        if (b->bookID == r.bookID)
            book = b;
    // Looked up when the book asks for material. It stays null both for a book that needs none and
    // for a player who holds none; the NoMaterial check tells the two apart by needCount.
    Ref<ZevPackageItemInfo> material;
    if (book && book->useMat->needCount > 0)
    {
        auto held = FindStockItem(k.db, k.p, book->useMat->name);
        if (!held)
            return held.error();
        material = *held;
    }
    // The child may be missing here, so its master is looked up under that condition and the null
    // is caught by the first check below.
    const GeneralRecord* master = *row ? k.p.Find((*row)->master) : nullptr;
    // The order matters twice. It decides which refusal the client shows when several apply, and
    // it protects the later checks: the child is known before its stage is read, and the book
    // before its VIP level, price or material.
    if (!*row || (*row)->master.empty() || (*row)->leftMaster || !master)
        reply.status = NoApprentice;
    else if ((*row)->stage >= 3 || (*row)->progress >= TrainMax)
        reply.status = Complete;
    else if (!book)
        reply.status = NoBook;
    else if (*vip < book->unlockVipLevel)
        reply.status = VipTooLow;
    else if (counts->trainCount < 1)
        reply.status = NoCount;
    else if (k.p.state.gold < book->needGold)
        reply.status = NoGold;
    else if (k.p.state.silver < book->needSilver)
        reply.status = NoSilver;
    else if (book->useMat->needCount > 0 && (!material || material->count < book->useMat->needCount))
        reply.status = NoMaterial;
    if (reply.status != 0)
        return ReplyOf(reply);

    k.p.state.gold -= book->needGold;
    k.p.state.silver -= book->needSilver;
    // After the checks a non-null material means that the book needs it and the stack holds
    // enough, so the subtraction cannot go below zero. The reply carries the reduced stack.
    if (material)
    {
        material->count -= book->useMat->needCount;
        if (auto put = PutStockCount(k.db, k.p, material); !put)
            return put.error();
        reply.packageItems = List<Ref<ZevPackageItemInfo>>::New();
        reply.packageItems.Add(material);
    }
    // Zero means that no recovery is running. The first training after a full refill starts the
    // clock; later ones leave the end alone, or each training would push the refill further away.
    if (counts->recoverEndsMs == 0)
        counts->recoverEndsMs = k.now + TrainRecoverMs;
    --counts->trainCount;
    if (auto saved = SaveCounts(k.db, k.p, *counts); !saved)
        return saved.error();

    ChildRow& child = **row;
    // One gain, taken from the book's id, goes to all four aptitudes alike.
    const int32_t gain = BookGain(book->bookID.str());
    child.leader += gain;
    child.force += gain;
    child.iq += gain;
    child.political += gain;
    child.stage = 2;
    // Progress is capped at TrainMax, and reaching it turns stage 2 into stage 3 in the same
    // request. From then on the child can be offered or married, and the Complete check refuses
    // further books.
    child.progress = std::min(TrainMax, child.progress + TrainStep);
    if (child.progress >= TrainMax)
        child.stage = 3;
    if (auto saved = SaveChild(k.db, k.p.accountId, k.p.zone, child); !saved)
        return saved.error();
    auto records = MasterRecords(k, *master);
    auto info = PlayerInfoOf(k);
    if (!records)
        return records.error();
    if (!info)
        return info.error();
    // This reply's wujiang is the detail, while the one in the Apprentice reply is the summary.
    reply.wujiang = records->second;
    reply.playerInfo = *info;
    reply.descendantTrainInfo = TrainInfoOf(*counts, k.now);
    return ReplyWithChild(k, reply, *row);
}

// Buys several training counts at once, all or none. The counts and the player's record are sent
// back on a refusal too.
Result<ReplyOf<TrainBuyBookResp>> BuyTrains(TrainBuyBookReq& r, Call& k)
{
    // Starts at 5 because the same status field also carries the refusals of PriceOf, which use
    // the lower numbers.
    constexpr int32_t BadCount = 5;
    TrainBuyBookResp reply;
    auto counts = LoadCounts(k.db, k.p, k.now);
    auto vip = VipOf(k);
    if (!counts)
        return counts.error();
    if (!vip)
        return vip.error();
    // Purchases may fill the counts up to MaxTrainCount and no further: with three missing, 3 is
    // accepted and 4 refused. The same range bounds the loop below.
    if (r.type != ChildTrain || r.num < 1 || r.num > MaxTrainCount - counts->trainCount)
        reply.status = BadCount;
    int32_t gold = 0;
    for (int32_t i = 0; reply.status == 0 && i < r.num; ++i)
    {
        // The price depends on how many were bought before, so each count is priced as its own
        // step against the gold the earlier steps leave. With 25 gold and steps of 10 and 20, the
        // second step sees 15 and refuses the whole purchase.
        const Purchase step =
            PriceOf(ChildTrain, counts->trainBought + i, *vip, k.p.state.level, k.p.state.gold - gold);
        reply.status = step.status;
        // A refused step can still report its price, so this sum is meaningful when the status is
        // 0; the code below spends it under that condition.
        gold += step.gold;
    }
    if (reply.status == 0)
    {
        k.p.state.gold -= gold;
        counts->trainCount += r.num;
        counts->trainBought += r.num;
        if (auto saved = SaveCounts(k.db, k.p, *counts); !saved)
            return saved.error();
    }
    auto info = PlayerInfoOf(k);
    if (!info)
        return info.error();
    reply.playerInfo = *info;
    reply.descendantTrainInfo = TrainInfoOf(*counts, k.now);
    return ReplyOf(reply);
}

// Buys one more place for a child at the price of the next step. The counts in the reply are
// filled in after the purchase, so they are right for a success and a refusal alike.
Result<ReplyOf<BuyChildPosCountResp>> BuyChildPos(BuyChildPosCountReq&, Call& k)
{
    BuyChildPosCountResp reply;
    auto counts = LoadCounts(k.db, k.p, k.now);
    auto vip = VipOf(k);
    if (!counts)
        return counts.error();
    if (!vip)
        return vip.error();
    const Purchase step = PriceOf(ChildPos, counts->posBought, *vip, k.p.state.level, k.p.state.gold);
    reply.status = step.status;
    if (step.status == 0)
    {
        k.p.state.gold -= step.gold;
        ++counts->posBought;
        if (auto saved = SaveCounts(k.db, k.p, *counts); !saved)
            return saved.error();
    }
    reply.maxChildPosCount = BaseChildPos + counts->posBought;
    reply.buyChildPosCount = counts->posBought;
    auto info = PlayerInfoOf(k);
    if (!info)
        return info.error();
    reply.playerInfo = *info;
    return ReplyOf(reply);
}

// Buys one more apprentice slot for a single general; each general has its own count and so its
// own price step. The answer has the same type as the one for child places.
Result<ReplyOf<BuyChildPosCountResp>> BuyMentorSlot(BuyApprenticePosCountReq& r, Call& k)
{
    const GeneralRecord* general = k.p.Find(r.wujiangName.str());
    // A general the player does not own has no counts to report, so this ends as a bad request and
    // not as a status.
    if (!general)
        return ReplyOf<BuyChildPosCountResp>(BadRequestReply(k.c, "not an owned general"));
    auto buys = MentorBuys(k.db, k.p, general->name);
    auto vip = VipOf(k);
    if (!buys)
        return buys.error();
    if (!vip)
        return vip.error();
    BuyChildPosCountResp reply;
    const Purchase step = PriceOf(ApprenticePos, *buys, *vip, k.p.state.level, k.p.state.gold);
    reply.status = step.status;
    if (step.status == 0)
    {
        k.p.state.gold -= step.gold;
        // Raised before the save and the reply, which both read it. The first purchase on one base
        // slot gives a count of 1 and a maximum of 2.
        ++*buys;
        if (auto saved = SaveMentorBuys(k.db, k.p, general->name, *buys); !saved)
            return saved.error();
    }
    // The client applies the counts whatever the status: they are always the general's.
    reply.maxChildPosCount = BaseApprentices + *buys;
    reply.buyChildPosCount = *buys;
    auto info = PlayerInfoOf(k);
    if (!info)
        return info.error();
    reply.playerInfo = *info;
    return ReplyOf(reply);
}

// Offers a trained child for marriage to partners of the chosen qualities, for a price set by its
// quality, the length of the offer and whether its id is hidden.
Result<ReplyOf<PostChildInfoResp>> Publish(PostChildInfoReq& r, Call& k)
{
    constexpr int32_t NotTrained = 1, OfferedAlready = 2, BadChoice = 3, NoGold = 4;
    PostChildInfoResp reply;
    auto row = Own(k, r.id);
    if (!row)
        return row.error();
    // Values out of range and repeats are dropped without a refusal: 1, 1, -1 becomes 1. A list
    // with nothing left is refused as BadChoice.
    std::vector<int32_t> qualities;
    for (int32_t q : r.qualityList)
        if (q >= 0 && q <= MaxQuality && std::find(qualities.begin(), qualities.end(), q) == qualities.end())
            qualities.push_back(q);
    // The time type is an index into OfferMs, so it has to be in range before the price is asked
    // and the end time is read; the chain below keeps that order.
    const bool timeKnown = r.postTimeType >= 0 && r.postTimeType < static_cast<int32_t>(std::size(OfferMs));
    if (!*row || (*row)->stage != 3)
        reply.status = NotTrained;
    else if ((*row)->offered)
        reply.status = OfferedAlready;
    else if (qualities.empty() || !timeKnown)
        reply.status = BadChoice;
    else if (k.p.state.gold < OfferGold((*row)->quality, r.postTimeType, r.isHiddenId))
        reply.status = NoGold;
    if (reply.status == 0)
    {
        ChildRow& child = **row;
        k.p.state.gold -= OfferGold(child.quality, r.postTimeType, r.isHiddenId);
        child.offered = true;
        child.offerQualities = qualities;
        child.offerTimeType = r.postTimeType;
        child.offerEndsMs = k.now + OfferMs[r.postTimeType];
        child.offerHidesId = r.isHiddenId;
        if (auto saved = SaveChild(k.db, k.p.accountId, k.p.zone, child); !saved)
            return saved.error();
    }
    auto info = PlayerInfoOf(k);
    if (!info)
        return info.error();
    reply.playerInfo = *info;
    return ReplyWithChild(k, reply, *row);
}

// Takes an offer back. The price paid for it is not returned, and the other offer fields stay in
// the row, since offered decides whether the offer counts.
Result<ReplyOf<RevokeChildInfoResp>> Revoke(RevokeChildInfoReq& r, Call& k)
{
    constexpr int32_t NotOffered = 1;
    RevokeChildInfoResp reply;
    auto row = Own(k, r.id);
    if (!row)
        return row.error();
    if (!*row || !(*row)->offered)
        reply.status = NotOffered;
    else
    {
        (*row)->offered = false;
        if (auto saved = SaveChild(k.db, k.p.accountId, k.p.zone, **row); !saved)
            return saved.error();
    }
    return ReplyWithChild(k, reply, *row);
}

// Turns the found rows into a reply. Each child needs its owner's name, so his player is loaded
// from the child's own account and zone; one failed load fails the whole request.
Result<ReplyOf<SearchPartnerResp>> Candidates(Call& k, const std::vector<OfferedChild>& found)
{
    SearchPartnerResp reply;
    reply.descendant = List<Ref<Descendant>>::New();
    for (const OfferedChild& c : found)
    {
        auto owner = PlayerStore(k.db).Load(c.accountId, c.zone);
        if (!owner)
            return owner.error();
        auto record = RecordOf(k.db, owner->nickName, c.row, k.now);
        if (!record)
            return record.error();
        reply.descendant.Add(*record);
    }
    return ReplyOf(reply);
}

// Lists offered children that could marry the caller's child r.id. That child must be trained and
// not on offer itself.
Result<ReplyOf<SearchPartnerResp>> Search(SearchPartnerReq& r, Call& k)
{
    constexpr int32_t NotTrained = 1, Offered = 2, NoQuality = 3;
    auto row = Own(k, r.id);
    if (!row)
        return row.error();
    SearchPartnerResp refused;
    if (!*row || (*row)->stage != 3)
        refused.status = NotTrained;
    else if ((*row)->offered)
        refused.status = Offered;
    else if (r.searchID.IsNullOrEmpty())
        refused.status = NoQuality;
    if (refused.status != 0)
        return ReplyOf(refused);
    std::vector<int32_t> qualities(r.searchID.begin(), r.searchID.end());
    auto found = OfferedChildren(k.db, k.p.accountId, qualities, k.now);
    if (!found)
        return found.error();
    // A marriage needs two different sexes, so a seeker of sex 1 is left with candidates of sex 0.
    // Marry checks this again, because a client can send any partner id.
    std::erase_if(*found, [&](const OfferedChild& c) { return c.row.sex == (*row)->sex; });
    return Candidates(k, *found);
}

// Here r.id is the child looked for, not one of the caller's. A child that is unknown, his own,
// not offered or not trained gives an empty list with status 0. Sex and quality are not compared.
Result<ReplyOf<SearchPartnerResp>> FindById(SearchPartnerReq& r, Call& k)
{
    auto found = AnyChild(k.db, r.id.str(), k.now);
    if (!found)
        return found.error();
    std::vector<OfferedChild> shown;
    if (*found && (*found)->accountId != k.p.accountId && (*found)->row.offered && (*found)->row.stage == 3)
        shown.push_back(**found);
    return Candidates(k, shown);
}

// Marries the caller's child to an offered child of another account. Both rows change: each gets
// stage 4 and the other's account, zone and id.
Result<ReplyOf<MarriageResp>> Marry(MarriageReq& r, Call& k)
{
    constexpr int32_t NotTrained = 1, Offered = 2, NoCandidate = 3, SameSexOrOwner = 4, NoGold = 5;
    MarriageResp reply;
    auto row = Own(k, r.id);
    if (!row)
        return row.error();
    auto found = AnyChild(k.db, r.partnerId.str(), k.now);
    if (!found)
        return found.error();
    // Types 0 and 2 are the ones a marriage can use. Type 1 or any other value is refused as
    // NoCandidate, before a price is asked for it.
    const bool knownType = r.marriageType == 0 || r.marriageType == 2;
    if (!*row || (*row)->stage != 3)
        reply.status = NotTrained;
    else if ((*row)->offered)
        reply.status = Offered;
    else if (!knownType || !*found || !(*found)->row.offered || (*found)->row.stage != 3)
        reply.status = NoCandidate;
    else if ((*found)->accountId == k.p.accountId || (*found)->row.sex == (*row)->sex)
        reply.status = SameSexOrOwner;
    else if (k.p.state.gold < MarriageGold(r.marriageType, (*found)->row.quality))
        reply.status = NoGold;
    if (reply.status != 0)
        return ReplyOf(reply);

    ChildRow& own = **row;
    OfferedChild& partner = **found;
    // The price follows the partner's quality, not that of the player's own child.
    k.p.state.gold -= MarriageGold(r.marriageType, partner.row.quality);
    own.stage = 4;
    own.partnerAccount = partner.accountId;
    own.partnerZone = partner.zone;
    own.partnerId = partner.row.id;
    partner.row.stage = 4;
    // Ends the partner's offer, so that searches and further proposals no longer find the child.
    // The player's own child needs no such step, as an offered one was refused above.
    partner.row.offered = false;
    partner.row.partnerAccount = k.p.accountId;
    partner.row.partnerZone = k.p.zone;
    partner.row.partnerId = own.id;
    if (auto saved = SaveChild(k.db, k.p.accountId, k.p.zone, own); !saved)
        return saved.error();
    if (auto saved = SaveChild(k.db, partner.accountId, partner.zone, partner.row); !saved)
        return saved.error();
    // A child whose master is not among the player's generals can still marry; the reply then goes
    // without a general's record.
    if (const GeneralRecord* master = k.p.Find(own.master))
    {
        auto records = MasterRecords(k, *master);
        if (!records)
            return records.error();
        reply.zevWuJiang = records->second;
    }
    auto info = PlayerInfoOf(k);
    if (!info)
        return info.error();
    reply.playerInfo = *info;
    return ReplyWithChild(k, reply, *row);
}
} // namespace

// Writes the row directly, with no gold spent and no request made, and returns the new child's id.
Result<std::string> OfferTrainedChild(Database& db, int64_t accountId, int32_t sex, int32_t quality, int64_t nowMs)
{
    auto zone = PlayerStore(db).CurrentZone(accountId);
    if (!zone)
        return zone.error();
    auto birth = NextBirthNumber(db, accountId);
    if (!birth)
        return birth.error();
    ChildRow child = Newborn(accountId, *birth);
    child.sex = sex;
    child.quality = std::clamp(quality, 0, MaxQuality);
    // Naming, growth and apprenticeship are skipped, so the row gets by hand what they would have
    // left: a name, stage 3 and full progress. It has no master.
    child.name = "offered " + child.id;
    child.stage = 3;
    child.progress = TrainMax;
    child.offered = true;
    // Accepts partners of every quality from 0 to MaxQuality.
    for (int32_t q = 0; q <= MaxQuality; ++q)
        child.offerQualities.push_back(q);
    // The last entry of OfferMs, as an index: with three entries this would be 2.
    child.offerTimeType = static_cast<int32_t>(std::size(OfferMs)) - 1;
    child.offerEndsMs = nowMs + OfferMs[child.offerTimeType];
    if (auto saved = SaveChild(db, accountId, *zone, child); !saved)
        return saved.error();
    return child.id;
}

void RegisterDescendantHandlers(HandlerTable& table, int64_t growMs)
{
    Add<ServerAccept>(table, Requests::InitChildInfo,
                      [](ServerAccept&, Call& k) -> Result<ReplyOf<InitDescendant>> {
                          auto record = InitRecordOf(k.db, k.p, k.now);
                          if (!record)
                              return record.error();
                          return ReplyOf(**record);
                      });
    // growMs is copied into the lambda, because the handler runs after this function has returned.
    Add<SetNickNameReq>(table, Requests::SetChildName,
                        [growMs](SetNickNameReq& r, Call& k) -> Result<ReplyOf<SetNickNameResp>> { return SetName(r, k, growMs); });
    Add<ApprenticWujiangReq>(table, Requests::ApprenticWujiang, &Apprentice);
    Add<GraduateReq>(table, Requests::MentoringDisciple, &Graduate);
    Add<TrainBookReq>(table, Requests::TrainChild, &Train);
    Add<TrainBuyBookReq>(table, Requests::BuyTrainTimes, &BuyTrains);
    Add<BuyChildPosCountReq>(table, Requests::BuyChildPosCount, &BuyChildPos);
    Add<BuyApprenticePosCountReq>(table, Requests::BuyMentorPos, &BuyMentorSlot);
    Add<PostChildInfoReq>(table, Requests::PublishMarriageInfo, &Publish);
    Add<RevokeChildInfoReq>(table, Requests::RevokeChildInfo, &Revoke);
    Add<SearchPartnerReq>(table, Requests::SearchMarriageObject, &Search);
    // Both searches use the same message types but are separate requests, and they read r.id
    // differently.
    Add<SearchPartnerReq>(table, Requests::SearchSpecificObject, &FindById);
    Add<MarriageReq>(table, Requests::GetMarriage, &Marry);
}
Result<std::string> DescendantOffers::Offer(std::string_view account, int32_t sex, int32_t quality)
{
    return door.RunFor<std::string>(
        [&](DoorContext& server) -> Result<std::string>
        {
            auto accountId = server.accounts.IdOf(account);
            if (!accountId)
                return accountId.error();
            // An account is made when the name is unknown. A second offer for the same name goes
            // to the same account.
            if (!*accountId)
            {
                // A password nobody knows: the account only owns the offered child.
                std::random_device random;
                const std::string digest =
                    std::to_string(random()) + std::to_string(random()) + std::to_string(random());
                auto made = server.accounts.Register(account, digest, "", "");
                if (!made)
                    return made.error();
                *accountId = made->account.id;
            }
            // The server's own clock is used, so the offer's end agrees with the time its handlers
            // compare it with.
            return OfferTrainedChild(server.database, **accountId, sex, quality, server.now);
        });
}
} // namespace zev::devserver
