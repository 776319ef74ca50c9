/*
 * Tests the scrolling system notice bar with its VIP line, and the centre notice window, against a
 * scripted server and a virtual clock. SetUp builds both widget trees by hand. A test then starts
 * a view, answers its poll through ReplyNotices or ReplyCentre or hands a reply straight to
 * OnNotice, and steps frames to check positions, texts and visibility. The clock runs at 30 frames
 * a second, so durations turn into frame counts. The last test records the frames on which both
 * polls ask and compares them with a simulated sum of steps.
 */
#include "api/state_testing.h"
#include "city/city_testing.h"
#include "city/services/services_hooks.h"
#include "city/services/zev_center_view.h"
#include "city/services/zev_sys_notice_view.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/startup.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
namespace
{
template <class W> W& Child(Engine& engine, GameObject& parent, const char* name)
{
    GameObject& object = engine.CreateObject(name);
    object.transform().SetParent(&parent.transform());
    return object.AddComponent<W>();
}

class NoticeViewsTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        zev::testing::MarkEnteredGame(*facade);
        // The chat library above the city draws the badge; here it only shows from VIP 1, as the chat's does.
        ServicesHooks::bindMsgVipInfo = [](int32_t vipLevel, Handle<ui::Sprite> sprite, Handle<ui::Label>)
        {
            if (ui::Sprite* shown = sprite.Get())
                shown->gameObject().SetActive(vipLevel >= 1);
        };
        GameObject& root = engine.CreateObject("sysnoticeview");
        GameObject& strip = engine.CreateObject("window");
        strip.transform().SetParent(&root.transform());
        GameObject& vip = engine.CreateObject("vipwindow");
        vip.transform().SetParent(&root.transform());
        noticeLabel = &Child<ui::Label>(engine, strip, "notice");
        noticeLabel->SetOverflow(ui::Overflow::Clamp);
        noticeLabel->SetWidth(300);
        vipLabel = &Child<ui::Label>(engine, vip, "vipLabel");
        vipLabel->SetOverflow(ui::Overflow::Clamp);
        // The odd width shows whether the half is taken in whole numbers: 201 / 2 is 100, while a
        // float half of 100.5 would move the badge by half a unit.
        vipLabel->SetWidth(201);
        vipLabel->transform().SetLocalPosition({10, 0, 0});
        auto& vipLevel = Child<ui::Label>(engine, vip, "vipLevel");
        badge = &Child<ui::Sprite>(engine, vip, "badge");
        // These lists go by position: notice, VIP line and VIP level for the labels, and below
        // them the strip before the VIP window for the objects. Swapping two entries would give
        // the view the wrong widget.
        root.AddComponent<UILabelContainer>().labels = {Handle<ui::Label>(*noticeLabel), Handle<ui::Label>(*vipLabel),
                                                        Handle<ui::Label>(vipLevel)};
        root.AddComponent<UISpriteContainer>().sprites = {Handle<ui::Sprite>(*badge)};
        root.AddComponent<ObjectListContainer>().pars = {Handle<GameObject>(strip), Handle<GameObject>(vip)};
        // The view is added after the containers that hold its widgets, so they are in place
        // whenever it first looks for them.
        view = &root.AddComponent<ZevSysNoticeView>();

