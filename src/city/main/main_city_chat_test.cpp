/*
 * Drives the main screen's chat rows, its legion button and its snowman entry against a recording
 * server. Each test opens the screen, then calls a click handler, starts a routine or broadcasts a
 * message, and steps frames so that the request goes out. Where a reply matters, it is given after
 * that step, and the test then reads the rows, the requested window names or the toasts. The
 * requested names and the toasts pile up in the fixture, so tests drain them before the action
 * they measure.
 */
#include "api/state_testing.h"
#include "city/main/main_city_testing.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/transform.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/legion.h"

namespace zev::testing
{
namespace
{
Ref<ZevMainChatDetail> Line(const char* sender, const char* context, const char* time)
{
    auto line = MakeRef<ZevMainChatDetail>();
    line->sender = Text(sender);
    line->context = Text(context);
    line->time = Text(time);
    return line;
}
} // namespace

class MainCityChatTest : public MainCityTest
{
protected:
    /// "sender|context" of each chat row.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (const Handle<GameObject>& row : Main()->chatItems)
        {
            const auto labels = row->GetComponentsInChildren<ui::Label>(true);
            // A row with fewer than two labels yields a marker instead of being indexed past its
            // end, so it shows up as a plain mismatch in the comparison.
            rows.push_back(labels.size() < 2 ? "<no labels>" : labels[0]->text() + "|" + labels[1]->text());
        }
        return rows;
    }

    bool AskedForOne(std::size_t index) const
    {
        std::size_t n = 0;
        // The counter moves on chat polls alone, because the url is compared before n++ runs.
        // Index 1 therefore means the second poll, whatever other requests lie between.
        for (const auto& sent : server->sent)
            if (sent->url.str() == "syncMainChatInfo" && n++ == index)
                return static_cast<const ZevMainChatReq*>(sent->message.get())->requireOne;
        // The recorded failure matters: callers that expect false would otherwise pass when the
        // poll was never sent.
        ADD_FAILURE() << "no chat poll " << index;
        return false;
    }

    void ReplyLines(std::vector<Ref<ZevMainChatDetail>> lines)
    {
        // An empty vector still produces a real reply with an empty detailList, which differs from
        // a null reply.
        auto reply = MakeRef<ZevMainChatInfo>();
        for (auto& line : lines)
            reply->detailList.Add(line);
        server->Reply("syncMainChatInfo", reply);
    }

    // Null when nothing is current or the current object has no RecordingWindow, so callers must
    // check before reading its parameters.
    RecordingWindow* Opened()
    {
        GameObject* current = Current().Get();
        return current ? current->GetComponent<RecordingWindow>() : nullptr;
    }
};

TEST_F(MainCityChatTest, TheChatButtonOpensTheChatWindowUnlessChatIsOff)
{
    OpenMain();
    testing::SetPlayerField(*facade, &FacadePlayerFields::ChatType, 0);
    // Drops whatever opening the screen requested, so the checks below see the clicks alone.
    TakeRequested();
    Main()->OnLiaotianZevClick(Variant());
    EXPECT_TRUE(TakeRequested().empty());
    testing::SetPlayerField(*facade, &FacadePlayerFields::ChatType, 1);
    Main()->OnLiaotianZevClick(Variant());
    EXPECT_EQ(TakeRequested(), std::vector<std::string>{"ui_win_chat"});
}

TEST_F(MainCityChatTest, TheFirstPollAsksForOneLineAndEveryThirtySecondsForTheNewOnes)
{
    OpenMain();
    Main()->StartChatSync();
    StepFrames(1);
    // Stops the test here on failure, since the lines below read the last sent message.
    ASSERT_EQ(server->Count("syncMainChatInfo"), 1);
    EXPECT_TRUE(AskedForOne(0));
    EXPECT_FALSE(server->sent.back()->showLoading);
    EXPECT_FALSE(server->sent.back()->retry);
    ReplyLines({}); // no lines: still the first reply
    EXPECT_FALSE(Main()->initChat);
    // At 30 frames a second this adds 870 frames, short of the 900 that make thirty seconds. The
    // 60 frames further down bring the total to 930 after the reply, which is past the mark.
    StepFrames(30 * 29);
    EXPECT_EQ(server->Count("syncMainChatInfo"), 1);
    StepFrames(30 * 2);
    ASSERT_EQ(server->Count("syncMainChatInfo"), 2);
    EXPECT_FALSE(AskedForOne(1));
}

TEST_F(MainCityChatTest, QueuedLinesFillTheRowsInOrderEveryFiveSeconds)
{
    struct Case
    {
        std::size_t queued;
        // The rows after the first frame of display, and those five seconds later.
        std::vector<std::string> first, second;
    };
    // Two rows are filled at a time. Three queued lines show Ann and Bo first, then Cy with a
    // blank second row. With one or two queued, nothing is left for the second round and the rows
    // keep their text.
    const Case cases[] = {
        {1, {"Ann:|one", "|"}, {"Ann:|one", "|"}},
        {2, {"Ann:|one", "Bo:|two"}, {"Ann:|one", "Bo:|two"}},
        {3, {"Ann:|one", "Bo:|two"}, {"Cy:|three", "|"}},
    };
    OpenMain();
    Main()->gameObject().SetActive(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.queued);
        // Arrival order differs from time order, and two lines share a time: they keep arrival order.
        const std::vector<Ref<ZevMainChatDetail>> all{Line("Cy", "three", "12:00:09"), Line("Ann", "one", "12:00:01"),
                                                      Line("Bo", "two", "12:00:01")};
        std::vector<Ref<ZevMainChatDetail>> lines;
        // Keeps arrival order while trimming: "three" needs a count of 3, "two" a count of at
        // least 2, and "one" stays in each case.
        for (const auto& line : all)
            if (c.queued == 3 || line->context.str() != "three")
                if (c.queued >= 2 || line->context.str() == "one")
                    lines.push_back(line);
        Main()->StartChatSync();
        StepFrames(1);
        ReplyLines(lines);
        Main()->StartChatDisplay();
        StepFrames(1);
        EXPECT_EQ(Rows(), c.first);
        // Five seconds are 150 frames; the extra one carries the routine past its wait.
        StepFrames(30 * 5 + 1);
        EXPECT_EQ(Rows(), c.second);
        EXPECT_TRUE(Main()->chatList.empty());
        // The cases share one screen, so the routine is stopped by name before the next case
        // starts its own.
        Main()->StopRoutine("syncChatDetail");
    }
}

