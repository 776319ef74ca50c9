/*
 * Covers the tracking tables, fed with JSON text directly, and the opening and closing of web
 * pages through ZevHunterer. The table tests count warnings as well as values, because a refused
 * member shows only in the log. The page test follows which callback runs and which addresses
 * reach the application.
 */
#include "boot/zev_hunterer.h"
#include "boot/zev_track_helper.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/application.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
TEST(ZevTrackHelperTest, KeysIgnoreCaseAndTheFirstOfTwoAlikeCounts)
{
    Engine engine;
    ZevTrackHelper track;
    LogCapture log;
    // "Open" is stored as "open", so the second member meets a taken key and its false is dropped.
    // "Limit" goes to the numbers, and the text member fits neither table.
    track.Load(R"({"Open": true, "open": false, "Limit": 3, "name": "text"})");
    EXPECT_TRUE(track.isZevValidUrl("OPEN"));
    EXPECT_EQ(track.ZevIntValue("limit"), 3);
    // Each lookup searches its own table only, so a number is no switch and a switch reads as 0.
    EXPECT_FALSE(track.isZevValidUrl("limit"));
    EXPECT_EQ(track.ZevIntValue("open"), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 2); // the second "open", and the text member
    EXPECT_TRUE(log.Contains("\"open\" is given twice"));
}

TEST(ZevTrackHelperTest, ASwitchAndANumberMayShareAKeyAndATableRefusesOnlyItsOwnRepeat)
{
    Engine engine;
    ZevTrackHelper track;
    LogCapture log;
    // "Pay" fills the switch and "pay" the number under the same folded key; "PAY" is a second
    // number and is refused, leaving 7. "Web" and "web" differ in type, so both are kept without a
    // warning.
    track.Load(R"({"Pay": true, "pay": 7, "PAY": 8, "Web": 2, "web": false})");
    EXPECT_TRUE(track.isZevValidUrl("pay"));
    EXPECT_EQ(track.ZevIntValue("Pay"), 7);
    EXPECT_EQ(track.ZevIntValue("web"), 2);
    EXPECT_FALSE(track.isZevValidUrl("web"));
    EXPECT_EQ(log.Count(LogType::Warning), 1) << "only the second number of \"pay\"";
    EXPECT_TRUE(log.Contains("\"PAY\" is given twice"));
}

TEST(ZevTrackHelperTest, AMissingOrBrokenFileTurnsEverythingOff)
{
    Engine engine;
    // An empty text, valid JSON that is not an object, and an object cut off midway.
    for (const char* text : {"", "[1, 2]", "{\"Open\": tru"})
    {
        SCOPED_TRACE(text);
        ZevTrackHelper track;
        track.Load(text);
        EXPECT_FALSE(track.isZevValidUrl("Open"));
        EXPECT_EQ(track.ZevIntValue("Limit"), 0);
    }
    // Without a resource manager the instance reads nothing.
    EXPECT_FALSE(ZevTrackHelper::instance()->isZevValidUrl("Open"));
}

TEST(ZevHuntererTest, ClosingRunsOnlyTheLatestPagesCallbackAndOnlyWebPagesOpen)
{
    Engine engine;
    std::vector<std::string> closed;
    EXPECT_TRUE(ZevHunterer::OpenURL("https://pay.test/first", [&] { closed.push_back("first"); }));
    EXPECT_TRUE(ZevHunterer::OpenURL("http://pay.test/second", [&] { closed.push_back("second"); }));
    EXPECT_FALSE(ZevHunterer::OpenURL("javascript:alert(1)", [&] { closed.push_back("script"); }));
    EXPECT_FALSE(ZevHunterer::OpenURL("file:///etc/passwd", [&] { closed.push_back("file"); }));
    ZevHunterer::closeHunter();
    // The second page replaced the first one's callback, and the two refused addresses left the
    // second's in place.
    EXPECT_EQ(closed, (std::vector<std::string>{"second"}));
    EXPECT_EQ(Application::openedURLs(),
              (std::vector<std::string>{"https://pay.test/first", "http://pay.test/second"}));
    EXPECT_FALSE(ZevHunterer::isLoadUrl());
}
} // namespace
} // namespace zev
