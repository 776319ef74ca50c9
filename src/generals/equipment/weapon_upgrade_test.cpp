/*
 * Drives the weapon upgrade page against a scripted server and checks what the player would
 * notice: toasts, sounds, visible panels and label texts. The fixture builds the page's object
 * tree by hand and arms a general; the tests open the page on him, call its handlers directly and,
 * where a request went out, feed in the reply by its url. Shows that play over time are followed
 * with engine.RunUntil, which steps until a condition holds or DefaultFrameBound is reached. Tests
 * that loop over cases build a new page for each one and clear the shared records they compare.
 */
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "generals/equipment/equipment_testing.h"
#include "generals/equipment/weapon_upgrade_zev_ui_manager.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class WeaponUpgradeTest : public EquipmentTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the values below are laid over it and not the other way
        // round.
        EquipmentTest::SetUp();
        UseTables({{"skill", {{"key", {"skill_fire"}}, {"title", {"Fire"}}, {"desp1", {"Burns"}}}}});
        SetPlayer(30, 50);
        Rules().weaponupLevel = 10;
        Rules().weaponupLevelId = 20;
        Rules().equipupLevel = 10;
        Rules().equipupLevelId = 20;
        // The two caps the page compares with: break level 15 and level 80 switch it to its
        // top-level displays.
        Rules().maxEquipStar = 15;
        Rules().maxEquipLevel = 80;
        Player().silver = 1000;
        dialogs.RecordSounds();
    }

    // Builds the tree in the order Awake expects, since the page finds its parts by index in the
    // containers and not by name. A child added or moved here shifts the fields that follow it.
    WeaponUpgradeZevUIManager& MakePage()
    {
        GameObject& object = engine.CreateObject("ui_win_weaponupgrade");
        auto& objects = object.AddComponent<ObjectListContainer>();
        auto adopt = [&](GameObject& child) -> GameObject&
        {
            child.transform().SetParent(&object.transform());
            objects.pars.emplace_back(child);
            return child;
        };
        for (int i = 0; i < 3; ++i)
        {
            GameObject& tab = adopt(Widgets("tab", 2, 2, 0));
            auto& marks = tab.AddComponent<ObjectListContainer>();
            marks.pars.emplace_back(Child(tab, "selected"));
            marks.pars.emplace_back(Child(tab, "hint"));
        }
        adopt(Widgets("card", 5, 2, 0));
        // Awake reads nothing at index 4; this filler keeps the materials at 5 and 6.
        adopt(engine.CreateObject("unused"));
        adopt(Widgets("mat1", 4, 2, 1));
        adopt(Widgets("mat2", 4, 2, 1));
        // Indices 7 to 22 fill the sixteen plain object fields, from success to allBreakUpBtn.
        for (int i = 7; i < 23; ++i)
            objects.pars.emplace_back(Child(object, "object" + std::to_string(i)));
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 14; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        auto& buttons = object.AddComponent<UIButtonContainer>();
        for (int i = 0; i < 3; ++i)
            buttons.buttons.emplace_back(Child(object, "button").AddComponent<ui::Button>());
        auto& sprites = object.AddComponent<UISpriteContainer>();
        // Seven sprites serve six fields, because Awake starts at index 1.
        for (int i = 0; i < 7; ++i)
            sprites.sprites.emplace_back(Child(object, "sprite").AddComponent<ui::Sprite>());
        auto& clicks = object.AddComponent<OnClickContainer>();
        for (int i = 0; i < 11; ++i)
            clicks.onClickWrappers.emplace_back(Child(object, "click").AddComponent<OnClickWrapper>());
        // The page component comes last: Awake collects its handles from the containers, so a part
        // added afterwards would not be found.
        return object.AddComponent<WeaponUpgradeZevUIManager>();
    }
    /// Weapon, cloth and accessory at break levels 2, 3 and 2, the weapon's materials held.
    Ref<ZevWuJiang> Armed(std::array<int32_t, 3> breaks = {2, 3, 2})
    {
        auto w = Equipped(30, {20, 20, 20}, breaks, {5, 5, 5});
        w->weaponMat1 = Need("item_iron", 2);
        w->weaponMat2 = Need("item_coal", 1);
        w->nextBreakWeaponLevel = 20;
        w->nextBreakClothLevel = 25;
        w->nextBreakAccLevel = 20;
        // Iron just meets its need of 2, while coal is well above its need of 1.
        Hold("item_iron", 2);
        Hold("item_coal", 9);
        return w;
    }
    // With no general given, the page stays on the one it already has, so a test can vary the
    // status alone.
    void ReplyBreakup(const char* url, int32_t status, const Ref<ZevWuJiang>& general = nullptr)
    {
        auto reply = MakeRef<ZevEquipBreakupResp>();
        reply->status = status;
        reply->wuJiang = general;
        server->Reply(url, reply);
    }
    // An empty handle counts as hidden, so a false result does not prove that the field was
    // filled.
    static bool Shown(const Handle<GameObject>& object) { return object.Get() && object.Get()->activeSelf(); }

    // A reference, so clearing it empties the recorder itself.
    std::vector<std::string>& sounds = dialogs.sounds;
};

