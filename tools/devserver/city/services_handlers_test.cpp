/*
 * Runs the player services through the handler table against a test database and checks both the
 * replies and what was stored. Each test starts from one player in zone1 with known gold and one
 * extra general. Two tests also register the main data or facade handlers, because the rename
 * price and the scroll notices reach the client through those replies.
 */
#include "devserver/api/facade_handlers.h"
#include "devserver/city/services_handlers.h"
#include "devserver/compose/main_data_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/account.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/zone.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
// The Base64 text of a digest text, as the client sends a password field.
std::vector<uint8_t> PasswordField(const std::string& base64)
{
    return std::vector<uint8_t>(base64.begin(), base64.end());
}

class ServicesHandlersTest : public HandlerFixture
{
protected:
    // The 150 gold covers one paid rename of 100 and leaves 50, too little for another. The added
    // general gives the chat head test a head that the player owns.
    void SetUp() override
    {
        Open("liu");
        RegisterServicesHandlers(table);
        session.zone = "zone1";
        PlayerStore players(*database);
        auto state = players.Load(*session.accountId, "zone1");
        ASSERT_TRUE(state);
        state->gold = 150;
        state->generals.push_back(GeneralRecord{"wujiang_guanyu"});
        ASSERT_TRUE(players.Save(*session.accountId, "zone1", *state));
    }

    ZevChangeNicknameResp Rename(const char* name)
    {
        ZevChangeNickNameReq req;
        req.modifiedname = Text(name);
        return Ask<ZevChangeNicknameResp>("changeNickName", req);
    }
};
} // namespace

TEST_F(ServicesHandlersTest, TheFirstRenameIsFreeLaterOnesCostGoldAndATakenNameIsStatusOne)
{
    // The first rename leaves the gold at 150, while its reply already carries the price of the
    // second.
    const ZevChangeNicknameResp first = Rename("Xuande");
    EXPECT_EQ(first.changenameStatus, 0);
    ASSERT_TRUE(first.playerinfo);
    EXPECT_EQ(first.playerinfo->nickName.str(), "Xuande");
    EXPECT_EQ(first.playerinfo->gold, 150);
    EXPECT_EQ(first.playerinfo->changenamePrice, RenamePrice);
    const ZevChangeNicknameResp second = Rename("Liu Xuande");
    EXPECT_EQ(second.changenameStatus, 0);
    EXPECT_EQ(second.playerinfo->gold, 150 - RenamePrice);
    EXPECT_EQ(Rename("Again").changenameStatus, 2); // 50 gold left
    // A later start reads the price from the main data: paid, as the server asks it.
    RegisterMainDataHandlers(table);
    // The rename handler is not involved here, so this shows that the main data takes its price
    // from the stored count.
    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    ASSERT_TRUE(main.resp && main.resp->playerInfo);
    EXPECT_EQ(main.resp->playerInfo->changenamePrice, RenamePrice);

    // A second account takes a role name in the same zone, then the session goes back to the first
    // account to ask for that name.
    const int64_t mine = *session.accountId;
    const int64_t other = LogIn("cao");
    session.zone = "zone1";
    ASSERT_TRUE(accounts->SetRole(other, "zone1", "Mengde"));
    session.accountId = mine;
    // The player has only 50 gold at this point, so status 1 rather than 2 also shows that a taken
    // name is reported before missing gold.
    EXPECT_EQ(Rename("Mengde").changenameStatus, 1);
}

TEST_F(ServicesHandlersTest, APasswordChangeNeedsTheOldDigestAndTheSessionsOwnAccount)
{
    const std::string oldDigest = "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY="; // "0123456789abcdef" twice
    const std::string newDigest = "ZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmY="; // 32 "f"
    ZevChangePasswordReq req;
    req.userName = Text(PlayerIdOf(*session.accountId));
    // A well-formed digest that is not the current one, so the request gets past the format check
    // and fails on the password itself.
    req.oldPassword = PasswordField(newDigest);
    req.changePassword = PasswordField(newDigest);
    EXPECT_FALSE(Ask<ZevChangePasswordResp>("repassword", req).success);
    req.oldPassword = PasswordField(oldDigest);
    // Copied after the right old digest was set, so the user name is the only thing wrong with it.
    // The refusal is an error reply, unlike the wrong password above.
    ZevChangePasswordReq someoneElse = req;
    someoneElse.userName = Text("999999");
    EXPECT_NE(Refused("repassword", someoneElse), 0);
    EXPECT_TRUE(Ask<ZevChangePasswordResp>("repassword", req).success);
    // The stored digest really changed: the old one no longer logs in and the new one does.
    EXPECT_FALSE(accounts->LoginOrCreate("liu", "0123456789abcdef0123456789abcdef", "udid", "dev"));
    EXPECT_TRUE(accounts->LoginOrCreate("liu", std::string(32, 'f'), "udid", "dev"));
}

