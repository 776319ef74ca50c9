/*
 * Exercises the mail, sign-in, roulette, limited-general, escort and task caches with hand-built
 * records. The tests pin down which fields make up a key, whether an update changes the cached
 * object or adds one, and what survives a clear. Object identity is compared wherever a cache
 * promises to keep the object that arrived first. The builders at the top set only the key fields
 * and the status that the assertions read.
 */
#include "gamedata/state/event_caches.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// The status stays at its default of 0, so a 1 found later must come from the sign-in result.
Ref<SignReward> Day(int32_t day)
{
    auto r = MakeRef<SignReward>();
    r->day = day;
    return r;
}

// Flag and id form the key; `status` tells an older copy of a mail from a newer one.
Ref<ZevPlayerMailDetail> Mail(int64_t id, bool personal, int32_t status)
{
    auto m = MakeRef<ZevPlayerMailDetail>();
    m->id = id;
    m->isPersonal = personal;
    m->status = status;
    return m;
}

// `needCount` is the key and `status` the value an update should bring.
Ref<ZevBoxRewardItem> Box(int32_t needCount, int32_t status)
{
    auto b = MakeRef<ZevBoxRewardItem>();
    b->needCount = needCount;
    b->status = status;
    return b;
}
} // namespace

TEST(ZevMailCacheTest, MailsAreKeyedByThePersonalFlagAndTheWholeId)
{
    ZevMailCache cache;
    // This is 4294967301, whose low 32 bits are 5. A key cut to 32 bits would confuse this mail
    // with the personal mail 5.
    const int64_t bigId = (int64_t{1} << 32) + 5;
    const auto personal = Mail(5, true, 0);
    const auto system = Mail(5, false, 0);
    const auto big = Mail(bigId, true, 0);
    // The null entry in the middle must be skipped without ending the loop, so the mail after it
    // still arrives and the count is 3.
    cache.ZevUpdateMails(List<Ref<ZevPlayerMailDetail>>{personal, system, nullptr, big});
    EXPECT_EQ(cache.ZevFindMail(true, 5), personal);
    EXPECT_EQ(cache.ZevFindMail(false, 5), system);
    EXPECT_EQ(cache.ZevFindMail(true, bigId), big);
    // The id is cached only as a personal mail, so asking with the other flag finds nothing.
    EXPECT_EQ(cache.ZevFindMail(false, bigId), nullptr);
    EXPECT_EQ(cache.ZevFindMails(nullptr).Count(), 3u);

    // A later copy of a mail updates the cached one in place and keeps its position.
    auto read = Mail(5, false, ZevPlayerMailDetail::Status_Read);
    read->title = Text("Notice");
    // The answer is the object cached earlier, not the one passed in, and it now carries the new
    // status and title.
    EXPECT_EQ(cache.ZevUpdateMail(read), system);
    EXPECT_EQ(system->status, ZevPlayerMailDetail::Status_Read);
    EXPECT_EQ(system->title, "Notice");
    const auto all = cache.ZevFindMails(nullptr);
    ASSERT_EQ(all.Count(), 3u);
    EXPECT_EQ(all[1], system);

    // A new mail goes to the end; a reply repeating a mail leaves one cached mail with the later values.
    const auto fresh = Mail(6, true, 0);
    // Both records have the key of a mail not yet cached: the first is appended itself, the second
    // merges into it, so the count grows by one and `fresh` takes the later status.
    cache.ZevUpdateMails(List<Ref<ZevPlayerMailDetail>>{fresh, Mail(6, true, ZevPlayerMailDetail::Status_Rewarded)});
    const auto after = cache.ZevFindMails(nullptr);
    ASSERT_EQ(after.Count(), 4u);
    EXPECT_EQ(after[3], fresh);
    EXPECT_EQ(fresh->status, ZevPlayerMailDetail::Status_Rewarded);
}

TEST(ZevMailCacheTest, TheFilterPicksMailsInCacheOrderAndTheResetEmptiesTheBox)
{
    ZevMailCache cache;
    const Ref<ZevPlayerMailInfo> box = cache.mailInfo;
    // The middle mail carries the status that the filter rejects, so the result shows both the
    // skipping and the kept order: 1, then 3.
    cache.ZevUpdateMails(List<Ref<ZevPlayerMailDetail>>{Mail(1, true, 0), Mail(2, true, 3), Mail(3, false, 1)});
    const auto shown = cache.ZevFindMails([](const Ref<ZevPlayerMailDetail>& m) {
        return m->status != ZevPlayerMailDetail::Status_DontShow;
    });
    ASSERT_EQ(shown.Count(), 2u);
    EXPECT_EQ(shown[0]->id, 1);
    EXPECT_EQ(shown[1]->id, 3);
    shown->clear(); // the answer is the caller's own list
    EXPECT_EQ(cache.ZevFindMails(nullptr).Count(), 3u);

    cache.Clear();
    // The box is the same object after the reset; just its list is empty.
    EXPECT_EQ(cache.mailInfo, box);
    EXPECT_EQ(cache.ZevFindMails(nullptr).Count(), 0u);
    EXPECT_EQ(cache.ZevFindMail(true, 1), nullptr);
}

