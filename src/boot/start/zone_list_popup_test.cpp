/*
 * Drives the zone list popup through a whole start window. The fixture logs in, GiveZones passes a
 * made-up zone list to the window as a login reply would, and OpenPopup invokes the click handler
 * and waits until the left list has data. The tests then read the rows' widgets and tap cells
 * through their click wrappers, so lists, cells and window are checked together. A last test opens
 * and closes the agreement texts, which need no zones.
 */
#include "boot/start/role_creation_testing.h"
#include "boot/start/zev_left_zone_list.h"
#include "boot/start/zev_left_zone_prop.h"
#include "boot/start/zev_right_zone_list.h"
#include "boot/start/zev_right_zone_prop.h"
#include "boot/start/zev_zone_prop.h"
#include "boot/start/zone_groups.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/login.h"
#include "ui/ui_event.h"

#include <set>

namespace zev::testing
{
namespace
{
/// The zone list popup of a logged-in start window, with the English texts, over zone lists the test gives.
class ZoneListPopupTest : public RoleCreationTest
{
protected:
    void SetUp() override
    {
        RoleCreationTest::SetUp();
        // The tests compare visible titles such as "Zones 21 to 30", so the real English texts
        // must be in the packaged folder before the login.
        auto english = Fs::ReadAllText("res/lang/en.txt");
        ASSERT_TRUE(english);
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "lang"));
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "lang/en.txt", *english));
        LogIn("cao-cao");
    }

    /// Zones 1 to n named "z<id>", those of `roles` with a role, as a login reply lists them (oldest first).
    void GiveZones(int n, const std::set<int>& roles, const char* lastZone)
    {
        List<Ref<ZoneStatus>> zones = List<Ref<ZoneStatus>>::New();
        for (int id = 1; id <= n; ++id)
        {
            auto zone = MakeRef<ZoneStatus>();
            zone->name = Text("z" + std::to_string(id));
            zone->chName = Text("C" + std::to_string(id));
            zone->zoneId = id;
            // Runs through the statuses 1 to 5 by id: zone 12 gets 12 % 5 + 1 = 3 and zone 23 gets
            // 4, which the sprite checks below rely on.
            zone->status = id % 5 + 1;
            zone->nickName = Text(roles.contains(id) ? "role" : "");
            zones.Add(zone);
        }
        // The last zone has to be set before ZevCheckZoneInfo, which picks the current zone from
        // it.
        Start()->lastZone = Text(lastZone);
        Start()->ZevCheckZoneInfo(zones);
    }

    void OpenPopup()
    {
        Start()->Invoke(Variant(), Text("OnzoneNameZevClick"));
        // A visible panel is not enough: the rows can be looked up only once the left list has its
        // values.
        ASSERT_TRUE(RunUntil([this] { return Shown(Start()->zoneListPanel) && Left().dataValues; }));
        // A few more frames let the rows settle before the test reads them.
        for (int i = 0; i < 3; ++i)
            engine->Step(Engine::DefaultStep);
    }

    // Both accessors dereference the popup's handles, so they may be used only after the window
    // has created its lists.
    ZevLeftZoneList& Left() { return *Start()->zonesProp->leftZoneList; }
    ZevRightZoneList& Right() { return *Start()->zonesProp->rightZoneList; }

    std::vector<std::string> GroupTitles()
    {
        std::vector<std::string> titles;
        // Goes through the values in list order and finds the row of each, so the titles come out
        // in the order of the groups; a group without a row is left out.
        for (const Ref<ZoonLeftItem>& group : Left().dataValues)
            if (GameObject* row = Left().ZevFindObjOfVal(group).Get())
                titles.push_back(row->GetComponent<ZevLeftZoneProp>()->zone->text());
        return titles;
    }
    std::vector<int> RightIds()
    {
        std::vector<int> ids;
        for (const Ref<ZoneStatus>& z : Right().dataValues)
            ids.push_back(z->zoneId);
        return ids;
    }
    ZevRightZoneProp* RightCell(int zoneId)
    {
        // Fillers share the id -1, so asking for -1 gives the first filler that has a row.
        for (const Ref<ZoneStatus>& z : Right().dataValues)
            if (z->zoneId == zoneId)
                if (GameObject* row = Right().ZevFindObjOfVal(z).Get())
                    return row->GetComponent<ZevRightZoneProp>();
        return nullptr;
    }
    /// A tap on the cell's button, as its click wrapper reports it.
    static void Tap(ZevRightZoneProp& cell)
    {
        // The wrapper's callback is called directly, even on a hidden row, so it is the cell's own
        // click rule that must refuse a filler.
        OnClickWrapper* button = cell.onBtnZevClick.Get();
        ASSERT_TRUE(button && button->onClick);
        button->onClick(Handle<GameObject>(button->gameObject()));
    }
};

