// The horse drop guide's places against the development server over loopback: a horse of the sources table
// is answered with its places, each of which leads to its window.
#include "api/modes/campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "generals/equipment/horse_drop_zev_ui_manager.h"
#include "loopback_testing.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/main_data.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class HorseDropLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("horse-drop-device", [](devserver::DevServerOptions& o)
                      { o.features.Of<devserver::ContentPaths>().dropGuideTable = "res/tables/dropguide.csv"; });
    }
};
} // namespace

TEST_F(HorseDropLoopbackTest, AHorseOfTheSourcesTableLeadsToTheWindowsOfItsPlaces)
{
    ASSERT_TRUE(ConnectAndLogin("ma-dai"));
    Ref<ZevDropGuideResp> reply;
    ZevDropGuide(
        *wrapper, Text("horse_red"), [&reply](const Ref<ZevDropGuideResp>& r) { reply = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return reply != nullptr; }));
    std::vector<std::string> windows;
    for (const auto& place : reply->dropSourceItems)
    {
        EXPECT_EQ(place->dropSource->status, ZevGuanQiaStatus::Unlocked);
        const auto target = horseDropZevUIManager::WindowOf(
            place, [] {}, nullptr);
        windows.push_back(target ? target->window.str() : "-");
    }
    EXPECT_EQ(windows, (std::vector<std::string>{"ui_win_pve", "ui_win_hunthorse", "ui_win_bazhentu"}));
}
} // namespace zev
