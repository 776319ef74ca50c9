/*
 * Tests how an envelope's side data reaches the sink and which side data is ignored. RecordingSink
 * turns each call into a short text, so one comparison of its steps checks the calls, their
 * arguments and their order.
 */
#include "protocol/codec.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Stands in for the facade's caches and records what the unpacking did, in order.
class RecordingSink final : public EnvelopeSink
{
public:
    void MergeTaskContents(const List<Ref<ZevTaskContent>>& contents) override
    {
        steps.push_back("merge " + std::to_string(contents.Count()));
    }
    void ClearTaskContents() override { steps.push_back("clear tasks"); }
    void SetCountryTaskHint(bool isDailyTaskHit, int32_t countryTaskStatus) override
    {
        // std::to_string turns the bool into 1 or 0, so a hit with status 3 is recorded as
        // "country 1 3".
        steps.push_back("country " + std::to_string(isDailyTaskHit) + " " + std::to_string(countryTaskStatus));
    }
    void AddConditionGifts(const List<Ref<ZevConditionGiftResp>>& gifts) override
    {
        steps.push_back("gifts " + std::to_string(gifts.Count()));
    }
    // The cast drops any fraction, so 1234.0 is recorded as "fight 1234".
    void SetTeamFightSum(float teamFightSum) override { steps.push_back("fight " + std::to_string(int(teamFightSum))); }

    std::vector<std::string> steps;
};

TEST(EnvelopeTest, UnpacksTheSideDataInOrderAndHandsBackTheReply)
{
    ZevObjPackage<ServerAccept> package;
    package.obj = MakeRef<ServerAccept>();
    package.obj->accStr = "ok";
    package.finishTask = true;
    package.taskContents = List<Ref<ZevTaskContent>>{MakeRef<ZevTaskContent>(), MakeRef<ZevTaskContent>()};
    package.countryTask = MakeRef<CountryWarTask>();
    package.countryTask->isActiveUrl = true;
    package.countryTask->isDailyTaskHit = true;
    package.countryTask->countryTaskStatus = 3;
    package.activeConditionInfo = MakeRef<ActiveConditionGiftResp>();
    package.activeConditionInfo->hasNewConditionGift = true;
    package.activeConditionInfo->conditionGiftResps.Add(MakeRef<ZevConditionGiftResp>());
    package.teamFightSum = 1234.0f;

    // Through the wire, as a reply arrives.
    auto read = Parse<ZevObjPackage<ServerAccept>>(Serialize(package));
    // The parse must have succeeded before the result is dereferenced below; on failure its error
    // message is printed.
    ASSERT_TRUE(read) << read.error().message;
    RecordingSink sink;
    const auto obj = UnpackEnvelope(**read, sink);
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->accStr, "ok");
    // Two tasks, one gift and the sum give exactly these four steps; a changed order or an extra
    // call fails too.
    EXPECT_EQ(sink.steps, (std::vector<std::string>{"merge 2", "country 1 3", "gifts 1", "fight 1234"}));
}

TEST(EnvelopeTest, IgnoresSideDataThatChangesNothing)
{
    struct Case
    {
        const char* what;
        bool finishTask;
        bool withTasks;
        bool isActiveUrl;
        bool hasNewGift;
        float teamFightSum;
        std::vector<std::string> steps;
    };
    // Only the first case expects a step: finishTask is set while taskContents is still null,
    // which clears the cache. In the others an unset flag, or a sum of 0 or -1, must keep the sink
    // untouched.
    const Case cases[] = {
        {"finished tasks without contents empty the cache", true, false, false, false, 0, {"clear tasks"}},
        {"contents without the finished flag are ignored", false, true, false, false, 0, {}},
        {"an inactive country task is ignored", false, false, false, false, 0, {}},
        {"no new condition gift is ignored", false, false, false, false, -1, {}},
        {"a zero team fight is ignored", false, false, false, false, 0, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ZevObjPackage<ServerAccept> package;
        package.finishTask = c.finishTask;
        // The list made here is empty but not null, so it is the missing finishTask flag that
        // keeps it from being merged. Likewise the country task and gift records below exist in
        // every case, which puts their flags to the test and not their absence.
        if (c.withTasks)
            package.taskContents = List<Ref<ZevTaskContent>>::New();
        package.countryTask = MakeRef<CountryWarTask>();
        package.countryTask->isActiveUrl = c.isActiveUrl;
        package.countryTask->countryTaskStatus = 5;
        package.activeConditionInfo = MakeRef<ActiveConditionGiftResp>();
        package.activeConditionInfo->hasNewConditionGift = c.hasNewGift;
        package.teamFightSum = c.teamFightSum;
        RecordingSink sink;
        (void)UnpackEnvelope(package, sink);
        // Comparing the whole list means that an unexpected call fails the case as well.
        EXPECT_EQ(sink.steps, c.steps);
    }
}
} // namespace
} // namespace zev
