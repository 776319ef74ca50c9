/*
 * Tests the grouping rules on generated zones, without any window. Zones builds a list in
 * ascending id order, SortZonesNewestFirst reverses it, and the results go to BuildZoneGroups,
 * OpeningGroup or PickCurrentZone. The expected groups are written out in full, so a zone that is
 * lost, doubled or put in the wrong block shows up. The later tests run tables of inputs through
 * the functions for status marks, addresses and zone names.
 */
#include "boot/start/zone_groups.h"
#include "protocol/messages/login.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zev
{
namespace
{
/// Zones with ids 1..count, named after their id, handed over oldest first (the server's order).
List<Ref<ZoneStatus>> Zones(int32_t count, const std::set<int32_t>& withRole = {})
{
    auto list = List<Ref<ZoneStatus>>::New();
    for (int32_t id = 1; id <= count; ++id)
    {
        auto z = MakeRef<ZoneStatus>();
        z->zoneId = id;
        z->name = Text(std::to_string(id));
        z->chName = Text("Z" + std::to_string(id));
        // Only a zone with a non-empty nickname counts as the player's own, so withRole decides
        // what goes into group 0.
        z->nickName = Text(withRole.count(id) ? "liu-bei" : "");
        list.Add(std::move(z));
    }
    return list;
}

std::vector<int32_t> Ids(const ZoonLeftItem& group)
{
    std::vector<int32_t> ids;
    for (const auto& z : group.zoneStatus)
        ids.push_back(z->zoneId);
    return ids;
}

struct Group
{
    int32_t id, minId, maxId;
    std::vector<int32_t> zones;
};
} // namespace

TEST(ZoneGroupsTest, OwnZonesComeFirstThenBlocksOfTenNewestFirst)
{
    struct Case
    {
        int32_t count;
        std::set<int32_t> withRole;
        std::vector<Group> expected;
    };
    // The counts cover a partial newest block (25), full blocks only (20), a single partial block
    // (3) and no zones. Own zones are listed twice, in group 0 and again in their block, as 22, 9
    // and 3 show.
    const std::vector<Case> cases = {
        {25,
         {3, 22, 9},
         {{0, 0, 0, {22, 9, 3}},
          {1, 21, 30, {25, 24, 23, 22, 21}},
          {2, 11, 20, {20, 19, 18, 17, 16, 15, 14, 13, 12, 11}},
          {3, 1, 10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}}},
        {20,
         {},
         {{0, 0, 0, {}},
          {1, 11, 20, {20, 19, 18, 17, 16, 15, 14, 13, 12, 11}},
          {2, 1, 10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}}},
        {3, {}, {{0, 0, 0, {}}, {1, 1, 10, {3, 2, 1}}}},
        {0, {}, {{0, 0, 0, {}}}},
    };
    for (const Case& c : cases)
    {
        const auto groups = BuildZoneGroups(SortZonesNewestFirst(Zones(c.count, c.withRole)));
        // A wrong count must end the test here, because the loop indexes both vectors with the
        // same i.
        ASSERT_EQ(groups.size(), c.expected.size()) << c.count;
        for (std::size_t i = 0; i < groups.size(); ++i)
        {
            SCOPED_TRACE(std::to_string(c.count) + " zones, group " + std::to_string(i));
            EXPECT_EQ(groups[i].id, c.expected[i].id);
            // Group 0 has no id range to compare; the zeros in its expected row only fill the
            // fields.
            if (i > 0)
            {
                EXPECT_EQ(groups[i].minZoonId, c.expected[i].minId);
                EXPECT_EQ(groups[i].maxZoonId, c.expected[i].maxId);
            }
            EXPECT_EQ(Ids(groups[i]), c.expected[i].zones);
        }
    }
}

TEST(ZoneGroupsTest, TheListOpensOnTheOwnZonesElseOnTheBlockOfTheCurrentZone)
{
    const auto mine = BuildZoneGroups(SortZonesNewestFirst(Zones(25, {4})));
    // One own zone is enough to open on group 0, whatever the current zone is.
    EXPECT_EQ(OpeningGroup(mine, 4), 0);
    const auto none = BuildZoneGroups(SortZonesNewestFirst(Zones(25)));
    // Zone 25 is in the newest block, which has index 1 because the empty own group still takes
    // index 0.
    EXPECT_EQ(OpeningGroup(none, 25), 1);
    EXPECT_EQ(OpeningGroup(none, 14), 2);
    EXPECT_EQ(OpeningGroup(none, 1), 3);
    // No zone has the id 99, so no group is chosen.
    EXPECT_EQ(OpeningGroup(none, 99), -1);
}

TEST(ZoneGroupsTest, TheLastZoneIsCurrentElseTheNewest)
{
    const auto sorted = SortZonesNewestFirst(Zones(12));
    EXPECT_EQ(sorted.front()->zoneId, 12);
    EXPECT_EQ(PickCurrentZone(sorted, Text("5")), 7); // 12 11 10 9 8 7 6 [5]
    EXPECT_EQ(PickCurrentZone(sorted, Text("77")), 0);
    // A null name and an unknown one both fall back to index 0, the newest zone.
    EXPECT_EQ(PickCurrentZone(sorted, Text()), 0);
    EXPECT_EQ(PickCurrentZone({}, Text("5")), -1);
}

TEST(ZoneGroupsTest, StatusesMapToTheirMarksAndOthersKeepThePreviousOne)
{
    // Statuses 1 and 5 share a sprite. Values outside 1 to 5 must give nothing, which is how the
    // cell knows to leave its mark alone.
    const std::vector<std::pair<int32_t, std::optional<std::string_view>>> cases = {
        {1, "ui_dl_tishi03"}, {2, "ui_dl_tishi02"}, {3, "ui_dl_tishi04"}, {4, "ui_dl_tishi01"},
        {5, "ui_dl_tishi03"}, {9, std::nullopt},    {0, std::nullopt},    {-1, std::nullopt},
    };
    for (const auto& [status, sprite] : cases)
        EXPECT_EQ(ZoneStatusSprite(status), sprite) << status;
}

TEST(ZoneGroupsTest, OnlyAPlainWebAddressIsAZoneServer)
{
    // Most refused rows break one rule each: white space or a control character, an empty host, or
    // a scheme that is missing or not http or https.
    const std::vector<std::pair<std::string_view, bool>> cases = {
        {"http://127.0.0.1:8080/", true},
        {"https://zone7.example.com/game", true},
        {"", false},
        {"file:///x", false},
        {"http://a b/", false},
        {"http://a\tb/", false},
        {"http://a/\n", false},
        {"http://", false},
        {"http:///path", false},
        {"ftp://host/", false},
        {"127.0.0.1:8080", false},
    };
    for (const auto& [url, accepted] : cases)
        EXPECT_EQ(IsZoneServerAddress(url), accepted) << url;
}

TEST(ZoneGroupsTest, OnlyADecimalZoneNameIsANumber)
{
    EXPECT_EQ(ZoneNumber("17"), 17);
    EXPECT_EQ(ZoneNumber("0"), 0);
    EXPECT_EQ(ZoneNumber("test-1"), std::nullopt);
    EXPECT_EQ(ZoneNumber("1-2"), std::nullopt);
    EXPECT_EQ(ZoneNumber(""), std::nullopt);
    // All digits, but larger than int32_t can hold, so it is refused and not cut short.
    EXPECT_EQ(ZoneNumber("99999999999"), std::nullopt);
}
} // namespace zev