TEST_F(WeaponUpgradeTest, BreakUpStatusesSplitIntoShowsAndTheirToasts)
{
    struct Case
    {
        int32_t status;
        const char* toast; // "" for a success
    };
    // 0 and 3 both succeed. Status 4 has a text of its own; other refusals get a key built from
    // the status, so 7 gives WeaponBreak_7.
    const Case cases[] = {{0, ""}, {3, ""}, {4, "unlockBreakupLevel"}, {7, "WeaponBreak_7"}};
    for (const Case& c : cases)
    {
        toasts.clear();
        WeaponUpgradeZevUIManager& page = MakePage();
        page.Show(Armed(), nullptr, 0);
        page.OnBreakupZevClick();
        ReplyBreakup("EquipBreakup", c.status);
        // The weapon's show puts the stretch up within the reply itself, so no frame has to run
        // first.
        EXPECT_EQ(Shown(page.stretch), *c.toast == '\0') << c.status;
        if (*c.toast)
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.status;
        else
            EXPECT_TRUE(toasts.empty()) << c.status;
    }
}

TEST_F(WeaponUpgradeTest, ARisenGeneralGetsItsBreakUpShowUntilThePlayerClosesIt)
{
    WeaponUpgradeZevUIManager& page = MakePage();
    page.Show(Armed(), nullptr, 1); // the cloth: its success show waits half a second
    EXPECT_FALSE(WeaponUpgradeZevUIManager::ShowHint());
    page.OnAllBreakUpZevClick();
    ReplyBreakup("BreakUpAllEquip", 3);
    ASSERT_TRUE(engine.RunUntil([&] { return Shown(page.success); }, DefaultFrameBound));
    ASSERT_TRUE(engine.RunUntil([&] { return page.hintable; }, DefaultFrameBound));
    EXPECT_TRUE(Shown(page.shadow));
    EXPECT_FALSE(page.ZevisShow()); // the success panel is in front
    page.OnSuccessCloseZevClick();
    // The flag behind ShowHint is static: opening the page cleared it and the close click has set
    // it.
    EXPECT_TRUE(WeaponUpgradeZevUIManager::ShowHint());
    EXPECT_FALSE(Shown(page.success));
    EXPECT_FALSE(Shown(page.stretch));
}

TEST_F(WeaponUpgradeTest, TheShadeTakesNoClickUntilTheGeneralsBreakEffectHasPlayed)
{
    WeaponUpgradeZevUIManager& page = MakePage();
    // The hand-built tree has no collider on the shadow, so this test adds one to watch.
    auto& box = page.shadow->AddComponent<ui::BoxCollider>();
    page.Show(Armed(), nullptr, 1);
    page.OnAllBreakUpZevClick();
    ReplyBreakup("BreakUpAllEquip", 3);
    ASSERT_TRUE(engine.RunUntil([&] { return Shown(page.success); }, DefaultFrameBound));
    EXPECT_FALSE(box.enabled());
    ASSERT_TRUE(engine.RunUntil([&] { return page.hintable; }, DefaultFrameBound));
    EXPECT_FALSE(box.enabled()); // the effect runs 1.4 s after the panel has grown
    ASSERT_TRUE(engine.RunUntil([&] { return box.enabled(); }, DefaultFrameBound));
    EXPECT_TRUE(Shown(page.success));
}

TEST_F(WeaponUpgradeTest, ThePieceShowWithoutARiseEndsByItselfAndEqualBreakLevelsCongratulate)
{
    WeaponUpgradeZevUIManager& page = MakePage();
    // Equal levels matter here: the reply carries no general, so 2, 2, 2 still stands when the
    // page compares the three pieces.
    const auto w = Armed({2, 2, 2});
    page.Show(w, nullptr, 2);
    page.OnBreakupZevClick();
    ReplyBreakup("EquipBreakup", 0);
    EXPECT_TRUE(Shown(page.stretch));
    ASSERT_TRUE(engine.RunUntil([&] { return !Shown(page.stretch); }, DefaultFrameBound));
    EXPECT_FALSE(Shown(page.success));
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "music_succeed"), sounds.end());
    // This sound is played from a cache callback, so it may come some frames after the reply.
    ASSERT_TRUE(engine.RunUntil(
        [&] { return std::find(sounds.begin(), sounds.end(), "sound_gongxi_shengjie") != sounds.end(); },
        DefaultFrameBound));
}

