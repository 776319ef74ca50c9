// The facade's inventory: the cached stacks, the souls and jiangling of the generals presented as stacks, and
// the use and sell requests whose replies are folded into the caches before the caller sees them.

#include "api/city/inventory_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/strategist.h"
#include "protocol/requests/inventory.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
namespace
{
constexpr int32_t SoulKind = 5;      // ZevEItemType JIANGHUN
constexpr int32_t JianglingKind = 7; // ZevEItemType JIANGLING
// An upper limit: with fewer owned generals, all of them are summed.
constexpr std::size_t TopFightCount = 5;

// Builds a new record on each call, so changing the returned stack leaves the general as he was.
// The id is the prefix followed by the name, for example "soul_" and "wujiang_a" giving
// "soul_wujiang_a", and ZevGetPackageItemIncludeSoul matches ids of exactly this form.
Ref<ZevPackageItemInfo> GeneralStack(const Ref<WuJiangBase>& wuJiang, const char* prefix, int32_t kind, int32_t count)
{
    if (!wuJiang)
        return nullptr;
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text(std::string(prefix) + wuJiang->name.str());
    item->itemType = kind;
    item->count = count;
    item->price = wuJiang->price;
    return item;
}

// The reply's player record, generals, stacks and fight souls, folded in the order windows expect.
void FoldPackageReply(PlayerState& state, const ZevPackageResp& reply, bool withGenerals)
{
    // Copies into the existing record instead of replacing it, so whoever holds a reference to the
    // player sees the new values. A reply without a player leaves him unchanged.
    if (reply.playerInfo)
        state.playerInfo->CopyFrom(reply.playerInfo);
    // False for the bulk sale, whose reply may list generals that are then ignored.
    if (withGenerals)
        state.wuJCache->ZevUpdateWuJiangs(reply.infos);
    state.wuJCache->ZevUpdatePackageItems(reply.items);
    state.fightSoulCache->ZevUpdateFightSouls(reply.fightSoulItems);
}

// A sale's reply: folded while the facade lives, then whether the server took it.
std::function<void(const Ref<ZevPackageResp>&)> SaleReply(ZevHttpWrapper& facade, bool withGenerals,
                                                          std::function<void(bool)> onFinished)
{
    // The folding step does not look at `success`, so a refused sale still has its reply folded.
    // It dereferences the reply, while the finishing step also accepts a null one.
    return FoldWhileAlive<ZevPackageResp>(
        facade,
        [withGenerals](ZevHttpWrapper& w, const Ref<ZevPackageResp>& reply)
        { FoldPackageReply(FacadeState(w), *reply, withGenerals); },
        [onFinished = std::move(onFinished)](const Ref<ZevPackageResp>& reply)
        {
            // A missing reply is reported as false, just like a refusal.
            if (onFinished)
                onFinished(reply && reply->success);
        });
}
} // namespace

Ref<ZevPackageItemInfo> ZevGetPackageItem(const ZevHttpWrapper& facade, const Text& itemId)
{
    return FacadeState(facade).wuJCache->ZevFindPackageItem(itemId);
}

int32_t ZevGetPackageItemNum(const ZevHttpWrapper& facade, const Text& itemId)
{
    const Ref<ZevPackageItemInfo> item = ZevGetPackageItem(facade, itemId);
    // A missing stack and a stack of 0 give the same answer, so use ZevGetPackageItem to tell them
    // apart.
    return item ? item->count : 0;
}

Ref<ZevPackageItemInfo> ZevtransSoulToPackageItem(const Ref<WuJiangBase>& wuJiang)
{
    // The count argument is evaluated before GeneralStack can test for null, so the general has to
    // be checked here as well.
    return GeneralStack(wuJiang, "soul_", SoulKind, wuJiang ? wuJiang->soulCount : 0);
}

Ref<ZevPackageItemInfo> ZevtransJianglingToPackageItem(const Ref<WuJiangBase>& wuJiang)
{
    return GeneralStack(wuJiang, "jiangling_", JianglingKind, wuJiang ? wuJiang->jianglingCount : 0);
}

List<Ref<ZevPackageItemInfo>> GetPackageItems(const ZevHttpWrapper& facade,
                                              const std::function<bool(const Ref<ZevPackageItemInfo>&)>& cond)
{
    auto found = List<Ref<ZevPackageItemInfo>>::New();
    // An empty condition is tested before it is called, since calling an empty std::function
    // throws. The list is new but its entries are the cached stacks, so a change made through them
    // reaches the cache.
    for (const auto& item : FacadeState(facade).wuJCache->packageItems)
        if (item && item->count > 0 && (!cond || cond(item)))
            found.Add(item);
    return found;
}

Ref<ZevPackageItemInfo> ZevGetPackageItemIncludeSoul(const ZevHttpWrapper& facade, const Text& itemId)
{
    // A cached stack hides a general's souls under the same id, even when the two counts differ.
    if (Ref<ZevPackageItemInfo> item = ZevGetPackageItem(facade, itemId))
        return item;
    const std::string_view id = itemId.view();
    for (const auto& wuJiang : FacadeState(facade).wuJCache->wuJiangs)
    {
        if (!wuJiang)
            continue;
        const std::string& name = wuJiang->name.str();
        // Compares without building a string. "soul_wujiang_a" has 14 characters, 5 for the prefix
        // and 9 for the name, so equal length, a matching start and a matching end together mean
        // equal ids. Without the length test, an id with extra text in the middle would pass.
        const auto names = [&](std::string_view prefix)
        { return id.size() == prefix.size() + name.size() && id.starts_with(prefix) && id.ends_with(name); };
        // A general with no souls is passed over even if the id names him, so the search can end
        // with null.
        if (wuJiang->soulCount > 0 && names("soul_"))
            return ZevtransSoulToPackageItem(wuJiang);
        if (wuJiang->jianglingCount > 0 && names("jiangling_"))
            return ZevtransJianglingToPackageItem(wuJiang);
    }
    return nullptr;
}