TEST(ZevSignCacheTest, ADaysResultReachesEveryRewardOfThatDayAndNothingAfterTheReset)
{
    ZevSignCache cache;
    auto init = MakeRef<SignInitResp>();
    // Day 3 appears twice around day 4, so an update that stopped at the first hit would leave the
    // last reward at 0.
    init->signRewards = List<Ref<SignReward>>{Day(3), Day(4), Day(3)};
    cache.ZevUpdateSignInitResp(init);

    auto reply = MakeRef<SignResp>();
    reply->monthSignTotal = 7;
    reply->signStatus = 1;
    reply->totalSignReward = MakeRef<TotalSignReward>();
    reply->totalSignReward->currentDay = 7;
    cache.ZevUpdateSignInitResp(3, reply);
    const auto& days = cache.signInitResp->signRewards;
    EXPECT_EQ(days[0]->signStatus, 1);
    EXPECT_EQ(days[1]->signStatus, 0);
    EXPECT_EQ(days[2]->signStatus, 1);
    EXPECT_EQ(cache.signInitResp->monthSignTotal, 7);
    ASSERT_NE(cache.signInitResp->totalSignReward, nullptr);
    EXPECT_EQ(cache.signInitResp->totalSignReward->currentDay, 7);

    // From here on the cache holds no sign-in record, and neither update below may create one.
    cache.ZevClear();
    EXPECT_EQ(cache.signInitResp, nullptr);
    cache.ZevUpdateSignInitResp(4, reply); // absent: nothing, no crash
    cache.ZevUpdateSignReward(4, 2);
    EXPECT_EQ(cache.signInitResp, nullptr);
}

TEST(ZevRouletteCacheTest, BoxRewardsAreMergedAndNeverAppended)
{
    ZevRouletteCache roulette;
    auto resp = MakeRef<ZevRouletteResp>();
    resp->rewards = List<Ref<ZevBoxRewardItem>>{Box(10, 0), Box(20, 0)};
    roulette.ZevUpdateRouletteResp(resp);
    // Matches the second box and changes its status to 2.
    roulette.ZevUpdateRewardItem(Box(20, 2));
    // No box needs 30, so the list keeps its two entries.
    roulette.ZevUpdateRewardItem(Box(30, 1));
    ASSERT_EQ(roulette.resp->rewards.Count(), 2u);
    EXPECT_EQ(roulette.resp->rewards[1]->status, 2);

    ZevLimitWuJiangCache limit;
    // Written straight into the cached reply, as this part tests just the box merge. The unmatched
    // 6 comes first and must leave no trace before 5 is updated.
    limit.resp->rewards = List<Ref<ZevBoxRewardItem>>{Box(5, 0)};
    limit.ZevUpdateRewardItem(Box(6, 1));
    limit.ZevUpdateRewardItem(Box(5, 1));
    ASSERT_EQ(limit.resp->rewards.Count(), 1u);
    EXPECT_EQ(limit.resp->rewards[0]->status, 1);
}

TEST(ZevHuBaoCacheTest, TheOpeningReplysChoicesBecomeTheCachesListAndSlotsMergeByPosition)
{
    ZevHuBaoCache cache;
    auto init = MakeRef<ZevInitHuBaoResp>();
    init->resp = MakeRef<ZevHuBaoResp>();
    init->resp->robPower = 4;
    init->items.Add(MakeRef<ZevHuSongItem>());
    cache.ZevUpdateInitHuBaoResp(init);
    // `SameAs` checks for the same list object; equal contents would not be enough.
    EXPECT_TRUE(cache.huSongItems.SameAs(init->items));
    EXPECT_EQ(cache.resp->robPower, 4);

    auto slot = MakeRef<ZevHuBaoItem>();
    slot->pos = 2;
    // The first slot for position 2 is appended itself, so the second update shows up in `slot`:
    // one entry, with status 3.
    cache.ZevUpdateHuBaoItem(slot);
    auto again = MakeRef<ZevHuBaoItem>();
    again->pos = 2;
    again->status = 3;
    cache.ZevUpdateHuBaoItem(again);
    ASSERT_EQ(cache.resp->items.Count(), 1u);
    EXPECT_EQ(slot->status, 3);

    // The choices are emptied while the escort state, seen in `robPower`, stays.
    cache.ZevClear();
    EXPECT_EQ(cache.huSongItems.Count(), 0u);
    EXPECT_EQ(cache.resp->robPower, 4);
}

TEST(ZevTaskCacheTest, TasksMergeByIdAndAreReplacedWhole)
{
    ZevTaskCache cache;
    auto a = MakeRef<ZevTaskContent>();
    a->taskId = Text("t1");
    cache.ZevUpdateTaskContent(a);
    auto a2 = MakeRef<ZevTaskContent>();
    a2->taskId = Text("t1");
    a2->curTime = 3;
    // The merge answers the task cached first, and `a` takes the later `curTime`.
    EXPECT_EQ(cache.ZevUpdateTaskContent(a2), a);
    EXPECT_EQ(a->curTime, 3);
    // The whole-list update does not merge by id: `a2` itself is now cached, although `a` had the
    // same task id.
    cache.ZevAddTaskContents(List<Ref<ZevTaskContent>>{a2});
    ASSERT_EQ(cache.taskContents.Count(), 1u);
    EXPECT_EQ(cache.taskContents[0], a2);
}
} // namespace zev