TEST_F(ServicesHandlersTest, FeedbackIsFiledUnderTheSessionsPlayer)
{
    UpdateBugReq req;
    req.title = Text("crash");
    req.text = Text("on the map");
    // The request names someone else on purpose; the stored row must carry the session's account
    // id instead.
    req.playerId = Text("someone else");
    req.nickName = Text("x");
    EXPECT_TRUE(Ask<UpdateBugRes>("playerFeedback", req).result);
    auto rows = database->Query("SELECT account_id, title FROM player_feedback");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(SqlInt((*rows)[0][0]), *session.accountId);
    EXPECT_EQ(SqlText((*rows)[0][1]), "crash");
}

TEST_F(ServicesHandlersTest, HeadsAreOwnedGeneralsAndCentreNoticesComeFromTheTable)
{
    ZevChooseHeadReq head;
    head.wuJiangId = Text("wujiang_guanyu");
    head.time = Text("-1");
    EXPECT_EQ(Ask<ZevChatInfo>("chooseChatHead", head).headTex.str(), "wujiang_guanyu");
    // This general was never given to the player, so choosing its head is refused with an error
    // code.
    head.wuJiangId = Text("wujiang_lubu");
    EXPECT_NE(Refused("chooseChatHead", head), 0);

    // Asked before any row exists, when the reply must hold no notices.
    EXPECT_TRUE(Ask<ZevCenterNotice>("getCenterNotice", ServerAccept()).noticeList.IsNullOrEmpty());
    ASSERT_TRUE(database->Execute("INSERT INTO server_notices (kind, content, seconds) VALUES ('centre', 'hello', 5)"));
    const ZevCenterNotice centre = Ask<ZevCenterNotice>("getCenterNotice", ServerAccept());
    ASSERT_EQ(centre.noticeList.Count(), 1u);
    EXPECT_EQ(centre.noticeList[0]->seconds, 5);

    const ZevPlayerLevelupInfoExt up = Ask<ZevPlayerLevelupInfoExt>("getPlayerLevelUp", ServerAccept());
    ASSERT_TRUE(up.levelupInfo);
    // Nothing in the setup touches the level, so the reply shows the level a new player starts
    // with.
    EXPECT_EQ(up.levelupInfo->level, 1);
}
TEST_F(ServicesHandlersTest, TheNoticePollCarriesTheScrollNoticesOfItsLastSeconds)
{
    now = 1'000'000'000;
    RegisterFacadeHandlers(table);
    // Makes sure that the table with its created_ms column exists before the rows go in.
    ASSERT_TRUE(database->ExecuteScript("CREATE TABLE IF NOT EXISTS server_notices (kind TEXT NOT NULL, content TEXT "
                                        "NOT NULL, seconds INTEGER NOT NULL DEFAULT 0, created_ms INTEGER NOT NULL "
                                        "DEFAULT 0);"));
    // Ages of 61, 30 and 1 seconds against a window of 60: the oldest falls just outside, and the
    // other two must come back oldest first.
    for (const auto& [text, at] :
         {std::pair{"old", now - 61'000}, std::pair{"first", now - 30'000}, std::pair{"second", now - 1'000}})
        ASSERT_TRUE(database->Execute("INSERT INTO server_notices (kind, content, created_ms) VALUES ('scroll', ?, ?)",
                                      {std::string(text), at}));
    ServerAccept poll;
    // The poll sends the length of its window as text, in seconds.
    poll.accStr = Text("60");
    const ZevSysNoticeEx reply = Ask<ZevSysNoticeEx>("syncSysInfo", poll);
    ASSERT_TRUE(reply.notice);
    ASSERT_EQ(reply.notice->noticeList.Count(), 2u);
    EXPECT_EQ(reply.notice->noticeList[0].str(), "first");
    EXPECT_EQ(reply.notice->noticeList[1].str(), "second");
    // A minute later the two notices are 90 and 61 seconds old, so the same poll finds none.
    now += 60'000;
    EXPECT_TRUE(Ask<ZevSysNoticeEx>("syncSysInfo", poll).notice->noticeList.IsNullOrEmpty());
}
} // namespace zev::devserver