TEST_F(ZoneListPopupTest, OwnZonesComeFirstThenBlocksOfTenNewestFirstAndAZoneTappedBecomesCurrent)
{
    GiveZones(25, {3, 12, 25}, "z7");
    OpenPopup();
    EXPECT_EQ(GroupTitles(),
              (std::vector<std::string>{"My zones", "Zones 21 to 30", "Zones 11 to 20", "Zones 1 to 10"}));
    // The label is made of the zone's id and display name "C7", while lastZone holds the name
    // "z7".
    EXPECT_EQ(Start()->zonesProp->lastZoneName->text(), "Zone 7-C7");
    // The own zones are checked and shown, filled up with empty rows to the visible lines.
    EXPECT_EQ(Left().checkedValue, Left().dataValues[0]);
    // Three own zones leave two of the five visible lines to fillers.
    EXPECT_EQ(RightIds(), (std::vector<int>{25, 12, 3, -1, -1}));
    ZevRightZoneProp* own = RightCell(12);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->zoneName->text(), "Zone 12-C12");
    EXPECT_EQ(own->zoneStatus->spriteName, "ui_dl_tishi04"); // status 3
    ZevRightZoneProp* filler = RightCell(-1);
    ASSERT_NE(filler, nullptr);
    // The row itself stays in the list; only its content object is switched off.
    EXPECT_FALSE(filler->obj->activeSelf());
    Tap(*filler); // an empty row takes no tap
    EXPECT_TRUE(Shown(Start()->zoneListPanel));
    EXPECT_EQ(Start()->currentZone.str(), "z7");

    // Checking a group on the left must replace the zones on the right. The newest block holds
    // exactly five zones here, so no filler follows.
    Left().SetZevCheckedValue(Left().dataValues[1]);
    EXPECT_EQ(RightIds(), (std::vector<int>{25, 24, 23, 22, 21}));
    ZevRightZoneProp* cell = RightCell(23);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->zoneStatus->spriteName, "ui_dl_tishi01"); // status 4
    Tap(*cell);
    // One tap on a zone closes the popup and updates the window's current zone, label and status
    // mark.
    EXPECT_FALSE(Shown(Start()->zoneListPanel));
    EXPECT_EQ(Start()->currentZone.str(), "z23");
    EXPECT_EQ(Start()->zoneName->text(), "Zone 23-C23");
    EXPECT_EQ(Start()->zoneStatus->spriteName, "ui_dl_tishi01");

    // Opened again, the current zone is marked in its block.
    OpenPopup();
    // The popup opens on the own zones again, and zone 23 is not one of them, so its block has to
    // be chosen first.
    Left().SetZevCheckedValue(Left().dataValues[1]);
    ASSERT_NE(RightCell(23), nullptr);
    EXPECT_TRUE(RightCell(23)->checkObj->activeSelf());
    EXPECT_FALSE(RightCell(24)->checkObj->activeSelf());
}

TEST_F(ZoneListPopupTest, WithoutOwnZonesTheListOpensOnTheBlockOfTheCurrentZone)
{
    GiveZones(20, {}, "z14");
    OpenPopup();
    EXPECT_EQ(GroupTitles(), (std::vector<std::string>{"My zones", "Zones 11 to 20", "Zones 1 to 10"}));
    // Index 0 is the empty own group; zone 14 lies in the block 11 to 20 at index 1.
    EXPECT_EQ(Left().checkedValue, Left().dataValues[1]);
    // Ten zones are more than the visible lines, so no empty rows are added.
    EXPECT_EQ(RightIds(), (std::vector<int>{20, 19, 18, 17, 16, 15, 14, 13, 12, 11}));
    ZevRightZoneProp* current = RightCell(14);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->checkObj->activeSelf());
    Start()->Invoke(Variant(), Text("oncloseZevClick"));
    EXPECT_FALSE(Shown(Start()->zoneListPanel));
}

TEST_F(ZoneListPopupTest, ALoginWithoutZonesOpensAnEmptyListAndEntersNothing)
{
    GiveZones(0, {}, "");
    // -1 is PickCurrentZone's answer for an empty list.
    EXPECT_EQ(Start()->curZoneIndex, -1);
    OpenPopup();
    EXPECT_EQ(GroupTitles(), (std::vector<std::string>{"My zones"}));
    // The own group still has its title row, but with no zone in any group nothing is checked.
    EXPECT_EQ(Left().checkedValue, nullptr);
    Prefs::SetInt("privacyKey", 1);
    Start()->Invoke(Variant(), Text("OngotoGameZevClick"));
    // The frames give a request that was started late the time to show up before the checks below.
    for (int i = 0; i < 5; ++i)
        engine->Step(Engine::DefaultStep);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(HttpBehaviour::instance()->IsRequestInFlight());
}

TEST_F(ZoneListPopupTest, TheAgreementTextsOpenAndClose)
{
    const std::pair<const char*, const char*> buttons[] = {
        {"privacyBtn", "privacyInfoSure"}, {"userBtn", "manualSure"}, {"ageBtn", "ageSure"}};
    // The order matches the buttons above, since both arrays are read with the same index.
    const Handle<GameObject> texts[] = {Start()->privacyInfo, Start()->userManual, Start()->ageInfo};
    for (std::size_t i = 0; i < std::size(buttons); ++i)
    {
        SCOPED_TRACE(buttons[i].first);
        // The handler name is put together from the button's name: "privacyBtn" becomes
        // "OnprivacyBtnZevClick".
        Start()->Invoke(Variant(), Text(std::string("On") + buttons[i].first + "ZevClick"));
        EXPECT_TRUE(texts[i]->activeSelf());
        Start()->Invoke(Variant(), Text(std::string("On") + buttons[i].second + "ZevClick"));
        EXPECT_FALSE(texts[i]->activeSelf());
    }
}
} // namespace
} // namespace zev::testing
