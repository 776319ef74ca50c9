/*
 * Checks country names against a two-line language file served from memory, and the slot lock on
 * both sides of its VIP level. The name tests need an engine and a loaded language, which their
 * fixture sets up and takes down; the lock test needs neither.
 */
#include "engine/engine.h"
#include "testing/scoped_data_root.h"
#include "gamedata/state/player_state.h"
#include "gamedata/state/war_record_reads.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/player_info.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

namespace zev
{
namespace
{
class WarRecordReadsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.emplace();
        // The source has to be set before LoadLanguage, which gets its text through it.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view file = "CountryWar_Country1 = Wei\n"
                                              "CountryWar_Country2 = Shu\n";
                return std::vector<uint8_t>(file.begin(), file.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
    }
    void TearDown() override
    {
        // The source is static and would otherwise serve these two names to later tests.
        Localization::SetLanguageSource({});
        engine.reset();
    }

    ScopedDataRoot data{"zev-war-record-reads"};
    std::optional<Engine> engine;
};

TEST_F(WarRecordReadsTest, ACountryIsNamedByItsNumberNotByTheNameItCarries)
{
    CountryWarCountry country;
    country.countryId = 2;
    // This text matches neither table entry, so a reading that used it would be noticed.
    country.countryName = "server text";
    EXPECT_EQ(CountryName(country), "Shu");
}

TEST_F(WarRecordReadsTest, TheAlliedCountryOfAReportIsNamedTheSameWay)
{
    CountryWarReport report;
    report.alliedCountry = 1;
    EXPECT_EQ(AlliedCountryName(report), "Wei");
}

TEST(HuBaoItemLockTest, ASlotIsLockedWhileThePlayersVipLevelIsBelowItsOwn)
{
    PlayerState state;
    ZevHuBaoItem item;
    item.vipLevel = 4;
    for (const auto& [vip, locked] :
         std::vector<std::pair<int32_t, bool>>{{0, true}, {3, true}, {4, false}, {9, false}})
    {
        state.playerInfo->VipLevel = vip;
        EXPECT_EQ(IsLocked(item, state), locked) << "VIP " << vip;
    }
    // The missing record reads as VIP 0, and 0 is not below 0, so the slot is open.
    item.vipLevel = 0;
    state.playerInfo = nullptr;
    EXPECT_FALSE(IsLocked(item, state));
}
} // namespace
} // namespace zev
