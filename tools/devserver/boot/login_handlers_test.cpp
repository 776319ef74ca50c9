#include "core/crypto/base64.h"
#include "devserver/boot/login_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "protocol/codec.h"
#include "protocol/messages/account.h"
#include "protocol/messages/login.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev::devserver
{
namespace
{
constexpr const char* DigestA = "0123456789abcdef0123456789abcdef";
constexpr const char* DigestB = "fedcba9876543210fedcba9876543210";

std::vector<uint8_t> Pwd(const char* digest)
{
    const std::string base64 = Base64Encode(std::span(reinterpret_cast<const uint8_t*>(digest), std::strlen(digest)));
    return std::vector<uint8_t>(base64.begin(), base64.end());
}

class LoginHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open(nullptr, {ZoneRecord{1, "s1", "Zone 1", 0}, ZoneRecord{2, "s2", "Zone 2", 0}});
        RegisterLoginHandlers(table, realNameCheck);
    }

    /// The reply, or code and text of a refusal.
    template <class Reply, class Request> HandlerReply Raw(std::string_view name, const Request& request)
    {
        return Answer(name, Serialize(request));
    }

    ZevAnonLoginResp Guest(const char* device)
    {
        ZevAnonLoginReq req;
        req.udid = Text(device);
        req.channel = Text("os");
        return Ask<ZevAnonLoginResp>("newAnonLogin", req);
    }

    bool realNameCheck = false;
};

TEST_F(LoginHandlersTest, RegistrationRefusesATakenNameAndLogsTheNewAccountIn)
{
    RegisterRequest req;
    req.account = Text("guanyu");
    req.pwd = Pwd(DigestA);
    const auto made = Ask<UserLoginResponse>("newRegister", req);
    EXPECT_TRUE(made.isNewPlayer);
    EXPECT_EQ(made.zones.Count(), 2u);
    EXPECT_FALSE(made.guid.IsNullOrEmpty());
    EXPECT_TRUE(session.accountId.has_value());
    req.pwd = Pwd(DigestB);
    EXPECT_EQ(Raw<UserLoginResponse>("newRegister", req).code, 931);
    req.pwd = Pwd("not a digest");
    req.account = Text("zhangfei");
    EXPECT_EQ(Raw<UserLoginResponse>("newRegister", req).code, 908);
}

TEST_F(LoginHandlersTest, AGuestIsOneAccountPerDeviceUntilBoundThenAnswersItsNameAndDigest)
{
    const auto first = Guest("phone-1");
    ASSERT_TRUE(first.resp);
    EXPECT_TRUE(first.isAnnoLogin);
    EXPECT_TRUE(first.resp->isNewPlayer);
    EXPECT_EQ(Guest("phone-1").resp->playerId, first.resp->playerId);
    EXPECT_NE(Guest("phone-2").resp->playerId, first.resp->playerId);

    // The session is now phone-2's guest; bind it, then phone-1's.
    ZevBindUserReq bind;
    bind.user = Text("zhao-yun");
    bind.pwd = Pwd(DigestA);
    EXPECT_EQ(Ask<ZevBindUserResp>("newBindUser", bind).status, 0);
    EXPECT_EQ(Ask<ZevBindUserResp>("newBindUser", bind).status, 3); // already bound
    Guest("phone-1");
    EXPECT_EQ(Ask<ZevBindUserResp>("newBindUser", bind).status, 4); // the name is taken

    const auto bound = Guest("phone-2");
    EXPECT_FALSE(bound.isAnnoLogin);
    EXPECT_EQ(bound.userId.str(), "zhao-yun");
    ASSERT_TRUE(bound.pwd);
    EXPECT_EQ(*bound.pwd, Pwd(DigestA));
    // The bound name logs in with its digest like any account.
    UserLoginRequest login;
    login.usr = Text("zhao-yun");
    login.pwd = Pwd(DigestA);
    EXPECT_EQ(Ask<UserLoginResponse>("newUserLogin", login).playerId, bound.resp->playerId);

    auto own = accounts->LoginOrCreate("liubei", DigestB, "", "");
    ASSERT_TRUE(own);
    session.accountId = own->account.id;
    EXPECT_EQ(Ask<ZevBindUserResp>("newBindUser", bind).status, 1); // not a guest
}

