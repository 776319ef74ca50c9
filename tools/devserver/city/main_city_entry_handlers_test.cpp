/*
 * Drives the handlers through the fixture, as a client's requests would, and checks what each
 * account is sent over repeated chat polls and how the donate events follow the world's flag. Use
 * must come before Ask or Poll, since it opens the session and registers the handlers.
 */
#include "devserver/city/main_city_entry_handlers.h"
#include "devserver/server/handler_testing.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"

#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
class MainCityEntryHandlersTest : public HandlerFixture
{
protected:
    void Use(MainCityWorld world)
    {
        Open("guanyu");
        RegisterMainCityEntryHandlers(table, std::move(world));
    }

    std::vector<std::string> Poll(bool requireOne)
    {
        ZevMainChatReq request;
        request.requireOne = requireOne;
        const auto reply = Ask<ZevMainChatInfo>("syncMainChatInfo", request);
        std::vector<std::string> lines;
        // Flattens each line to sender:context@time, so that one string comparison covers all
        // three fields and the order.
        for (const auto& line : reply.detailList)
            lines.push_back(line->sender.str() + ":" + line->context.str() + "@" + line->time.str());
        return lines;
    }
};
} // namespace

TEST_F(MainCityEntryHandlersTest, TheFirstChatPollGetsTheNewestLineAndLaterPollsOnlyLinesNotHadYet)
{
    Use({{{"Ann", "hello", "12:00:01"}, {"Bo", "hi", "12:00:02"}}, false});
    EXPECT_EQ(Poll(true), std::vector<std::string>{"Bo:hi@12:00:02"});
    // Ann's line was not sent to this account, yet the single-line poll has already counted it as
    // had.
    EXPECT_TRUE(Poll(false).empty());

    LogIn("zhangfei"); // another account has had nothing yet
    EXPECT_EQ(Poll(false), (std::vector<std::string>{"Ann:hello@12:00:01", "Bo:hi@12:00:02"}));
    EXPECT_TRUE(Poll(false).empty());
}

TEST_F(MainCityEntryHandlersTest, TheDonateEventsRunOrNotAsTheWorldSays)
{
    for (const bool running : {false, true})
    {
        SCOPED_TRACE(running);
        // Starts each pass from an empty table, so that the handlers answering here hold this
        // pass's flag and not the one captured before.
        table = HandlerTable{};
        Use({{}, running});
        EXPECT_EQ(Ask<SnowmanInitResp>("SnowManInit", ServerAccept{}).timesup, running);
        EXPECT_EQ(Ask<CaoChuanJieJianInitResp>("arrowByGrasShipInit", ServerAccept{}).timesup, running);
        EXPECT_EQ(Ask<DaYanSanJunInitResp>("allOfTheArmedForcesInit", ServerAccept{}).timesup, running);
    }
    EXPECT_EQ(Ask<ZevConquerConfigInfo>("reqZlzyConfig", ServerAccept{}).cities.Count(), 0u);
}
} // namespace zev::devserver
