// The melee equipment on the development server: the seeded state, one-key equipment, the soul and horse
// requests with their refusals, the horse taken from another rider, and the state kept between requests.

#include "devserver/modes/melee_handlers.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/strategist.h"

#include <gtest/gtest.h>
#include <set>

namespace zev::devserver
{
namespace
{
// Registers the melee handlers on the fixture's table, so the tests send requests by name and read
// typed replies. The helpers fill one request each, and the assertions work on what comes back.
class MeleeHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        // The level is stored before the first request, so the equipment is seeded for a level 50
        // player.
        Store([](PlayerState& s) { s.level = 50; });
        RegisterMeleeHandlers(table);
    }

    // Opens the equipment through the real request, so calling it again later shows what the
    // server has kept.
    ZevMeleePVPEquipInfo Init() { return Ask<ZevMeleePVPEquipInfo>("InitMeleePVPEquip", ServerAccept{}); }

    // Searches by name and gives null when the general is absent; tests that dereference the
    // result directly rely on the fixture owning that general.
    static Ref<ZevWuJiang> Named(const ZevMeleePVPEquipInfo& info, const char* name)
    {
        for (const Ref<ZevWuJiang>& w : *info.wuJiangs)
            if (w->name == name)
                return w;
        return nullptr;
    }

    // Wears one soul from the bag. The reply carries the general and the bag as they stand after
    // the request, on success and on refusal alike.
    ZevMeleePVPRefreshWuJiangResp EquipSoul(const char* general, int32_t pos, int32_t soulId)
    {
        ZevEquipFightSoulReq req;
        req.wuJiang = Text(general);
        req.pos = pos;
        req.soulId = soulId;
        return Ask<ZevMeleePVPRefreshWuJiangResp>("MeleePVPEquipFightSoul", req);
    }

    // The request name is a parameter because dressing and changing a horse take the same message
    // and differ just in their rules.
    ZevMeleePVPRefreshWuJiangResp Horse(const char* request, const char* general, int32_t horseId)
    {
        ZevEquipHorseReq req;
        req.wuJiang = Text(general);
        req.horseId = horseId;
        return Ask<ZevMeleePVPRefreshWuJiangResp>(request, req);
    }
};

TEST_F(MeleeHandlersTest, TheStateHoldsAMeleeCopyOfEveryGeneralABagAndFreeHorses)
{
    const ZevMeleePVPEquipInfo info = Init();
    ASSERT_EQ(info.wuJiangs.Count(), 3u);
    EXPECT_TRUE(Named(info, "wujiang_guanyu"));
    EXPECT_FALSE(info.soulItems.Count() == 0);
    ASSERT_EQ(info.horses.Count(), 3u);
    // A free horse has an empty owner; the horse test below relies on this to tell ridden from
    // unridden.
    for (const Ref<ZevHorseBase>& h : *info.horses)
        EXPECT_TRUE(h->owner.IsNullOrEmpty()) << h->horseName.str();
    // Seeded once: a second opening sees the same souls.
    EXPECT_EQ(Init().soulItems.Count(), info.soulItems.Count());
}

TEST_F(MeleeHandlersTest, OneKeyEquipmentFillsSlotsWithOneSoulPerTypeAndGivesAHorseAndMoreFight)
{
    // Fight is copied as a number before the request, so the later comparison has a fixed base.
    const int32_t before = Named(Init(), "wujiang_guanyu")->detail->fight;
    ZevMeleePVPAutoEquipReq req;
    req.wuJiangs.Add(Text("wujiang_guanyu"));
    const ZevMeleePVPEquipInfo after = Ask<ZevMeleePVPEquipInfo>("MeleePVPAutoEquip", req);
    const Ref<ZevWuJiang> guan = Named(after, "wujiang_guanyu");
    ASSERT_TRUE(guan);
    EXPECT_EQ(guan->fightSouls.Count(), 5u);
    // Five souls giving five distinct types proves that no type is worn twice.
    std::set<int32_t> types;
    for (const Ref<FightSoul>& s : *guan->fightSouls)
        types.insert(s->soulItem->type);
    EXPECT_EQ(types.size(), 5u);
    EXPECT_FALSE(guan->horse->isEmpty());
    EXPECT_GT(guan->detail->fight, before);
    // A general not named in the request stays undressed.
    EXPECT_EQ(Named(after, "wujiang_zhangfei")->fightSouls.Count(), 0u);
}

