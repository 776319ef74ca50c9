/*
 * Drives the player services through a facade whose server is played by the test. A test makes the
 * call, may inspect the request that went out, answers it by name with a reply built here, then
 * checks both the callback and the facade's caches. The caches live as long as the wrapper, so
 * tests that loop over cases put the fields they check back to known values at the start of each
 * round.
 */
#include "api/api_testing.h"
#include "api/city/inventory_api.h"
#include "api/city/player_services_api.h"
#include "api/facade_fields.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/zone.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
Ref<WuJiangBase> General(const char* name, bool real, float fight, int32_t star = 1)
{
    auto g = MakeRef<WuJiangBase>();
    g->name = Text(name);
    g->isWuJiang = real;
    g->fight = fight;
    g->star = star;
    return g;
}

Ref<ZevPlayerInfo> Player(int32_t level, int32_t power)
{
    auto p = MakeRef<ZevPlayerInfo>();
    p->Level = level;
    p->power = power;
    return p;
}

// The chapter info is filled in whatever newChapter says. With false, the test therefore shows
// that the flag decides the fold and not the mere presence of the info.
Ref<ZevPlayerLevelupInfoExt> LevelUpReply(bool newChapter)
{
    auto ext = MakeRef<ZevPlayerLevelupInfoExt>();
    ext->levelupInfo = MakeRef<ZevPlayerLevelUpInfo>();
    ext->levelupInfo->level = 10;
    ext->playerInfo = Player(10, 50);
    ext->infos.Add(General("wujiang_a", true, 5));
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text("box_a");
    item->count = 2;
    ext->packageItems.Add(item);
    ext->hasNewDaGuanUnlock = newChapter;
    ext->levelUpGuanQiaInfo = MakeRef<LevelUpGuanQiaInfo>();
    ext->levelUpGuanQiaInfo->currentDaGuanID = 3;
    ext->levelUpGuanQiaInfo->currentXiaoGuanID = 1;
    return ext;
}

class PlayerServicesTest : public FacadeTest
{
};
} // namespace

TEST_F(PlayerServicesTest, ALevelUpFoldsItsReplyAndPassesTheFiguresOnceInTheGame)
{
    for (const bool newChapter : {false, true})
    {
        SCOPED_TRACE(newChapter);
        // The handler drops replies outside the game, so without this line the callback would
        // never run and got would stay null.
        FacadeSession(*wrapper).isEnteredGame = true;
        FacadeFields(*wrapper).ZevHasNewDaGuanUnlock = false;
        // Starts at 2 because the reply names chapter 3: an index still at 2 shows the fold was
        // skipped, and 3 shows it ran.
        FacadeState(*wrapper).pveCache->currentDaGuanIndex = 2;
        Ref<ZevPlayerLevelUpInfo> got;
        ZevgetPlayerLevelUp(
            *wrapper, [&](const Ref<ZevPlayerLevelUpInfo>& x) { got = x; }, nullptr);
        auto sent = server->Open("getPlayerLevelUp");
        ASSERT_TRUE(sent);
        EXPECT_TRUE(sent->showLoading);
        EXPECT_TRUE(sent->retry);
        server->Reply<ZevPlayerLevelupInfoExt>("getPlayerLevelUp", LevelUpReply(newChapter));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->level, 10);
        EXPECT_EQ(FacadeState(*wrapper).playerInfo->power, 50);
        EXPECT_TRUE(FacadeState(*wrapper).wuJCache->ZevFindWuJiangInfo(Text("wujiang_a")));
        // Both rounds bring a count of 2 into the same cache and both expect 2, so folding items
        // must replace the count; adding would give 4 in the second round.
        EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("box_a")), 2);
        EXPECT_EQ(FacadeFields(*wrapper).ZevHasNewDaGuanUnlock, newChapter);
        EXPECT_EQ(FacadeState(*wrapper).pveCache->currentDaGuanIndex, newChapter ? 3 : 2);
    }
}

