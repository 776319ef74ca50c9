// The fight-soul page and its devour screen against the development server over loopback: a general's open
// position is filled from the bag, fed a checked soul and an experience piece, and each change reaches the
// general cache, the bag cache and the page.
#include "api/generals/fight_soul_api.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "devserver/generals/fight_soul_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/arena_caches.h"
#include "generals/recruit/eatsoul_zev_ui_manager.h"
#include "generals/recruit/fightsoul_zev_ui_manager.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
#include "generals/recruit/zev_fight_soul_script_item.h"
#include "loopback_testing.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/strategist.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
// Builds the fight-soul page and its devour screen by hand, as bare objects with just the lists
// their code reads, and drives them against the loopback server. Enter signs in and loads the main
// data, Page then shows a general, and Screen opens on top of that page with a callback that
// refreshes it. RowOf and LabelOf read the result back for the checks.
class FightSoulScreenLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        // Both lambdas capture this by value, so the starter generals and the granted ones are the
        // same list and neither depends on a local of SetUp.
        const std::vector<devserver::GeneralRecord> generals{{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
        StartLoopback(
            "soul-device",
            [generals](devserver::DevServerOptions& o)
            { o.features.Of<devserver::PlayerStart>().starterGenerals = generals; },
            [generals](devserver::DevServer& s)
            { RegisterGrant(s, generals, [](devserver::PlayerState& state) { state.level = 12; }); });
    }

    // Signs in, takes the grant that raises the player to level 12, then loads the main data, so
    // the load already carries the new level. A failed login or grant returns false at once.
    bool Enter(const std::string& account)
    {
        if (!ConnectAndLogin(account) || !Grant())
            return false;
        bool loaded = false;
        // Both callbacks set the flag, so the wait ends whichever of them is called.
        wrapper->ZevLoadMain([&](const Ref<ZevMainPBResponse>&) { loaded = true; }, [&] { loaded = true; });
        return RunUntil([&] { return loaded; });
    }

    /// An object with the numbers of labels, sprites, objects and click relays in its lists.
    GameObject& Cell(const std::string& name, int labels, int sprites, int objects, int clicks)
    {
        // All four containers are added even when a count is 0, so code that fetches a container
        // finds an empty list instead of null. Cell(name, 1, 0, 0, 3) gives one label, three click
        // relays and two empty lists.
        GameObject& object = engine.CreateObject(name);
        auto& l = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < labels; ++i)
            l.labels.emplace_back(Child(object).AddComponent<ui::Label>());
        auto& s = object.AddComponent<UISpriteContainer>();
        for (int i = 0; i < sprites; ++i)
            s.sprites.emplace_back(Child(object).AddComponent<ui::Sprite>());
        auto& o = object.AddComponent<ObjectListContainer>();
        for (int i = 0; i < objects; ++i)
            o.pars.emplace_back(Child(object));
        auto& c = object.AddComponent<OnClickContainer>();
        for (int i = 0; i < clicks; ++i)
            c.onClickWrappers.emplace_back(Child(object).AddComponent<OnClickWrapper>());
        return object;
    }
    // Makes a plain object under the parent, to which the caller adds the one component it needs.
    GameObject& Child(GameObject& parent)
    {
        GameObject& child = engine.CreateObject("part");
        child.transform().SetParent(&parent.transform());
        return child;
    }

    // Builds the page's object with its lists filled before the page component is added and shown,
    // because Show works on those lists.
    fightsoulZevUIManager& Page(const Ref<ZevWuJiang>& general)
    {
        // The object count is 0 on purpose: the loop below appends the position cells, so entry 0
        // of the list is position 0.
        GameObject& object = Cell(fightsoulZevUIManager::TemplateName, 1, 0, 0, 3);
        auto& panels = object.AddComponent<UIPanelContainer>();
        for (int i = 0; i < 2; ++i)
            panels.panels.emplace_back(Child(object).AddComponent<ui::Panel>());
        auto& positions = *object.GetComponent<ObjectListContainer>();
        for (int i = 0; i < fightsoulZevUIManager::Positions; ++i)
            positions.pars.emplace_back(Cell("position", 4, 2, 2, 1));
        auto& page = object.AddComponent<fightsoulZevUIManager>();
        page.Show(general, nullptr, -1);
        return page;
    }
    /// The screen as the page opens it: [general, position, the page's refresh].
    eatsoulZevUIManager& Screen(fightsoulZevUIManager& page, int32_t pos)
    {
        // Objects are again asked for as 0, since the list is filled by hand below, with a gap in
        // it.
        GameObject& object = Cell(eatsoulZevUIManager::WindowName, 19, 6, 0, 6);
        object.AddComponent<UISliderContainer>().sliders.emplace_back(Child(object).AddComponent<ui::Slider>());
        auto& objects = *object.GetComponent<ObjectListContainer>();
        // Entry 1 is an empty handle while the other seven hold real objects. The gap has to be
        // kept, or the later entries would move down one index.
        for (int i = 0; i < 8; ++i)
            objects.pars.push_back(i == 1 ? Handle<GameObject>() : Handle<GameObject>(Child(object)));
        auto& screen = object.AddComponent<eatsoulZevUIManager>();
        // Initialised before ZevDoInitShow, which receives the general, the position and the
        // refresh in exactly this order.
        screen.ZevInitOther();
        auto pars = List<Variant>::New();
        pars.Add(Variant::Shared(page.wuJiang));
        pars.Add(Variant(pos));
        // The callback keeps a handle rather than the reference, and checks it at each call, so it
        // does nothing when the handle yields no page.
        const Handle<fightsoulZevUIManager> owner(page);
        // This is the path by which a change made on the screen reaches the page; the check on the
        // page's value panel after equipping relies on it.
        pars.Add(ActionPar(
            [owner]
            {
                if (fightsoulZevUIManager* p = owner.Get())
                    p->ZevDoOnUpdate();
            }));
        screen.ZevDoInitShow(pars, nullptr);
        return screen;
    }
    // Finds the first row with this type and star, not a particular soul. Null means no such row
    // is listed, which the test also uses to show that an equipped soul has left the list.
    static eatsoulZevUIManager::Row RowOf(const eatsoulZevUIManager& screen, int32_t type, int32_t star)
    {
        for (const auto& row : screen.rows)
            if (row->soulItem->type == type && row->soulItem->star == star)
                return row;
        return nullptr;
    }
    // An unset handle gives "?", so a missing label fails the comparison with a readable value
    // instead of being dereferenced.
    static std::string LabelOf(const Handle<ui::Label>& label) { return label.Get() ? label->text() : "?"; }
};

