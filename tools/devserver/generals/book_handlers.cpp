/*
 * Handles the book techniques of a general: activating one with its book, raising it by research,
 * and breaking through when a level demands it. Each handler runs inside ActOnGrowth, which hands
 * it the general's growth; it checks the request, changes values and item counts there, and then
 * saves once. The technique's state is written under keys built by Key and read back through the
 * general's detail. Rule refusals are reported as statuses in a normal reply, while store failures
 * become failure replies. Research can also answer a status queued beforehand.
 */
#include "devserver/generals/book_handlers.h"

#include "devserver/generals/generals_handlers.h"
#include "devserver/generals/growth_store.h"
#include "devserver/server/handler_table.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/requests/equipment.h"

#include <algorithm>
#include <string>

namespace zev::devserver
{
namespace
{
namespace G = GrowthRules;
using S = ZevBookTechResearchStatus;
using Statuses = std::shared_ptr<LevelupStatuses>;

// The type comes from the client and goes into storage keys and item ids, so each handler checks
// it here before using it for either.
bool IsTechnique(const std::string& type)
{
    return std::find_if(std::begin(G::BookTypes), std::end(G::BookTypes), [&](const char* t) { return type == t; }) !=
           std::end(G::BookTypes);
}

// For type x and level this gives book.x.level. Activation, research and breaking through must all
// build their keys here, or one would not see what another stored.
std::string Key(const std::string& type, const char* what)
{
    return "book." + type + "." + what;
}

/// The technique of that type in the general's record.
Ref<ZevBookTech> Technique(const Ref<ZevWuJiang>& w, const std::string& type)
{
    // A type the general has no record of gives null.
    for (const auto& tech : w->bookTechs)
        if (tech->techType == Text(type))
            return tech;
    return nullptr;
}

ReplyOf<ZevBookTechActivrResp> Activate(ZevBookTechActiveReq& req, RequestContext& context)
{
    return ActOnGrowth(context, req.wuJiangName.str(),
                       [&](Growth& growth) -> Result<ReplyOf<ZevBookTechActivrResp>>
                       {
                           Growth* const g = &growth;
                           const std::string type = req.techType.str();
                           ZevBookTechActivrResp reply;
                           // The checks run from cheapest to dearest: the book is loaded only for
                           // a known type that is not active yet. In the first two cases the reply
                           // therefore carries no book item.
                           if (!IsTechnique(type))
                               reply.status = ZevBookTechActiveStatus::HaveNoBook;
                           else if (g->Get(Key(type, "active")) != 0)
                               reply.status = ZevBookTechActiveStatus::IsActive;
                           else
                           {
                               auto book = g->Item(context, "book_" + type);
                               if (!book)
                                   return ReplyOf<ZevBookTechActivrResp>(ServerFailure(context.name, book.error()));
                               if ((*book)->count < 1)
                                   reply.status = ZevBookTechActiveStatus::HaveNoBook;
                               else
                               {
                                   // The count is lowered on the record Item handed out, before
                                   // the save, as Save is given no item of its own. Book, active
                                   // mark and starting level go in with the same save.
                                   --(*book)->count;
                                   g->Set(Key(type, "active"), 1);
                                   g->Set(Key(type, "level"), 1);
                                   if (auto saved = g->Save(context); !saved)
                                       return ReplyOf<ZevBookTechActivrResp>(ServerFailure(context.name, saved.error()));
                                   reply.status = ZevBookTechActiveStatus::Success;
                               }
                               // Also set when the player has no book, so the client sees the
                               // current count.
                               reply.bookItem = *book;
                           }
                           // Read after the changes, so the reply shows the technique as it now
                           // stands.
                           reply.wuJiang = g->Detail();
                           reply.bookTech = IsTechnique(type) ? Technique(reply.wuJiang, type) : nullptr;
                           return ReplyOf(reply);
                       });
}

/// One research on the technique; its result (status 0 or 1 when it passed).
Result<Ref<ZevBookTechResearchResult>> ResearchOnce(Growth& g, RequestContext& context, const std::string& type,
                                                    int32_t kind)
{
    auto result = MakeRef<ZevBookTechResearchResult>();
    // The type must already have passed IsTechnique, which ResearchTen checks before its loop. The
    // detail is fetched anew on each call instead of being carried over from the round before.
    const Ref<ZevBookTech> tech = Technique(g.Detail(), type);
    auto material = g.Item(context, G::BookResearchMaterial);
    if (!material)
        return material.error();
    // Any kind other than gold is paid in silver.
    const bool gold = kind == ZevBookTechResearchType::Glod;
    const int64_t price = gold ? tech->researchGold : tech->researchSilver;
    const int64_t purse = gold ? g.player.state.gold : g.player.state.silver;
    // The first rule that fails decides the status, so a technique waiting for its break is
    // reported as such even when material and money are short as well.
    if (!tech->isActive)
        result->status = S::NotActive;
    else if (tech->level >= tech->maxLevel)
        result->status = S::MaxTechLevel;
    else if (tech->isBreakUp)
        result->status = S::NeedBreakUp;
    else if ((*material)->count < 1)
        result->status = S::NoCount;
    else if (purse < price)
        result->status = S::MoneyNotEnough;
    // A status other than 0 at this point is a refusal, returned before any money or material is
    // spent.
    if (result->status != 0)
        return result;
    if (gold)
        g.player.state.gold -= static_cast<int32_t>(price);
    else
        g.player.state.silver -= price;
    // One material goes per research, whichever currency pays for it.
    --(*material)->count;
    result->cost = static_cast<int32_t>(price);
    result->multiple = 1;
    result->addExp = G::BookExp;
    int32_t exp = tech->exp + result->addExp;
    int32_t level = tech->level;
    result->status = S::AddExp;
    // A level needs BookExp times its number, and a research gives BookExp once. From level 1 with
    // no experience one research reaches level 2; from there the first leaves BookExp of the 2 *
    // BookExp needed, and the second reaches level 3. The need is worked out again after each step
    // because it grows with the level.
    for (int32_t need = G::BookExp * level; exp >= need && level < G::BookMaxLevel; need = G::BookExp * level)
    {
        exp -= need;
        ++level;
        result->status = S::LevelUp;
    }
    g.Set(Key(type, "level"), level);
    // At the top level the remaining experience is dropped, as there is nothing left to raise.
    g.Set(Key(type, "exp"), level >= G::BookMaxLevel ? 0 : exp);
    return result;
}

ReplyOf<ZevBookTechResearchTenResp> ResearchTen(ZevBookTechResearchTenReq& req, RequestContext& context, const Statuses& statuses)
{
    // A request without its inner part is handled as an empty one, so the fields below can be read
    // without a null check.
    const Ref<ZevBookTechResearchReq> one = req.req ? req.req : MakeRef<ZevBookTechResearchReq>();
    return ActOnGrowth(context, one->wuJiangName.str(),
                       [&](Growth& growth) -> Result<ReplyOf<ZevBookTechResearchTenResp>>
                       {
                           Growth* const g = &growth;
                           const std::string type = one->techType.str();
                           ZevBookTechResearchTenResp reply;
                           // A queued status replaces the research altogether: one result with
                           // that status, and nothing is spent or saved.
                           if (const auto queued = TakeQueued(statuses))
                           {
                               auto result = MakeRef<ZevBookTechResearchResult>();
                               result->status = *queued;
                               reply.results.Add(result);
                           }
                           else if (!IsTechnique(type))
                           {
                               auto result = MakeRef<ZevBookTechResearchResult>();
                               result->status = S::NotActive;
                               reply.results.Add(result);
                           }
                           else
                           {
                               // A count of 0 or less runs no round, and the reply then has no
                               // results.
                               for (int32_t i = 0; i < std::max(0, req.count); ++i)
                               {
                                   auto result = ResearchOnce(*g, context, type, one->reserarchType);
                                   if (!result)
                                       return ReplyOf<ZevBookTechResearchTenResp>(ServerFailure(context.name, result.error()));
                                   reply.results.Add(*result);
                                   // The refusal that ends the run is kept as the last result.
                                   // Asking for 10 with 4 materials left, and nothing else in the
                                   // way, gives 4 passed results and then one with NoCount.
                                   if ((*result)->status != S::AddExp && (*result)->status != S::LevelUp)
                                       break;
                               }
                               // One save covers all rounds that passed, also when the last was
                               // refused. A store failure inside a round returns before this
                               // point, so the rounds before it are not saved either.
                               if (auto saved = g->Save(context); !saved)
                                   return ReplyOf<ZevBookTechResearchTenResp>(ServerFailure(context.name, saved.error()));
                               // Fetched once after the run, so the reply lists the material a
                               // single time with its final count.
                               auto material = g->Item(context, G::BookResearchMaterial);
                               if (!material)
                                   return ReplyOf<ZevBookTechResearchTenResp>(ServerFailure(context.name, material.error()));
                               reply.packageItems.Add(*material);
                           }
                           reply.wuJiang = g->Detail();
                           reply.playerInfo = PlayerRecordOf(g->player);
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevBookTechIntensifyResp> Intensify(ZevBookTechIntensifyRes& req, RequestContext& context)
{
    return ActOnGrowth(context, req.wujiangName.str(),
                       [&](Growth& growth) -> Result<ReplyOf<ZevBookTechIntensifyResp>>
                       {
                           Growth* const g = &growth;
                           const std::string type = req.bookType.str();
                           ZevBookTechIntensifyResp reply;
                           // Set up at the start, so a refused request still answers with an empty
                           // list.
                           reply.packageItems = List<Ref<ZevPackageItemInfo>>::New();
                           const Ref<ZevBookTech> tech = IsTechnique(type) ? Technique(g->Detail(), type) : nullptr;
                           // The level sent must match the technique's own, so a request made for
                           // another level changes nothing. A refusal has no status of its own:
                           // the reply just lacks the success mark.
                           if (tech && tech->isBreakUp && tech->level == req.level)
                           {
                               auto material = g->Item(context, G::BreakMaterial);
                               if (!material)
                                   return ReplyOf<ZevBookTechIntensifyResp>(ServerFailure(context.name, material.error()));
                               if ((*material)->count >= G::BookBreakMaterials)
                               {
                                   (*material)->count -= G::BookBreakMaterials;
                                   // Only the break level goes up here; level and experience stay
                                   // as research left them.
                                   g->Set(Key(type, "break"), tech->breaklevel + 1);
                                   if (auto saved = g->Save(context); !saved)
                                       return ReplyOf<ZevBookTechIntensifyResp>(ServerFailure(context.name, saved.error()));
                                   reply.status = true;
                               }
                               // Added whether or not there was enough, so the client can correct
                               // the count it shows.
                               reply.packageItems.Add(*material);
                           }
                           reply.wuJiang = g->Detail();
                           reply.playerInfo = PlayerRecordOf(g->player);
                           return ReplyOf(reply);
                       });
}
} // namespace

void RegisterBookHandlers(HandlerTable& table, std::shared_ptr<LevelupStatuses> statuses)
{
    table.RegisterTyped<ZevBookTechActiveReq>(Requests::BookTechActive, &Activate);
    // The lambda keeps a share of the status queue, so statuses queued after registration still
    // reach the handler.
    table.RegisterTyped<ZevBookTechResearchTenReq>(Requests::BookTechResearchTen,
                                                   [statuses](ZevBookTechResearchTenReq& req, RequestContext& c) -> ReplyOf<ZevBookTechResearchTenResp>
                                                   { return ResearchTen(req, c, statuses); });
    table.RegisterTyped<ZevBookTechIntensifyRes>(Requests::BookTechIntensify, &Intensify);
}
} // namespace zev::devserver
