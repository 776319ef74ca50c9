/*
 * Drives ZevNewGuideController through checking, hinting and reporting against a scripted server,
 * using two small guides written as tables. SetUp binds the tables and the helper before
 * InitGuide, and each test then opens windows, lets frames pass and clicks whatever is hinted.
 * Outgoing lists and local progress are both turned into short mark strings, so a whole state
 * compares in one line.
 */
#include "api/api_testing.h"
#include "guide/guide_tables_testing.h"
#include "guide/zev_new_guide_controller.h"
#include "guide/zev_new_guide_helpler.h"
#include "protocol/messages/signin.h"
#include "protocol/transport/http_hooks.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::StepHeader;

// Answers yes to every unlock question, so no level or stage condition holds a guide back in these
// tests.
class OpenGuides final : public INewGuideHelper
{
public:
    bool checkUnlock(int32_t, int32_t, int32_t) const override { return true; }
};

/// The controller against the facade over a scripted server.
class GuideProgressTest : public testing::FacadeTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the engine and the scripted server used below belong
        // to it.
        FacadeTest::SetUp();
        // Guide 1 is reported; guide 2 never is.
        testing::UseGuideTables({
            {"guide", {"index", "skip", "skipServer"}, {{"1", "0", "0"}, {"2", "0", "1"}}},
            {"guide_1",
             StepHeader(),
             {{"1", "ui_win_main", "Go", "", "", "1"}, {"2", "ui_win_main", "Next", "", "", "1"}}},
            {"guide_2", StepHeader(), {{"1", "ui_win_bag", "Use"}}},
        });
        // The engine object holds the component; the fixture keeps a plain pointer to it.
        controller = &engine.CreateObject("guide").AddComponent<ZevNewGuideController>();
        controller->SetGuideHelper(&helper);
        controller->InitGuide();
    }
    void TearDown() override
    {
        testing::ForgetGuideTables();
        FacadeTest::TearDown();
    }
    // Answers an open request with a ready message object. A missing request fails the test but
    // only leaves this helper, so the lines after the call still run.
    template <class T> void ReplyBare(const std::string& url, Ref<T> reply)
    {
        auto s = server->Open(url);
        ASSERT_TRUE(s) << "no open request " << url;
        s->answered = true;
        s->onResponse(Text(), reply);
        *s->ended = true;
        HttpHooks::HitHttpTag();
    }
    static Ref<GuidePB> Entry(int32_t index, std::vector<std::pair<int32_t, bool>> steps)
    {
        auto entry = MakeRef<GuidePB>();
        entry->index = index;
        // A nonzero level in every entry lets a test see that the merge carried it over.
        entry->unlockLevel = 5;
        for (const auto& [step, done] : steps)
        {
            auto item = MakeRef<GuideItemPB>();
            item->step = step;
            item->finished = done;
            entry->steps.Add(item);
        }
        return entry;
    }
    /// The list the last request of that name carried, as "index:marks" per guide.
    std::string SentList(const std::string& url) const
    {
        std::shared_ptr<const ZevGuideListPB> list;
        // There is no break, so a later request replaces an earlier one. The cast is unchecked:
        // ask only for requests that carry a guide list.
        for (const auto& s : server->sent)
            if (s->url.str() == url)
                list = std::static_pointer_cast<const ZevGuideListPB>(s->message);
        if (!list)
            return "none";
        std::string out;
        for (const auto& guide : list->guides)
        {
            out += (out.empty() ? "" : " ") + std::to_string(guide->index) + (guide->finished ? "F" : "") + ":";
            for (const auto& step : guide->steps)
                out += step->finished ? 'x' : '.';
            // A "!" marks a guide sent with an unlock level or stage. An expected string without
            // it therefore also proves that both went out as 0.
            if (guide->unlockLevel != 0 || guide->unlockLevelId != 0)
                out += "!";
        }
        return out;
    }
    // Local progress in the same marks as SentList; an index that no guide has gives an empty
    // string.
    std::string Marks(int32_t index) const
    {
        std::string out;
        for (const auto& guide : controller->guides())
            if (guide->index == index)
                for (const auto& step : guide->steps)
                    out += step->finished ? 'x' : '.';
        return out;
    }
    // Builds a window whose children bear the names that the steps look for in objName. Each
    // button records its own name when its onClick runs.
    UIManager& Window(const char* name, std::vector<const char*> buttons)
    {
        GameObject& object = engine.CreateObject(name);
        for (const char* button : buttons)
        {
            GameObject& child = engine.CreateObject(button);
            child.transform().SetParent(&object.transform(), false);
            child.AddComponent<OnClickWrapper>().onClick = [this](Handle<GameObject> obj)
            { clicks.push_back(obj->name); };
        }
        return object.AddComponent<UIManager>();
    }
    // Needs a hint to be showing already, which is why the tests let frames pass after a window
    // change or a click.
    void ClickHinted()
    {
        const ZevGuideStepItem* target = controller->HintedTarget();
        ASSERT_NE(target, nullptr);
        controller->onClick(target->clickObj);
    }

    OpenGuides helper;
    ZevNewGuideController* controller = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(GuideProgressTest, TheCheckSendsTheTablesStateMergesTheReplyAndNormalisesIt)
{
    int finished = 0;
    int errors = 0;
    controller->CheckGuide([&finished] { ++finished; }, [&errors] { ++errors; });
    // Guide 2 is listed although it is never reported: its flag holds back the reports of its own
    // steps, not its entry in the list.
    EXPECT_EQ(SentList("CheckGuide"), "1:.. 2:.");
    auto reply = MakeRef<ZevGuideListPB>();
    reply->guides.Add(Entry(1, {{1, true}, {2, false}}));
    reply->guides.Add(Entry(2, {{1, false}}));
    // The tables have no guide 40, so the merge has to drop this entry without disturbing the
    // others.
    reply->guides.Add(Entry(40, {{1, true}}));
    ReplyBare<ZevGuideListPB>("CheckGuide", reply);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(errors, 0);
    // Step 1 returns to itself: an interrupted guide starts over.
    EXPECT_EQ(Marks(1), "..");
    // The resume check unlocks a begun guide before it rewinds, so this holds although no step is
    // finished any more.
    EXPECT_TRUE(controller->guides()[0]->isUnlocked);
    EXPECT_EQ(controller->guides()[0]->unlockLevel, 5);
    EXPECT_TRUE(controller->guides()[1]->isFinished); // never reported, so finished by the server's list
}

