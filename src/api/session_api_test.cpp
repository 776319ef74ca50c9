#include "api/api_testing.h"
#include "api/session_api.h"
#include "protocol/messages/player_info.h"
#include "protocol/transport/http_behaviour.h"

namespace zev::testing
{
namespace
{
class SessionApiTest : public FacadeTest
{
protected:
    HttpBehaviour& Http()
    {
        HttpBehaviour& http = engine.CreateObject("http").AddComponent<HttpBehaviour>();
        http.SetConnectState(true);
        http.symKey = {1, 2, 3};
        http.symIV = {4, 5, 6};
        http.cookie = Text("session-cookie");
        http.SetServer(Text("http://zone.example/game"));
        return http;
    }
};
} // namespace

TEST_F(SessionApiTest, ForgettingTheSessionLeavesNothingOfItForTheNextLogin)
{
    HttpBehaviour& http = Http();
    ZevForgetSession(Text("http://login.example/"));
    EXPECT_FALSE(http.IsServerConnect());
    EXPECT_TRUE(http.symKey.empty());
    EXPECT_TRUE(http.symIV.empty());
    EXPECT_EQ(http.cookie, HttpBehaviour::noCookie);
    EXPECT_EQ(http.serverURL.str(), "http://login.example/");
}

TEST_F(SessionApiTest, EnteringAZoneMovesTheRequestsAndNamesTheZoneButKeepsTheSession)
{
    HttpBehaviour& http = Http();
    ZevEnterZone(Text("http://zone2.example/game"), Text("2"), Text("Zone Two"));
    EXPECT_EQ(http.serverURL.str(), "http://zone2.example/game");
    EXPECT_EQ(wrapper->ZevserverDbName.str(), "2");
    EXPECT_EQ(wrapper->ZevserverName.str(), "Zone Two");
    EXPECT_EQ(http.cookie.str(), "session-cookie");
    EXPECT_EQ(http.symKey, (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(SessionApiTest, AReplysPlayerRecordReplacesTheCachedOneInPlace)
{
    const Ref<ZevPlayerInfo> cached = wrapper->state.playerInfo;
    ASSERT_TRUE(cached);
    cached->gold = 5;
    cached->nickName = Text("old");
    ZevReplacePlayerRecord(*wrapper, nullptr);
    EXPECT_EQ(cached->gold, 5);
    auto reply = MakeRef<ZevPlayerInfo>();
    reply->gold = 40;
    reply->nickName = Text("new");
    ZevReplacePlayerRecord(*wrapper, reply);
    EXPECT_EQ(wrapper->state.playerInfo, cached);
    EXPECT_EQ(cached->gold, 40);
    EXPECT_EQ(cached->nickName.str(), "new");
}
} // namespace zev::testing
