/*
 * Keeps the player's mails, sign-in, tasks, escort and event records, and lays server replies over
 * them. Updates go through the shared merge helpers: keyed lists look up the cached record and
 * change it in place, while whole replies are copied into a record that the cache holds from
 * construction on, so references to it stay valid. The sign-in record is the exception, as its
 * reset drops the object, and its partial updates do nothing until a full reply arrives.
 */
#include "gamedata/state/event_caches.h"

#include "gamedata/state/cache_merge.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"

namespace zev
{
namespace
{
// `needCount` is the key. With boxes for 10 and 20 cached, a record for 20 updates the second, and
// one for 30 matches nothing and is dropped. The null check comes first because the key is read
// from `val`.
void MergeBoxReward(const List<Ref<ZevBoxRewardItem>>& boxes, const Ref<ZevBoxRewardItem>& val)
{
    if (val)
        CopyInto(FindBy(boxes, val->needCount, &ZevBoxRewardItem::needCount), val);
}

// The id alone is not unique: a personal mail 5 and a system mail 5 are two mails. The id stays 64
// bits wide, so large ids do not collide.
std::pair<bool, int64_t> MailKey(const ZevPlayerMailDetail& mail)
{
    return {mail.isPersonal, mail.id};
}
} // namespace

// Mail.

ZevMailCache::ZevMailCache() : mailInfo(MakeRef<ZevPlayerMailInfo>()) {}

// The list is new on each call and belongs to the caller, but its entries are the cached mails
// themselves, so changing one changes the cache.
List<Ref<ZevPlayerMailDetail>> ZevMailCache::ZevFindMails(const MailFilter& isMailInclude) const
{
    auto found = List<Ref<ZevPlayerMailDetail>>::New();
    for (const auto& mail : mailInfo->mails)
        if (!isMailInclude || isMailInclude(mail))
            found.Add(mail);
    return found;
}

Ref<ZevPlayerMailDetail> ZevMailCache::ZevFindMail(bool isPersonal, int64_t id) const
{
    return FindBy(mailInfo->mails, std::pair{isPersonal, id}, MailKey);
}

Ref<ZevPlayerMailDetail> ZevMailCache::ZevUpdateMail(const Ref<ZevPlayerMailDetail>& mail)
{
    return KeyedMerge(mailInfo->mails, mail, MailKey);
}

void ZevMailCache::ZevUpdateMails(const List<Ref<ZevPlayerMailDetail>>& mails)
{
    // The cache's own list holds no news, and the loop below must not walk a list that the merge
    // may append to.
    if (mails.SameAs(mailInfo->mails))
        return;
    // Mails are merged one at a time, so a mail repeated within one reply meets its first copy
    // already cached and updates it.
    for (const auto& mail : mails)
        ZevUpdateMail(mail);
}

void ZevMailCache::Clear()
{
    // Emptied in place: `mailInfo` and its list object stay, and whoever holds them sees an empty
    // box.
    if (!mailInfo->mails.IsNull())
        mailInfo->mails->clear();
}

// Sign-in.

ZevSignCache::ZevSignCache() : signInitResp(MakeRef<SignInitResp>()) {}

Ref<SignInitResp> ZevSignCache::ZevUpdateSignInitResp(const Ref<SignInitResp>& resp)
{
    return ReplaceInto(signInitResp, resp);
}

// A day's result has values for an existing month record but cannot build one, so without that
// record or without a result nothing happens.
void ZevSignCache::ZevUpdateSignInitResp(int32_t day, const Ref<SignResp>& signResp)
{
    if (!signInitResp || !signResp)
        return;
    signInitResp->monthSignTotal = signResp->monthSignTotal;
    ZevUpdateSignReward(day, signResp->signStatus);
    ZevUpdateTotalSignReward(signResp->totalSignReward);
}

void ZevSignCache::ZevUpdateSignReward(int32_t day, int32_t signStatus)
{
    if (!signInitResp)
        return;
    // The loop does not stop at the first hit, since several rewards may carry the same day; null
    // entries are skipped.
    for (const auto& r : signInitResp->signRewards)
        if (r && r->day == day)
            r->signStatus = signStatus;
}

void ZevSignCache::ZevUpdateTotalSignReward(const Ref<TotalSignReward>& totalSignReward)
{
    if (signInitResp)
        ReplaceInto(signInitResp->totalSignReward, totalSignReward);
}

void ZevSignCache::ZevClear()
{
    // Drops the reference instead of emptying the record, so a holder of the old object keeps its
    // values.
    signInitResp = nullptr;
}

// Tasks.

Ref<ZevTaskContent> ZevTaskCache::ZevUpdateTaskContent(const Ref<ZevTaskContent>& content)
{
    return KeyedMerge(taskContents, content, &ZevTaskContent::taskId);
}

void ZevTaskCache::ZevAddTaskContents(const List<Ref<ZevTaskContent>>& contents)
{
    ReplaceList(taskContents, contents);
}

void ZevTaskCache::Clear()
{
    if (!taskContents.IsNull())
        taskContents->clear();
}

// Escort.

ZevHuBaoCache::ZevHuBaoCache() : resp(MakeRef<ZevHuBaoResp>()) {}

// The two halves are treated differently: the state is copied into the cache's own record, while
// the choice list is shared with the reply, so a later `ZevClear` empties the reply's list as
// well.
void ZevHuBaoCache::ZevUpdateInitHuBaoResp(const Ref<ZevInitHuBaoResp>& val)
{
    if (!val)
        return;
    ZevUpdateHuBaoResp(val->resp);
    huSongItems = val->items;
}

void ZevHuBaoCache::ZevUpdateHuBaoResp(const Ref<ZevHuBaoResp>& val)
{
    CopyInto(resp, val);
}

void ZevHuBaoCache::ZevUpdateHuBaoItem(const Ref<ZevHuBaoItem>& val)
{
    // Copying a reply may leave this list null, and the merge needs a list to append a new slot
    // to.
    if (resp->items.IsNull())
        resp->items = List<Ref<ZevHuBaoItem>>::New();
    KeyedMerge(resp->items, val, &ZevHuBaoItem::pos);
}

void ZevHuBaoCache::ZevClear()
{
    // Only the choices go; the escort state in `resp` outlives the reset.
    if (!huSongItems.IsNull())
        huSongItems->clear();
}

// Events.

ZevRouletteCache::ZevRouletteCache() : resp(MakeRef<ZevRouletteResp>()) {}

void ZevRouletteCache::ZevUpdateRouletteResp(const Ref<ZevRouletteResp>& val)
{
    CopyInto(resp, val);
}

void ZevRouletteCache::ZevUpdateRewardItem(const Ref<ZevBoxRewardItem>& val)
{
    MergeBoxReward(resp->rewards, val);
}

ZevBigMillionaireCache::ZevBigMillionaireCache() : resp(MakeRef<ZevDiceResp>()) {}

void ZevBigMillionaireCache::ZevUpdateBigMillionaireResp(const Ref<ZevDiceResp>& val)
{
    CopyInto(resp, val);
}

void ZevBigMillionaireCache::ZevUpdateRewardItem(const Ref<ZevBoxRewardItem>& val)
{
    // The dice game has a single lap reward, so no `needCount` is compared, unlike in the roulette
    // and limited-general caches.
    ReplaceInto(resp->lapRewardItem, val);
}

ZevLimitWuJiangCache::ZevLimitWuJiangCache() : resp(MakeRef<ZevLimitWuJiangResp>()) {}

void ZevLimitWuJiangCache::ZevUpdateLimitWuJiangResp(const Ref<ZevLimitWuJiangResp>& val)
{
    CopyInto(resp, val);
}

void ZevLimitWuJiangCache::ZevUpdateRewardItem(const Ref<ZevBoxRewardItem>& val)
{
    MergeBoxReward(resp->rewards, val);
}
} // namespace zev
