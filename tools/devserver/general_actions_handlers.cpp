/*
 * Answers requests that act on one of the player's generals: using a kill item, swearing, locking,
 * destiny and swapping levels. Except for destiny, a handler loads the player, finds the named
 * general, and builds its reply from that record, with an error when the player does not own it.
 * Only the storing form of Inherit saves anything; the other handlers shape the reply and leave
 * the player's record as it was. The result of a kill item can be set ahead through a queue shared
 * with whoever registered the handlers.
 */
#include "devserver/general_actions_handlers.h"

#include "devserver/develop_state.h"
#include "devserver/handler_table.h"
#include "devserver/wire.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"

#include <string>
#include <utility>

namespace zev::devserver
{
// Statuses are handed out in the order they were queued, each one once; an empty queue gives no
// value, which leaves the default to the caller.
std::optional<int32_t> KillItemStatuses::Take()
{
    if (waiting.empty())
        return std::nullopt;
    const int32_t status = waiting.front();
    waiting.pop_front();
    return status;
}

namespace
{
HandlerReply NotOwned(const Text& name)
{
    return HandlerReply::Error(ServerCode::unkownError, "the player has no general " + name.str());
}

HandlerReply UseKillItem(ZevUseWuJiangKillItemReq& req, RequestContext& context,
                         const std::shared_ptr<KillItemStatuses>& statuses)
{
    auto player = DevelopPlayer::Load(context);
    if (!player)
        return StoreFailure(context.name, player.error());
    const GeneralRecord* general = player->Find(req.wuJiangName.str());
    if (!general)
        return NotOwned(req.wuJiangName);
    ZevUseWuJiangKillItemResp reply;
    // Taken only after the player and the general are found, so a request that fails earlier does
    // not use up a queued status. Without a queue, or with an empty one, the status is 0.
    reply.status = statuses ? statuses->Take().value_or(0) : 0;
    reply.wuJiang = DetailOf(*general);
    return HandlerReply::Message(reply);
}

HandlerReply Sworn(ZevWuJiangReq& req, RequestContext& context)
{
    auto player = DevelopPlayer::Load(context);
    if (!player)
        return StoreFailure(context.name, player.error());
    const GeneralRecord* general = player->Find(req.wuJiangName.str());
    if (!general)
        return NotOwned(req.wuJiangName);
    SwornResp reply;
    reply.detail = DetailOf(*general);
    // Set on the reply's detail only. Nothing is saved, so this handler leaves no trace of the
    // oath in the player's record.
    reply.detail->favorInfo->isSworn = true;
    reply.swornTeamAddValue = MakeRef<SwornTeamAddValue>();
    return HandlerReply::Message(reply);
}

HandlerReply Lock(ZevWuJiangReq& req, RequestContext& context)
{
    auto player = DevelopPlayer::Load(context);
    if (!player)
        return StoreFailure(context.name, player.error());
    const GeneralRecord* general = player->Find(req.wuJiangName.str());
    if (!general)
        return NotOwned(req.wuJiangName);
    // The server keeps no lock: each request locks the summary it answers.
    ZevLockWuJiangResp reply;
    reply.wuJiang = SummaryOf(*general);
    reply.wuJiang->isLocked = true;
    reply.success = true;
    return HandlerReply::Message(reply);
}

HandlerReply Destiny(ZevDestinyUpReq& req, RequestContext&)
{
    // The reply is the same for any player: the id asked for, at level 1 with level 2 next. No
    // player is loaded, so ownership is not checked.
    ZevDestinyUpResp reply;
    reply.destiny = MakeRef<ZevDestiny>();
    reply.destiny->id = req.id;
    reply.destiny->currentdestinyLv = MakeRef<ZevDestinyLvItem>();
    reply.destiny->currentdestinyLv->lv = 1;
    reply.destiny->nextdestinyLv = MakeRef<ZevDestinyLvItem>();
    reply.destiny->nextdestinyLv->lv = 2;
    return HandlerReply::Message(reply);
}

// Both forms share this path so that the preview shows exactly what the stored swap would give;
// store decides whether it is kept.
HandlerReply Inherit(WuJiangInheritReq& req, RequestContext& context, bool store)
{
    auto player = DevelopPlayer::Load(context);
    if (!player)
        return StoreFailure(context.name, player.error());
    GeneralRecord* left = player->Find(req.leftWuJiangName.str());
    GeneralRecord* right = player->Find(req.rightWuJiangName.str());
    if (!left)
        return NotOwned(req.leftWuJiangName);
    // Naming the same general twice is refused with the same error as one not owned, since a swap
    // needs two records.
    if (!right || left == right)
        return NotOwned(req.rightWuJiangName);
    // The swap is done on copies, so a preview leaves the loaded records alone. Only the levels
    // change places: 30 and 5 become 5 and 30, and all other values stay with their general.
    GeneralRecord leftAfter = *left;
    GeneralRecord rightAfter = *right;
    std::swap(leftAfter.level, rightAfter.level);
    if (store)
    {
        *left = leftAfter;
        *right = rightAfter;
        // Both records are written back before this one save, and success is answered only once it
        // went through.
        if (auto saved = player->Save(context); !saved)
            return StoreFailure(context.name, saved.error());
    }
    WuJiangInheritResp reply;
    reply.success = true;
    reply.leftWuJiang = DetailOf(leftAfter);
    reply.rightWuJiang = DetailOf(rightAfter);
    return HandlerReply::Message(reply);
}
} // namespace

void RegisterGeneralActionsHandlers(HandlerTable& table, std::shared_ptr<KillItemStatuses> statuses)
{
    // The handler holds its own share of the queue, so the queue lives as long as the handler
    // does.
    table.RegisterTyped<ZevUseWuJiangKillItemReq>("UseWuJiangKillItem",
                                                  [statuses](ZevUseWuJiangKillItemReq& req, RequestContext& c)
                                                  { return UseKillItem(req, c, statuses); });
    table.RegisterTyped<ZevWuJiangReq>("jieYi", &Sworn);
    table.RegisterTyped<ZevWuJiangReq>("lockoptimize", &Lock);
    table.RegisterTyped<ZevDestinyUpReq>("addwujiangDestiny", &Destiny);
    table.RegisterTyped<WuJiangInheritReq>("WuJiangInheritInfo", [](WuJiangInheritReq& req, RequestContext& c)
                                           { return Inherit(req, c, false); });
    table.RegisterTyped<WuJiangInheritReq>("WuJiangInherit", [](WuJiangInheritReq& req, RequestContext& c)
                                           { return Inherit(req, c, true); });
}
} // namespace zev::devserver
