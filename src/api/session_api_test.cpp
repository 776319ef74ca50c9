/*
 * Checks the session and player operations against a facade and a transport component built with
 * an open session. The transport tests compare what is left of that session afterwards; the record
 * tests tell an in-place change from a new record by comparing the references.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/session_api.h"
#include "protocol/messages/player_info.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/transport_testing.h"

namespace zev::testing
{
namespace
{
class SessionApiTest : public FacadeTest
{
protected:
    // A transport already connected to a zone server, with a key, IV and cookie whose values are
    // easy to recognise, so a test can see which of them an operation cleared.
    HttpBehaviour& Http()
    {
        HttpBehaviour& http = engine.CreateObject("http").AddComponent<HttpBehaviour>();
        http.SetConnectState(true);
        zev::testing::OpenSession(http, Text("http://zone.example/game"), {1, 2, 3}, {4, 5, 6}, Text("session-cookie"));
        return http;
    }
};
} // namespace

TEST_F(SessionApiTest, ForgettingTheSessionLeavesNothingOfItForTheNextLogin)
{
    HttpBehaviour& http = Http();
    ZevForgetSession(Text("http://login.example/"));
    EXPECT_FALSE(http.IsServerConnect());
    EXPECT_TRUE(http.SymKey().empty());
    EXPECT_TRUE(http.SymIV().empty());
    EXPECT_EQ(http.Cookie(), HttpBehaviour::noCookie);
    EXPECT_EQ(http.ServerURL().str(), "http://login.example/");
}

TEST_F(SessionApiTest, EnteringAZoneMovesTheRequestsAndNamesTheZoneButKeepsTheSession)
{
    HttpBehaviour& http = Http();
    // Entering a zone must change the address and the names alone: the key and cookie are compared
    // with the ones Http() set.
    ZevEnterZone(Text("http://zone2.example/game"), Text("2"), Text("Zone Two"));
    EXPECT_EQ(http.ServerURL().str(), "http://zone2.example/game");
    EXPECT_EQ(wrapper->ZevServerDbName().str(), "2");
    EXPECT_EQ(wrapper->ZevServerName().str(), "Zone Two");
    EXPECT_EQ(http.Cookie().str(), "session-cookie");
    EXPECT_EQ(http.SymKey(), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(SessionApiTest, AReplysPlayerRecordReplacesTheCachedOneInPlace)
{
    const Ref<ZevPlayerInfo> cached = FacadeState(*wrapper).playerInfo;
    ASSERT_TRUE(cached);
    cached->gold = 5;
    cached->nickName = Text("old");
    // A reply without a record comes first, and the gold set above must survive it.
    ZevReplacePlayerRecord(*wrapper, nullptr);
    EXPECT_EQ(cached->gold, 5);
    auto reply = MakeRef<ZevPlayerInfo>();
    reply->gold = 40;
    reply->nickName = Text("new");
    ZevReplacePlayerRecord(*wrapper, reply);
    // Compares the references, not the contents: a holder of the old record must find the new
    // values in it.
    EXPECT_EQ(FacadeState(*wrapper).playerInfo, cached);
    EXPECT_EQ(cached->gold, 40);
    EXPECT_EQ(cached->nickName.str(), "new");
}

TEST_F(SessionApiTest, BeforeAnyRecordIsCachedTheReplysBecomesACopyOfItsOwn)
{
    FacadeState(*wrapper).playerInfo = nullptr; // no main data yet
    ZevReplacePlayerRecord(*wrapper, nullptr);
    EXPECT_FALSE(wrapper->ZevPlayerInfo());
    auto reply = MakeRef<ZevPlayerInfo>();
    reply->gold = 40;
    ZevReplacePlayerRecord(*wrapper, reply);
    ASSERT_TRUE(wrapper->ZevPlayerInfo());
    EXPECT_NE(wrapper->ZevPlayerInfo(), reply); // the reply's later changes do not reach the cache
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 40);
}

TEST_F(SessionApiTest, ALoginNamesThePlayerInTheCachedRecordOnceOneIsCached)
{
    const Ref<ZevPlayerInfo> cached = FacadeState(*wrapper).playerInfo;
    ASSERT_TRUE(cached);
    cached->gold = 5;
    ZevNameLoggedInPlayer(*wrapper, Text("p-9"));
    EXPECT_EQ(FacadeState(*wrapper).playerInfo, cached);
    EXPECT_EQ(cached->playerId.str(), "p-9");
    EXPECT_EQ(cached->gold, 5); // only the id
    // Without a cached record the id has nowhere to go, and none must be created for it.
    FacadeState(*wrapper).playerInfo = nullptr;
    ZevNameLoggedInPlayer(*wrapper, Text("p-10"));
    EXPECT_FALSE(wrapper->ZevPlayerInfo());
}
} // namespace zev::testing