TEST_F(WeaponUpgradeTest, APieceAtTheTopBreakLevelShowsTheNoticeAndRefuses)
{
    WeaponUpgradeZevUIManager& page = MakePage();
    // The page offers materials only below maxEquipStar, so 15 of 15 gives the notice where 14
    // would still show them.
    page.Show(Armed({15, 15, 15}), nullptr, 0);
    EXPECT_TRUE(Shown(page.hint));
    EXPECT_FALSE(Shown(page.matWindow));
    EXPECT_FALSE(Shown(page.afterProp));
    page.OnBreakupZevClick();
    page.OnAllBreakUpZevClick();
    EXPECT_EQ(toasts, (std::vector<std::string>{"breakupmaxlevel", "breakupmaxlevel"}));
    EXPECT_TRUE(server->sent.empty());
}

TEST_F(WeaponUpgradeTest, TooFewMaterialsAreLeftToTheServerAndAMaterialClickOpensTheGuide)
{
    WeaponUpgradeZevUIManager& page = MakePage();
    auto w = Armed();
    // Only 2 iron are held against 50 needed, yet the click still sends its request and the
    // refusal comes back as status 2.
    w->weaponMat1->needCount = 50;
    page.Show(w, nullptr, 0);
    page.OnBreakupZevClick();
    EXPECT_EQ(server->Count("EquipBreakup"), 1);
    ReplyBreakup("EquipBreakup", 2);
    EXPECT_EQ(toasts, std::vector<std::string>{"WeaponBreak_2"});

    page.materials[0]->DoOnClick();
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_dropguide"});
}

TEST_F(WeaponUpgradeTest, LevelUpStatusesAndTheCountUpOfTheNewValues)
{
    struct Case
    {
        int32_t status;
        const char* toast;
    };
    // Unlike in a break-up, 0 is a failure here. 5 and -1 both pass as success and share the text
    // of status 9.
    for (const Case c :
         {Case{0, "equipLevelupStatus_0"}, Case{5, "equipLevelupStatus_9"}, Case{-1, "equipLevelupStatus_9"}})
    {
        toasts.clear();
        sounds.clear();
        WeaponUpgradeZevUIManager& page = MakePage();
        const auto w = Armed();
        page.Show(w, nullptr, 0);
        page.OnLevelupZevClick();
        auto raised = MakeRef<ZevWuJiang>();
        raised->CopyFrom(w);
        raised->weapon->detail->life = 900;
        auto reply = MakeRef<ZevEquipLevelupResp>();
        reply->status = c.status;
        reply->wuJiang = raised;
        server->Reply("LevelupEquip", reply);
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.status;
        EXPECT_EQ(sounds, std::vector<std::string>{"sound_forge"}) << c.status;
        // A failed level-up starts no count-up, so there is nothing to wait for.
        if (c.status == 0)
            continue;
        // The gain is the new life less the life bound before the click: +700 on the way to 900
        // means the piece began at 200. The gain label is emptied once the count-up is over.
        ASSERT_TRUE(engine.RunUntil([&] { return LabelText(page.after_life) == "+700"; }, DefaultFrameBound))
            << c.status;
        EXPECT_EQ(LabelText(page.before_life), "900");
        ASSERT_TRUE(engine.RunUntil([&] { return LabelText(page.after_life).empty(); }, DefaultFrameBound));
    }
}

TEST_F(WeaponUpgradeTest, TheSuccessPanelGrowsForASkillTheNewBreakLevelUnlocks)
{
    // Break level 3 reaches unlockSkill0 and gets the tall panel of 390 with the skill; 2 reaches
    // none of the three and keeps 284.
    Rules().unlockSkill0 = 3;
    Rules().unlockSkill1 = 6;
    Rules().unlockSkill2 = 9;
    for (const auto& [breakLevel, height] : {std::pair{2, 284}, std::pair{3, 390}})
    {
        WeaponUpgradeZevUIManager& page = MakePage();
        const auto w = Armed({breakLevel, breakLevel, breakLevel});
        w->activeSkill = MakeRef<ZevSkill>();
        w->activeSkill->detail->resName = Text("skill_fire");
        page.Show(w, nullptr, 0);
        EXPECT_EQ(page.ZevBindSuccessValue(), height);
        EXPECT_EQ(page.successBackground->height(), height);
        EXPECT_EQ(Shown(page.skillObj), height == 390);
        EXPECT_FLOAT_EQ(page.tip.Get()->transform().localPosition().y, height == 390 ? -235.f : -123.f);
        if (height == 390)
        {
            EXPECT_EQ(LabelText(page.skillName), "Fire");
        }
    }
}
} // namespace
} // namespace zev::testing