TEST_F(MainCityChatTest, ARepliedLineIsDroppedWhenTheRowsAreGone)
{
    OpenMain();
    Main()->StartChatSync();
    StepFrames(1);
    // The second row dies after the poll went out and before its reply comes in. The reply still
    // clears initChat, but its line must not be queued.
    engine.world().DestroyImmediate(*Main()->chatItems[1].Get());
    ReplyLines({Line("Ann", "one", "1")});
    EXPECT_FALSE(Main()->initChat);
    EXPECT_TRUE(Main()->chatList.empty());
}

TEST_F(MainCityChatTest, TheLegionButtonOpensTheLegionOrTheJoinWindowWithTheReply)
{
    struct Case
    {
        bool isLegion;
        const char* opens;
    };
    for (const Case c : {Case{true, "ui_win_legion"}, Case{false, "ui_win_addLegion"}})
    {
        SCOPED_TRACE(c.opens);
        OpenMain();
        TakeRequested();
        Main()->OnLegionZevClick(Variant());
        StepFrames(1);
        auto reply = MakeRef<ZevInitLegionResp>();
        reply->isLegion = c.isLegion;
        reply->legionInfo = MakeRef<ZevInitLegionInfo>();
        reply->addLegion = MakeRef<ZevAddLegionResp>();
        // The low 32 bits of this value are all zero, so a cut to 32 bits anywhere on the way
        // would arrive as 0 and fail the check.
        reply->remainingTime = int64_t{3} << 32; // beyond 32 bits
        // Set while the reply opens its window and cleared once that has settled. The recorded
        // request must still carry the name that was asked for.
        redirect = Text("ui_win_a");
        server->Reply("InitLegion", reply);
        ASSERT_TRUE(Settle());
        redirect = Text();
        EXPECT_EQ(TakeRequested(), std::vector<std::string>{c.opens});
        RecordingWindow* opened = Opened();
        ASSERT_NE(opened, nullptr);
        const auto& pars = opened->receivedPars;
        if (c.isLegion)
        {
            ASSERT_EQ(pars.Count(), 2u);
            EXPECT_EQ(pars[0].AsShared<ZevInitLegionInfo>(), reply->legionInfo);
            EXPECT_TRUE(pars[1].IsNull());
        }
        else
        {
            ASSERT_EQ(pars.Count(), 3u);
            EXPECT_EQ(pars[0].AsShared<ZevAddLegionResp>(), reply->addLegion);
            EXPECT_EQ(pars[1].AsInt64(), int64_t{3} << 32);
            EXPECT_TRUE(pars[2].IsNull());
        }
        // Goes back home so that the next case opens the main screen from there.
        controller->ReturnHome();
        ASSERT_TRUE(Settle());
    }
}

TEST_F(MainCityChatTest, TheLegionRestartMessageReopensOnlyWhileTheScreenIsEnabled)
{
    OpenMain();
    MsgCenter::instance()->Broadcast(ZevWorkMsg::Notify_RestartLegion, Variant());
    StepFrames(1);
    EXPECT_EQ(server->Count("InitLegion"), 1);
    Main()->SetEnabled(false);
    MsgCenter::instance()->Broadcast(ZevWorkMsg::Notify_RestartLegion, Variant());
    StepFrames(1);
    // Still 1: the second broadcast reached a disabled screen and sent no request.
    EXPECT_EQ(server->Count("InitLegion"), 1);
}
} // namespace zev::testing

namespace zev::testing
{
TEST_F(MainCityChatTest, ADonateEventOpensItsWindowWithTheReplyWhileItRunsAndElseExplains)
{
    for (const bool running : {false, true})
    {
        SCOPED_TRACE(running);
        OpenMain();
        TakeRequested();
        // Both passes share the fixture, so a toast of the first would otherwise leak into the
        // second.
        toasts.clear();
        Main()->OnSnowmanZevClick(Variant());
        StepFrames(1);
        auto reply = MakeRef<SnowmanInitResp>();
        reply->timesup = running;
        server->Reply("SnowManInit", reply);
        StepFrames(2);
        // The outcomes exclude each other: a running event requests its window without a toast, an
        // ended one toasts and requests nothing.
        EXPECT_EQ(TakeRequested(), running ? std::vector<std::string>{"ui_win_Snowman"} : std::vector<std::string>{});
        EXPECT_EQ(toasts, running ? std::vector<std::string>{} : std::vector<std::string>{"Snowman_Timesout"});
    }
}
} // namespace zev::testing