TEST_F(LoginHandlersTest, AJovUserIsOneAccountAndALoginWithoutUserOrTokenIsRefused)
{
    ZevJOVLoginReq req;
    req.userId = Text("jov-7");
    req.token = Text("t1");
    req.loginTime = Text("1700000000");
    const auto first = Ask<UserLoginResponse>("jovLogin", req);
    EXPECT_TRUE(first.isNewPlayer);
    EXPECT_EQ(first.zones.Count(), 2u);
    req.token = Text("t2");
    EXPECT_EQ(Ask<UserLoginResponse>("jovLogin", req).playerId, first.playerId);
    req.userId = Text("jov-8");
    EXPECT_NE(Ask<UserLoginResponse>("jovLogin", req).playerId, first.playerId);

    ZevJOVLoginReq noToken;
    noToken.userId = Text("jov-9");
    ZevJOVLoginReq noUser;
    noUser.token = Text("t");
    EXPECT_NE(Raw<UserLoginResponse>("jovLogin", noToken).code, 0);
    EXPECT_NE(Raw<UserLoginResponse>("jovLogin", noUser).code, 0);
}

TEST_F(LoginHandlersTest, TheGuideProgressMergesWhatEitherSideFinished)
{
    Guest("phone-1");
    auto guide = [](int32_t index, bool finished, std::initializer_list<std::pair<int32_t, bool>> steps)
    {
        auto g = MakeRef<GuidePB>();
        g->index = index;
        g->finished = finished;
        for (const auto& [step, done] : steps)
        {
            auto s = MakeRef<GuideItemPB>();
            s->step = step;
            s->finished = done;
            g->steps.Add(s);
        }
        return g;
    };
    ZevGuideListPB first;
    first.guides.Add(guide(1, false, {{1, true}, {2, false}}));
    const auto checked = Ask<ZevGuideListPB>("CheckGuide", first);
    ASSERT_EQ(checked.guides.Count(), 1u);

    ZevGuideListPB step;
    step.guides.Add(guide(1, false, {{2, true}}));
    step.guides.Add(guide(3, true, {}));
    Ask<ZevGuideStepFinishResp>("GuideStepFinished", step);

    ZevGuideListPB stale; // a client that forgot what it finished
    stale.guides.Add(guide(1, false, {{1, false}, {2, false}}));
    const auto merged = Ask<ZevGuideListPB>("CheckGuide", stale);
    ASSERT_EQ(merged.guides.Count(), 2u);
    EXPECT_EQ(merged.guides[0]->index, 1);
    ASSERT_EQ(merged.guides[0]->steps.Count(), 2u);
    EXPECT_TRUE(merged.guides[0]->steps[0]->finished);
    EXPECT_TRUE(merged.guides[0]->steps[1]->finished);
    EXPECT_EQ(merged.guides[1]->index, 3);
    EXPECT_TRUE(merged.guides[1]->finished);
}

class RealNameHandlersTest : public LoginHandlersTest
{
protected:
    void SetUp() override
    {
        realNameCheck = true;
        LoginHandlersTest::SetUp();
    }
};

TEST_F(RealNameHandlersTest, LoginRepliesCarryTheStateThatTheFormChanges)
{
    UserLoginRequest login;
    login.usr = Text("sunquan");
    login.pwd = Pwd(DigestA);
    EXPECT_EQ(Ask<UserLoginResponse>("newUserLogin", login).RealNameInfo->Status, 0);
    RealNameReq form;
    form.Name = Text("Sun Quan");
    form.IDNum = Text("123");
    const auto refused = Ask<RealNameInfo>("realNameAuth", form);
    EXPECT_EQ(refused.Status, 0);
    EXPECT_EQ(refused.FailCount, 1);
    form.IDNum = Text("12345678901234567X");
    const auto accepted = Ask<RealNameInfo>("realNameAuth", form);
    EXPECT_EQ(accepted.Status, 2);
    EXPECT_TRUE(accepted.IsAdult);
    const auto again = Ask<UserLoginResponse>("newUserLogin", login);
    EXPECT_EQ(again.RealNameInfo->Status, 2);
    EXPECT_EQ(again.RealNameInfo->FailCount, 1);
}
} // namespace
} // namespace zev::devserver