TEST_F(PlayerServicesTest, ALevelUpReplyBeforeEnteringTheGameChangesNothing)
{
    // isEnteredGame is not set here: the test relies on the fixture starting outside the game. The
    // reply asks for the chapter unlock too, so any fold that slipped through would show.
    bool called = false;
    ZevgetPlayerLevelUp(
        *wrapper, [&](const Ref<ZevPlayerLevelUpInfo>&) { called = true; }, nullptr);
    server->Reply<ZevPlayerLevelupInfoExt>("getPlayerLevelUp", LevelUpReply(true));
    EXPECT_FALSE(called);
    EXPECT_NE(FacadeState(*wrapper).playerInfo->power, 50);
    EXPECT_FALSE(FacadeFields(*wrapper).ZevHasNewDaGuanUnlock);
}

TEST_F(PlayerServicesTest, ARenameTakesThePlayerRecordOnlyWhenItsStatusIsZero)
{
    struct Case
    {
        int32_t status;
        const char* nameAfter;
    };
    const Case cases[] = {{0, "new"}, {1, "old"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        // The first case leaves the name at "new", so it is put back each round; otherwise the
        // case with status 1 would find "new" and fail.
        FacadeState(*wrapper).playerInfo->nickName = Text("old");
        // Matches neither status under test, so a callback that never runs is caught as well.
        int32_t passed = -1;
        ZevChangename(
            *wrapper, Text("new"), [&](const Ref<ZevChangeNicknameResp>& r) { passed = r->changenameStatus; }, nullptr);
        auto sent = server->Open("changeNickName");
        ASSERT_TRUE(sent);
        EXPECT_EQ(static_cast<const ZevChangeNickNameReq*>(sent->message.get())->modifiedname.str(), "new");
        EXPECT_FALSE(sent->retry);
        auto reply = MakeRef<ZevChangeNicknameResp>();
        reply->changenameStatus = c.status;
        // Both replies carry a record named "new", which leaves the status as the only reason for
        // the cached name to differ.
        reply->playerinfo = MakeRef<ZevPlayerInfo>();
        reply->playerinfo->nickName = Text("new");
        server->Reply<ZevChangeNicknameResp>("changeNickName", reply);
        EXPECT_EQ(passed, c.status);
        EXPECT_EQ(FacadeState(*wrapper).playerInfo->nickName.str(), c.nameAfter);
    }
}

TEST_F(PlayerServicesTest, AChosenHeadBecomesThePlayersHeadPicture)
{
    auto req = MakeRef<ZevChooseHeadReq>();
    req->wuJiangId = Text("wujiang_b");
    // Both callbacks are null, which shows that the fold does not depend on the caller listening.
    ZevchooseChatHead(*wrapper, req, nullptr, nullptr);
    auto reply = MakeRef<ZevChatInfo>();
    reply->headTex = Text("wujiang_b");
    server->Reply<ZevChatInfo>("chooseChatHead", reply);
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->headTexture.str(), "wujiang_b");
}

TEST_F(PlayerServicesTest, HeadChoicesAreTheRecruitedGeneralsByFightThenStarWithoutARequest)
{
    auto& generals = FacadeState(*wrapper).wuJCache;
    // The entry with fight 99 would come first but is not marked as a general, so it drops out.
    // The two with fight 5 are ordered by star, 5 before 2, and fight 1 comes last.
    generals->ZevUpdateWuJiangs(
        List<Ref<WuJiangBase>>({General("low", true, 1), General("soulOnly", false, 99),
                                General("highStar", true, 5, 5), General("lowStar", true, 5, 2)}));
    std::vector<std::string> names;
    // The callback runs inside this call, so names is already filled when it is compared below.
    ZevgetChatHeads(*wrapper,
                    [&](const Ref<ZevChatHeadsInfo>& heads)
                    {
                        for (const Text& name : heads->wujiangIds)
                            names.push_back(name.str());
                    });
    EXPECT_EQ(names, (std::vector<std::string>{"highStar", "lowStar", "low"}));
    EXPECT_TRUE(server->sent.empty());
}
} // namespace zev::testing