TEST_F(FightSoulScreenLoopbackTest, AnOpenPositionIsFilledFromTheBagAndFedUntilItLevelsUp)
{
    ASSERT_TRUE(Enter("pang-tong"));
    Ref<ZevWuJiang> general = ZevGetWuJiangDetail(*wrapper, Text("wujiang_guanyu"));
    // The cache may hold no detail for this general after the main load. A record with just the
    // name is then put in and looked up again, so the page works on what the cache returns.
    if (!general)
    {
        auto record = MakeRef<ZevWuJiang>();
        record->name = Text("wujiang_guanyu");
        ZevupdateWuJiang(*wrapper, record);
        general = ZevGetWuJiangDetail(*wrapper, Text("wujiang_guanyu"));
    }
    ASSERT_TRUE(general);
    fightsoulZevUIManager& page = Page(general);
    EXPECT_EQ(page.unlockedCount, 2); // level 12 opens positions 0 and 1
    // Nothing is worn at position 0 yet, so its value panel is hidden; equipping is expected to
    // show it.
    EXPECT_FALSE(page.fightSoulItems[0]->valuePanel->activeSelf());

    eatsoulZevUIManager& screen = Screen(page, 0);
    // Taken before anything is equipped, as the base for both the capacity label and the later
    // count.
    const int32_t bagBefore = ZevZevFightSoulCount(*wrapper);
    EXPECT_EQ(LabelOf(screen.capacity), std::to_string(bagBefore) + "/" + std::to_string(devserver::souls::Capacity));

    // Equip the blue metal soul into the empty position.
    const auto metal = RowOf(screen, 1, 3);
    ASSERT_TRUE(metal);
    // The tap only selects the row. The equip button has to be enabled by that choice before it is
    // pressed.
    screen.ZevDoItemClick(metal);
    ASSERT_TRUE(screen.equipEnabled);
    screen.OnEquipBtnZevClick();
    // The worn soul appears only once the server's reply has been applied, so the checks below
    // must wait for it.
    ASSERT_TRUE(RunUntil([&] { return screen.Worn() != nullptr; }));
    EXPECT_EQ(screen.Worn()->soulItem->id, metal->soulItem->id);
    // The soul moves from the bag to the general, so the bag count drops by exactly one.
    EXPECT_EQ(ZevZevFightSoulCount(*wrapper), bagBefore - 1);
    EXPECT_TRUE(page.fightSoulItems[0]->valuePanel->activeSelf()); // the page was refreshed
    EXPECT_FALSE(RowOf(screen, 1, 3));

    // Devour the white fire soul: 30 experience, below the worn star, so no confirmation.
    const auto fire = RowOf(screen, 4, 1);
    ASSERT_TRUE(fire);
    // The id is noted before devouring, so the bag can be searched for it once the soul is gone.
    const int32_t eaten = fire->soulItem->id;
    screen.ZevDoItemClick(fire);
    EXPECT_EQ(LabelOf(screen.eatBtnL), "eatsoul_eat");
    screen.OnEatBtnZevClick();
    // The soul was worn with no experience, so the 30 it gains is the whole of curExp.
    ASSERT_TRUE(RunUntil([&] { return screen.Worn()->curExp == 30; }));
    for (const auto& soul : ZevcheckFightSouls(*wrapper))
        EXPECT_NE(soul->id, eaten);
    EXPECT_EQ(LabelOf(screen.expValue), "30/100");

    // One green experience piece (80) passes the first level.
    const auto piece = RowOf(screen, 6, 2);
    ASSERT_TRUE(piece);
    // Copied as a number, because the row's item is expected to change in place and is read again
    // below.
    const int32_t piecesBefore = piece->soulItem->count;
    // No eat button is pressed here: tapping an experience piece is enough to feed it.
    screen.ZevDoItemClick(piece);
    ASSERT_TRUE(RunUntil([&] { return screen.Worn()->soulItem->level == 2; }));
    // 30 + 80 makes 110; the first level takes 100, which leaves 10 towards the next.
    EXPECT_EQ(screen.Worn()->curExp, 10);
    EXPECT_EQ(piece->soulItem->count, piecesBefore - 1);
    // Levelling up opens the success panel, which shows the level before and after.
    EXPECT_TRUE(screen.successPanel->activeSelf());
    EXPECT_EQ(LabelOf(screen.from.levelNum), "1");
    EXPECT_EQ(LabelOf(screen.to.levelNum), "2");
}
} // namespace
} // namespace zev