        GameObject& centre = engine.CreateObject("centerview");
        auto& panel = Child<ui::Panel>(engine, centre, "window");
        centreLabel = &Child<ui::Label>(engine, panel.gameObject(), "content");
        centre.AddComponent<UILabelContainer>().labels = {Handle<ui::Label>(*centreLabel)};
        centre.AddComponent<UIPanelContainer>().panels = {Handle<ui::Panel>(panel)};
        centreWindow = &panel.gameObject();
        centreView = &centre.AddComponent<ZevCenterView>();
    }

    // Answers a syncSysInfo request, so the poll must have asked before this is called. Calling it
    // with no texts sends an empty list, not a null one.
    void ReplyNotices(std::initializer_list<const char*> texts)
    {
        auto ex = MakeRef<ZevSysNoticeEx>();
        ex->notice = MakeRef<ZevSysNotice>();
        ex->notice->noticeList = List<Text>::New();
        for (const char* text : texts)
            ex->notice->noticeList.Add(Text(text));
        server->Reply<ZevSysNoticeEx>("syncSysInfo", ex);
    }

    void ReplyCentre(std::initializer_list<std::pair<const char*, int32_t>> entries)
    {
        auto reply = MakeRef<ZevCenterNotice>();
        reply->noticeList = List<Ref<ZevCenterNoticeItem>>::New();
        for (const auto& [text, seconds] : entries)
        {
            auto item = MakeRef<ZevCenterNoticeItem>();
            item->content = Text(text);
            item->seconds = seconds;
            reply->noticeList.Add(item);
        }
        server->Reply<ZevCenterNotice>("getCenterNotice", reply);
    }

    /// Steps whole seconds of the virtual clock (30 frames each).
    void Seconds(float s) { StepFrames(static_cast<int32_t>(std::lround(s * 30))); }

    /// The notices in the order the label took them, over the given frames.
    std::vector<std::string> Scrolled(int32_t frames)
    {
        std::vector<std::string> seen;
        for (int32_t i = 0; i < frames; ++i)
        {
            // The sample is taken before the step, so a notice already scrolling at the call is
            // recorded first. A text equal to the last recorded one is not added again, so two
            // equal notices in a row would count as one.
            if (seen.empty() || seen.back() != noticeLabel->text())
                if (!noticeLabel->text().empty())
                    seen.push_back(noticeLabel->text());
            StepFrames(1);
        }
        return seen;
    }

    ZevSysNoticeView* view = nullptr;
    ZevCenterView* centreView = nullptr;
    ui::Label* noticeLabel = nullptr;
    ui::Label* vipLabel = nullptr;
    ui::Label* centreLabel = nullptr;
    ui::Sprite* badge = nullptr;
    GameObject* centreWindow = nullptr;
};
} // namespace

TEST_F(NoticeViewsTest, AThreeHundredWideNoticeRunsFrom240ToMinus410InNineSeconds)
{
    view->StartMove();
    auto sent = server->Open("syncSysInfo");
    ASSERT_TRUE(sent);
    EXPECT_EQ(static_cast<const ServerAccept*>(sent->message.get())->accStr.str(), "60");
    EXPECT_FALSE(sent->showLoading);
    EXPECT_FALSE(sent->retry);
    ReplyNotices({"hello"});
    EXPECT_EQ(noticeLabel->transform().localPosition().x, 240);
    // The path from 240 to -410 is 650 units in 9 s. After 4.5 s, or 135 frames, 325 units are
    // done and the label stands at 240 - 325 = -85.
    Seconds(4.5f);
    EXPECT_NEAR(noticeLabel->transform().localPosition().x, -85, 0.5f); // halfway along 650 units
    Seconds(4.5f);
    EXPECT_FLOAT_EQ(noticeLabel->transform().localPosition().x, -410);
    EXPECT_FALSE(view->isLabelMoving);
}