void ZevUpdatePackageItem(ZevHttpWrapper& facade, const Ref<ZevPackageItemInfo>& item)
{
    FacadeState(facade).wuJCache->ZevUpdatePackageItem(item);
}

void ZevUpdatePackageItems(ZevHttpWrapper& facade, const List<Ref<ZevPackageItemInfo>>& items)
{
    FacadeState(facade).wuJCache->ZevUpdatePackageItems(items);
}

int64_t ZevTopFight(const ZevHttpWrapper& facade)
{
    // Each shown fight is computed once: it walks the general's destiny and bonds.
    std::vector<int32_t> fights;
    const WuJiangStateSource& source = facade.WuJiangSource();
    for (const auto& wuJiang : FacadeState(facade).wuJCache->wuJiangs)
        if (wuJiang && wuJiang->isWuJiang)
            fights.push_back(wuJiang->Fight(source));
    // Keeps the sort's middle position inside the vector when there are fewer than five generals.
    // With none it is 0, and so is the sum.
    const std::size_t top = std::min<std::size_t>(TopFightCount, fights.size());
    // Orders just the first `top` values, largest first; the rest stay in no particular order and
    // are not read.
    std::partial_sort(fights.begin(), fights.begin() + static_cast<std::ptrdiff_t>(top), fights.end(),
                      std::greater<>());
    // 64 bits wide, because five fights of 1,000,000,000 come to 5,000,000,000, more than an
    // int32_t can hold.
    int64_t sum = 0;
    for (std::size_t i = 0; i < top; ++i)
        sum += fights[i];
    return sum;
}

void ZevlistPackageItems(ZevHttpWrapper& facade, std::function<void(const Ref<ZevPackagePlayerItems>&)> onFinished,
                         std::function<void()> onError)
{
    (void)onError; // answered from the caches: nothing can fail
    auto all = MakeRef<ZevPackagePlayerItems>();
    // This is a new list, so adding the soul and jiangling stacks below does not put them into the
    // cache.
    all->items = GetPackageItems(facade);
    // Souls and jiangling get a walk of their own, which puts all soul stacks before the first
    // jiangling stack. A single walk would mix them general by general.
    for (const auto& wuJiang : FacadeState(facade).wuJCache->wuJiangs)
        if (wuJiang && wuJiang->soulCount > 0)
            all->items.Add(ZevtransSoulToPackageItem(wuJiang));
    for (const auto& wuJiang : FacadeState(facade).wuJCache->wuJiangs)
        if (wuJiang && wuJiang->jianglingCount > 0)
            all->items.Add(ZevtransJianglingToPackageItem(wuJiang));
    // Runs before this function returns, so the caller must be ready for its callback by the time
    // it calls.
    if (onFinished)
        onFinished(all);
}

void ZevuseItem(ZevHttpWrapper& facade, const Text& itemId, bool isBatchUse,
                std::function<void(const Ref<ZevPackageResp>&)> onFinished, std::function<void()> onError,
                int32_t useCount, const Text& rewardName)
{
    // Nothing is taken from the cached stack here; the counts change when the reply is folded.
    auto req = MakeRef<ZevPackageUseItem>();
    req->itemId = itemId;
    req->isBatchUse = isBatchUse;
    req->useCount = useCount;
    req->rewardName = rewardName;
    std::function<void(const Ref<ZevPackageResp>&)> handler = FoldWhileAlive<ZevPackageResp>(
        facade,
        [](ZevHttpWrapper& w, const Ref<ZevPackageResp>& reply) { FoldPackageReply(FacadeState(w), *reply, true); },
        [onFinished = std::move(onFinished)](const Ref<ZevPackageResp>& reply)
        {
            // Passes on the reply as it came, so unlike with a sale the caller has to look at
            // `success` himself, and may be handed null.
            if (onFinished)
                onFinished(reply);
        });
    facade.ZevHttpRequest(Requests::UseItem, std::move(req), std::move(handler), std::move(onError));
}

void ZevsellItem(ZevHttpWrapper& facade, const Text& itemId, int32_t count, std::function<void(bool)> onFinished,
                 std::function<void()> onError)
{
    auto req = MakeRef<ZevPackageSellItem>();
    req->itemId = itemId;
    req->sellCount = count;
    // A single sale also folds the generals in the reply, which the bulk sale below does not.
    std::function<void(const Ref<ZevPackageResp>&)> handler = SaleReply(facade, true, std::move(onFinished));
    facade.ZevHttpRequest(Requests::SellItem, std::move(req), std::move(handler), std::move(onError));
}

void ZevsellItems(ZevHttpWrapper& facade, Ref<ZevPackageSellItems> req, std::function<void(bool)> onFinished,
                  std::function<void()> onError)
{
    // Ensures that the request has a message to send even when the caller passed nothing.
    if (!req)
        req = MakeRef<ZevPackageSellItems>();
    std::function<void(const Ref<ZevPackageResp>&)> handler = SaleReply(facade, false, std::move(onFinished));
    facade.ZevHttpRequest(Requests::SellItems, std::move(req), std::move(handler), std::move(onError));
}

List<Text> GetAllWuJiangNames(const ZevHttpWrapper& facade)
{
    auto names = List<Text>::New();
    for (const auto& wuJiang : FacadeState(facade).wuJCache->wuJiangs)
        if (wuJiang && wuJiang->isWuJiang)
            names.Add(wuJiang->name);
    return names;
}
} // namespace zev