TEST_F(MeleeHandlersTest, ASoulOfATypeWornElsewhereIsRefusedAndTheStateStays)
{
    const ZevMeleePVPEquipInfo info = Init();
    Ref<FightSoulItem> first, sameType;
    // Looks for two souls that share a type other than 6. The first match fixes the type, so the
    // assertion after the loop fails if the bag has no second soul of that type.
    for (const Ref<FightSoulItem>& s : *info.soulItems)
        if (s->type != 6)
        {
            if (!first)
                first = s;
            else if (s->type == first->type && !sameType)
                sameType = s;
        }
    ASSERT_TRUE(first && sameType);
    const auto equipped = EquipSoul("wujiang_guanyu", 0, first->id);
    EXPECT_TRUE(equipped.success);
    ASSERT_EQ(equipped.wuJiang->fightSouls.Count(), 1u);
    // A worn soul leaves the bag, which is therefore one shorter.
    EXPECT_EQ(equipped.soulItems.Count(), info.soulItems.Count() - 1);
    // Slot 0 already wears this type, so slot 1 must refuse it.
    const auto refused = EquipSoul("wujiang_guanyu", 1, sameType->id);
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.wuJiang->fightSouls.Count(), 1u);
    // The same type into the same slot is a swap: the worn one goes back to the bag.
    const auto swapped = EquipSoul("wujiang_guanyu", 0, sameType->id);
    EXPECT_TRUE(swapped.success);
    EXPECT_EQ(swapped.wuJiang->fightSouls[0]->soulItem->id, sameType->id);
    EXPECT_EQ(swapped.soulItems.Count(), info.soulItems.Count() - 1);

    ZevUnloadFightSoulReq unload;
    unload.wuJiang = Text("wujiang_guanyu");
    // Slot 3 was never filled, and emptying an empty slot is refused.
    unload.pos = 3;
    EXPECT_FALSE(Ask<ZevMeleePVPRefreshWuJiangResp>("MeleePVPUnloadFightSoul", unload).success);
    unload.pos = 0;
    const auto removed = Ask<ZevMeleePVPRefreshWuJiangResp>("MeleePVPUnloadFightSoul", unload);
    EXPECT_TRUE(removed.success);
    EXPECT_EQ(removed.wuJiang->fightSouls.Count(), 0u);
    // The removed soul is back, so the bag has its seeded size again.
    EXPECT_EQ(removed.soulItems.Count(), info.soulItems.Count());
}

TEST_F(MeleeHandlersTest, AllSlotsFillAndEmptyAtOnce)
{
    ZevEquipFightSoulOneReq fill;
    fill.wuJiang = Text("wujiang_zhaoyun");
    EXPECT_EQ(Ask<ZevMeleePVPRefreshWuJiangResp>("MeleePVPEquipFightSoulOne", fill).wuJiang->fightSouls.Count(), 5u);
    ZevUnloadFightSoulOneReq empty;
    empty.wuJiang = Text("wujiang_zhaoyun");
    const auto emptied = Ask<ZevMeleePVPRefreshWuJiangResp>("MeleePVPUnloadFightSoulOne", empty);
    EXPECT_TRUE(emptied.success);
    EXPECT_EQ(emptied.wuJiang->fightSouls.Count(), 0u);
    // Nothing is worn after the first emptying, so repeating it is refused instead of succeeding
    // with no effect.
    EXPECT_FALSE(Ask<ZevMeleePVPRefreshWuJiangResp>("MeleePVPUnloadFightSoulOne", empty).success);
}

TEST_F(MeleeHandlersTest, HorsesAreDressedChangedTakenFromAnotherRiderAndUnloaded)
{
    const ZevMeleePVPEquipInfo info = Init();
    const int32_t a = info.horses[0]->horseId, b = info.horses[1]->horseId;
    // Changing needs a horse already worn, even though this one is free.
    EXPECT_FALSE(Horse("MeleePVPChangeHorse", "wujiang_guanyu", a).success); // nothing to change yet
    const auto dressed = Horse("MeleePVPEquipHorse", "wujiang_guanyu", a);
    ASSERT_TRUE(dressed.success);
    EXPECT_EQ(dressed.wuJiang->horse->id, a);
    EXPECT_GT(dressed.wuJiang->detail->life, Named(info, "wujiang_guanyu")->detail->life);
    // Dressing does not take a horse from its rider; the change request below does.
    EXPECT_FALSE(Horse("MeleePVPEquipHorse", "wujiang_zhangfei", a).success); // ridden already
    ASSERT_TRUE(Horse("MeleePVPEquipHorse", "wujiang_zhangfei", b).success);

    // Guanyu rides a and Zhangfei rides b, so this change has to update two generals.
    const auto taken = Horse("MeleePVPChangeHorse", "wujiang_guanyu", b);
    ASSERT_TRUE(taken.success);
    EXPECT_EQ(taken.wuJiang->horse->id, b);
    // The former rider comes back in the same reply, already without a horse.
    ASSERT_TRUE(taken.anotherWuJiang);
    EXPECT_EQ(taken.anotherWuJiang->name, "wujiang_zhangfei");
    EXPECT_TRUE(taken.anotherWuJiang->horse->isEmpty());
    // Just b has an owner now, which also shows that the change set a free.
    for (const Ref<ZevHorseBase>& h : *taken.horses)
        EXPECT_EQ(h->owner.str(), h->horseId == b ? "wujiang_guanyu" : "") << h->horseId;

    ZevUnloadHorseReq unload;
    unload.wuJiang = Text("wujiang_guanyu");
    EXPECT_TRUE(Ask<ZevMeleePVPRefreshWuJiangResp>("MeleePVPUnloadHorse", unload).success);
    EXPECT_FALSE(Ask<ZevMeleePVPRefreshWuJiangResp>("MeleePVPUnloadHorse", unload).success);
    // A fresh opening reads the kept state, so the unload was not limited to its own reply.
    EXPECT_TRUE(Named(Init(), "wujiang_guanyu")->horse->isEmpty());
}
} // namespace
} // namespace zev::devserver