TEST_F(NoticeViewsTest, TwoRepliesOfThreeNoticesScrollAllSixInArrivalOrder)
{
    view->StartMove();
    ReplyNotices({"a", "b", "c"});
    StepFrames(30);
    // The second reply comes while "a" scrolls; nothing interrupts it.
    auto second = MakeRef<ZevSysNotice>();
    second->noticeList = List<Text>({Text("d"), Text("e"), Text("f")});
    view->OnNotice(second);
    // One second of the nine moves the label about 72.2 units, to 167.8. A single frame moves it
    // about 2.4, so a tolerance of 1 would catch a restart and even one frame too many.
    EXPECT_NEAR(noticeLabel->transform().localPosition().x, 240 - 650.0f / 9, 1);
    // Six notices of 9 s take 54 s, one of which has already passed, so 60 s leave room for the
    // changes between them.
    std::vector<std::string> seen = Scrolled(30 * 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_FALSE(view->isLabelMoving);
}

TEST_F(NoticeViewsTest, AnInactiveBarQueuesAndTheNextReplyThatFindsItActiveStartsTheScroll)
{
    view->StartMove();
    view->gameObject().SetActive(false);
    view->OnNotice(
        []
        {
            auto n = MakeRef<ZevSysNotice>();
            n->noticeList = List<Text>({Text("queued")});
            return n;
        }());
    EXPECT_FALSE(view->isLabelMoving);
    ASSERT_EQ(view->sysNoticeList.size(), 1u);
    view->gameObject().SetActive(true);
    // Type 6 joins the queue and type 5 is dropped. Neither the system line nor a reply without a
    // list starts the scroll, although the bar is active again and "queued" is waiting.
    view->ReceiveSystemMsg(6, Text("system"));
    view->ReceiveSystemMsg(5, Text("not a system line"));
    view->OnNotice(MakeRef<ZevSysNotice>()); // no notices: nothing starts
    EXPECT_FALSE(view->isLabelMoving);
    auto more = MakeRef<ZevSysNotice>();
    more->noticeList = List<Text>({Text("new")});
    view->OnNotice(more);
    EXPECT_TRUE(view->isLabelMoving);
    // The oldest entry goes first: the reply that starts the scroll puts its own "new" behind
    // "queued" and "system".
    EXPECT_EQ(noticeLabel->text(), "queued");
    std::vector<std::string> seen = Scrolled(30 * 40);
    EXPECT_EQ(seen, (std::vector<std::string>{"queued", "system", "new"}));
}

TEST_F(NoticeViewsTest, ABarHiddenMidScrollScrollsAgainAtTheNextReply)
{
    view->StartMove();
    ReplyNotices({"cut", "waiting"});
    StepFrames(30);
    // Hiding the bar ends the scroll, and showing it does not resume it. "cut" left the queue when
    // its scroll began and is not repeated; "waiting" is still queued and goes ahead of "new".
    view->gameObject().SetActive(false);
    view->gameObject().SetActive(true);
    EXPECT_FALSE(view->isLabelMoving);
    auto more = MakeRef<ZevSysNotice>();
    more->noticeList = List<Text>({Text("new")});
    view->OnNotice(more);
    EXPECT_EQ(Scrolled(30 * 30), (std::vector<std::string>{"waiting", "new"}));
}

TEST_F(NoticeViewsTest, AVipLineStaysTenSecondsFromTheLatestMessage)
{
    GameObject& vip = *view->vipwindow;
    view->ReceiveVipChatMsg({5, Text("3"), Text("Liu"), Text("hi"), 0});
    EXPECT_TRUE(vip.activeSelf());
    EXPECT_EQ(vipLabel->text(), "【S3.Liu】:hi");
    EXPECT_FALSE(badge->gameObject().activeSelf()); // VIP 0: no badge
    Seconds(9);
    view->ReceiveVipChatMsg({5, Text("3"), Text("Guan"), Text("yo"), 4});
    EXPECT_TRUE(badge->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(badge->transform().localPosition().x, 10 - 100 - 25); // 201 / 2 is 100
    // By now 18.5 s have passed since the first message but 9.5 s since the second, so a timer
    // left over from the first would have hidden the line. One more second makes 10.5 s and hides
    // it.
    Seconds(9.5f);
    EXPECT_TRUE(vip.activeSelf());
    EXPECT_EQ(vipLabel->text(), "【S3.Guan】:yo");
    Seconds(1);
    EXPECT_FALSE(vip.activeSelf());
    EXPECT_EQ(vipLabel->text(), "");
    view->ReceiveVipChatMsg({4, Text("3"), Text("x"), Text("world line"), 9});
    EXPECT_FALSE(vip.activeSelf());
}

TEST_F(NoticeViewsTest, EndMoveHidesTheBarAndStopsThePoll)
{
    view->StartMove();
    view->ReceiveVipChatMsg({5, Text("1"), Text("a"), Text("b"), 1});
    view->EndMove();
    EXPECT_FALSE(view->window->activeSelf());
    EXPECT_FALSE(view->vipwindow->activeSelf());
    // 61 s go past the 60 s period, so a poll that was still running would have asked a second
    // time. The one request counted is the ask from StartMove.
    Seconds(61);
    EXPECT_EQ(server->Count("syncSysInfo"), 1);
}

TEST_F(NoticeViewsTest, CentreEntriesShowForTheirSecondsAndAZeroSecondEntryIsNeverSeen)
{
    centreView->ZevShow();
    EXPECT_FALSE(centreWindow->activeSelf());
    ReplyCentre({{"gone", 0}, {"two", 2}});
    EXPECT_EQ(centreLabel->text(), "two"); // the 0 s entry ended within the frame that showed it
    EXPECT_TRUE(centreWindow->activeSelf());
    // 1.9 s are 57 of the 60 frames that two seconds last; 0.2 s more make 63, past the end.
    Seconds(1.9f);
    EXPECT_TRUE(centreWindow->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(centreWindow->activeSelf());
    EXPECT_EQ(centreLabel->text(), "");
    // ZevShow made the first ask, and the second falls due 120 s later, within the 122.1 s stepped
    // in all.
    Seconds(120);
    EXPECT_EQ(server->Count("getCenterNotice"), 2);
}

TEST_F(NoticeViewsTest, ACentreReplyDuringADisplayRunsOneDisplayOfTheNewList)
{
    centreView->ZevShow();
    ReplyCentre({{"old1", 5}, {"old2", 5}});
    Seconds(1);
    centreView->OnNotice(
        []
        {
            auto reply = MakeRef<ZevCenterNotice>();
            auto item = MakeRef<ZevCenterNoticeItem>();
            item->content = Text("new");
            item->seconds = 3;
            reply->noticeList = List<Ref<ZevCenterNoticeItem>>({item});
            return reply;
        }());
    EXPECT_EQ(centreLabel->text(), "new");
    Seconds(3.2f);
    EXPECT_FALSE(centreWindow->activeSelf());
    // "old1" had 4 s left and "old2" its full 5 s when the new list came, so a display of the old
    // list that was still running would show up in this stretch.
    Seconds(10);
    EXPECT_FALSE(centreWindow->activeSelf());        // no old entry comes back
    EXPECT_EQ(centreView->RunningRoutineCount(), 1); // only the poll
}
} // namespace zev::testing

namespace zev::testing
{
namespace
{
// The frames at which a poll of that period asks again after its first ask in frame `first`: each later frame's
// step summed as a float, as the polls always summed them.
std::vector<int64_t> AskFrames(int64_t first, int64_t last, float period)
{
    std::vector<int64_t> frames{first};
    float sum = 0;
    for (int64_t frame = first + 1; frame <= last; ++frame)
    {
        // The steps are added one by one because float rounding can bring the sum to the period on
        // a different frame from the exact count, which for 60 s would be 60 * 30 = 1800.
        sum += Engine::DefaultStep;
        if (sum >= period)
        {
            frames.push_back(frame);
            // The sum starts again from 0, so whatever went past the period is dropped and not
            // carried into the next one.
            sum = 0;
        }
    }
    return frames;
}

TEST_F(NoticeViewsTest, BothPollsAskOnTheFramesOfTheirSummedPeriods)
{
    view->StartMove();
    centreView->ZevShow();
    // Counted where the server sees them, each answered at once.
    std::vector<int64_t> sysAsks, centreAsks;
    // 250 s hold asks near 0, 60, 120, 180 and 240 s from one poll and near 0, 120 and 240 s from
    // the other, which gives the 5 and 3 expected at the end.
    const int64_t last = Time::frameCount() + 250 * 30;
    int32_t sys = 0, centre = 0;
    while (Time::frameCount() < last)
    {
        StepFrames(1);
        const int32_t sysNow = server->Count("syncSysInfo");
        const int32_t centreNow = server->Count("getCenterNotice");
        // The exchange stores the new count and returns the old one, so a change is recorded once,
        // with its frame, and answered in the same pass.
        if (std::exchange(sys, sysNow) != sysNow)
        {
            sysAsks.push_back(Time::frameCount());
            ReplyNotices({});
        }
        if (std::exchange(centre, centreNow) != centreNow)
        {
            centreAsks.push_back(Time::frameCount());
            ReplyCentre({});
        }
    }
    // The first ask's trip includes the transport's start; from the second on each trip takes as long.
    ASSERT_GE(sysAsks.size(), 2u);
    ASSERT_GE(centreAsks.size(), 2u);
    EXPECT_EQ(std::vector<int64_t>(sysAsks.begin() + 1, sysAsks.end()), AskFrames(sysAsks[1], last, 60));
    EXPECT_EQ(std::vector<int64_t>(centreAsks.begin() + 1, centreAsks.end()), AskFrames(centreAsks[1], last, 120));
    EXPECT_EQ(sysAsks.size(), 5u);
    EXPECT_EQ(centreAsks.size(), 3u);
}
} // namespace
} // namespace zev::testing