TEST_F(GuideProgressTest, AFailedCheckCallsTheErrorAndKeepsTheTablesState)
{
    int finished = 0;
    int errors = 0;
    controller->CheckGuide([&finished] { ++finished; }, [&errors] { ++errors; });
    server->Fail("CheckGuide", "930");
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Marks(1), "..");
    // Only a merged reply finishes an unreported guide up front; after a failure it is still open
    // and can be played.
    EXPECT_FALSE(controller->guides()[1]->isFinished);
}

TEST_F(GuideProgressTest, EachFinishedStepReportsTheWholeListButAnUnreportedGuideSendsNothing)
{
    UIManager& main = Window("ui_win_main", {"Go", "Next"});
    controller->ChangeWindow(&main);
    Frames(2);
    ClickHinted();
    Frames(2);
    EXPECT_EQ(server->Count("GuideStepFinished"), 1);
    EXPECT_EQ(SentList("GuideStepFinished"), "1:x. 2:.");
    server->Fail("GuideStepFinished", "930"); // dropped: the next report carries everything again
    // The failed report did not undo step 1 locally, so finishing step 2 completes the guide and
    // the next list reads "1F:xx".
    ClickHinted();
    Frames(2);
    EXPECT_EQ(server->Count("GuideStepFinished"), 2);
    EXPECT_EQ(SentList("GuideStepFinished"), "1F:xx 2:.");
    // ClickHinted calls only the controller, so these names show that it passes the click on to
    // the button's own onClick.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Go", "Next"}));

    UIManager& bag = Window("ui_win_bag", {"Use"});
    controller->ChangeWindow(&bag);
    Frames(2);
    EXPECT_EQ(controller->CurrentGuideID(), 2);
    ClickHinted();
    Frames(2);
    EXPECT_TRUE(controller->guides()[1]->isFinished);
    // Guide 2 has finished locally, yet the count stays at the two reports of guide 1.
    EXPECT_EQ(server->Count("GuideStepFinished"), 2);
}
} // namespace
} // namespace zev
