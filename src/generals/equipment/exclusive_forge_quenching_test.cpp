/*
 * Drives the quenching part of the forge window through its handlers and checks the labels, toasts
 * and requests that come out. The window tests put weapons, materials and held stacks in place
 * first and then open the window, because opening the material window picks the material. Those
 * that confirm wait until the request is open on the test server, and some answer it to check the
 * reload. The last test leaves the window out and fills a single attribute row by hand.
 */
#include "generals/equipment/exclusive_forge_testing.h"
#include "generals/equipment/zev_exclusive_forge_attribute_item.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/inventory.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Shares the steps of opening, confirming and answering. Materials and held stacks must be set up
// before OpenQuenching, which settles the choice at once.
class ForgeQuenchingTest : public ForgeWindowTest
{
protected:
    /// Opens on a quenching weapon and picks the first owned material in the material window.
    Ref<ExclusiveWeapon> OpenQuenching(int32_t exp, int32_t alreadyIn = 0)
    {
        // The weapon is returned so that a test can copy it into the next state for a reply.
        auto weapon = Weapon("guanyu", "equip_blade", WeaponState::Quenching, exp);
        weapon->alreadyInputNum = alreadyIn;
        OpenForge("guanyu");
        forge->OnQuenchingBtnZevClick(Variant());
        return weapon;
    }
    void Confirm() { forge->OnConfirmQuenchingBtnZevClick(Variant()); }
    /// Answers the open quenching with the weapon in its next state and the stacks left.
    void ReplyQuenching(const std::string& tip, const Ref<ExclusiveWeapon>& next,
                        std::vector<std::pair<std::string, int32_t>> stacks)
    {
        auto reply = MakeRef<QuenchingResp>();
        reply->tips = Text(tip);
        reply->weapon = next;
        for (const auto& [id, count] : stacks)
        {
            auto stack = MakeRef<ZevPackageItemInfo>();
            stack->itemId = Text(id);
            stack->count = count;
            reply->packageItemInfo.Add(stack);
        }
        // The frame after the reply lets the window's callback run before the test looks at it.
        server->Reply("Quenching", reply);
        StepFrames(1);
    }
};
} // namespace

TEST_F(ForgeQuenchingTest, TheProgressIsCutOneDigitAfterThePoint)
{
    // 2 of 3 is 66.66 percent and reads 66.6, so the digit is cut and not rounded up. A whole
    // percentage has no decimal, and a requirement of 0 reads 0% instead of dividing by it.
    const std::tuple<int32_t, int32_t, const char*> cases[] = {
        {0, 1000, "0%/100%"}, {2, 3, "66.6%/100%"}, {250, 1000, "25%/100%"}, {10, 0, "0%/100%"}};
    for (const auto& [exp, required, text] : cases)
    {
        SCOPED_TRACE(text);
        // Each case starts with no weapons, so the one added below is the one shown.
        ZevExclusiveForgeInfo().exclusiveWeapons->clear();
        ZevExclusiveForgeInfo().requireQuenchingExp = required;
        Weapon("guanyu", "equip_blade", WeaponState::Quenching, exp);
        OpenForge("guanyu");
        EXPECT_EQ(Text_(forge->_quenchingCompleteness), text);
    }
}

TEST_F(ForgeQuenchingTest, TheDragCapGivesTheLargestAmountTheConfirmAccepts)
{
    Material("item_stone", 500, 20);
    Hold("item_stone", 8);
    OpenQuenching(0);
    ASSERT_NE(forge->_currentQuenchingMaterial, nullptr);
    EXPECT_EQ(forge->InputNum(), 1);
    EXPECT_EQ(Text_(forge->_inputNum), "1/8");
    // One piece worth 500 reads as 50.0%, so the requirement here is 1000.
    EXPECT_EQ(Text_(forge->_quenchingCompleteness), "0%/100%[37E855](50.0%）[-]");
    // SetInputNum does not clamp, which leaves 4 × 500 = 2000 for the drag end to cap. 3 × 500 =
    // 1500 is the largest amount below that.
    forge->SetInputNum(4);
    forge->OnDragFinished();
    EXPECT_EQ(forge->InputNum(), 3);
    EXPECT_EQ(Text_(forge->_totalExp), "1500");
    EXPECT_EQ(Text_(forge->_quenchingMoneyCost), "60");
    forge->OnAddBtnZevClick(Variant());
    EXPECT_EQ(forge->InputNum(), 3); // the plus button stops at the cap
    Confirm();
    ASSERT_TRUE(engine.RunUntil([&] { return server->Open("Quenching") != nullptr; }, DefaultFrameBound));
    const auto* req = server->Request<QuenchingReq>("Quenching");
    EXPECT_EQ(req->wuJiangName, Text("guanyu"));
    EXPECT_EQ(req->item->itemId, Text("item_stone"));
    EXPECT_EQ(req->item->count, 3);
}

TEST_F(ForgeQuenchingTest, AMaterialAddingNothingLeavesTheAmountAlone)
{
    // With an addition of 0 no amount changes the exp, so the whole stack of 5 must survive the
    // end of the drag.
    Material("item_dust", 0, 1);
    Hold("item_dust", 5);
    OpenQuenching(0);
    forge->SetInputNum(5);
    forge->OnDragFinished();
    EXPECT_EQ(forge->InputNum(), 5);
}

TEST_F(ForgeQuenchingTest, TheConfirmChecksRunInOrder)
{
    struct Case
    {
        int32_t alreadyIn;
        int32_t exp;
        int32_t amount;
        const char* toast;
    };
    // The first row has amount 0 on a full weapon and still expects the room message, which proves
    // that the zero check comes later.
    const Case cases[] = {
        {10, 0, 0, "e_tips_inputNumLack"},       // the weapon is full
        {8, 0, 3, "e_tips_inputNumLack"},        // more than the room left
        {0, 900, 3, "e_tips_expMaxOverTooMuch"}, // 900 + 3 × 500 reaches 2000
        {0, 0, 0, "e_tips_inputNumZero"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.toast);
        toasts.clear();
        // Weapons, materials and held items are all emptied; otherwise stacks and materials would
        // pile up from case to case.
        ZevExclusiveForgeInfo().exclusiveWeapons->clear();
        ZevExclusiveForgeInfo().quenchingMaterials->clear();
        Cache().packageItems->clear();
        Material("item_stone", 500, 20);
        Hold("item_stone", 8);
        OpenQuenching(c.exp, c.alreadyIn);
        // Written straight to the field, because going through the buttons or the drag end would
        // stop amounts the confirm is meant to refuse.
        forge->_selectItemInputNum = c.amount;
        Confirm();
        // Gives a request sent by mistake the time to show up before the count is checked.
        StepFrames(2);
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        EXPECT_EQ(Sent("Quenching"), 0);
    }
}

TEST_F(ForgeQuenchingTest, AFullWeaponShowsTheLimitAndSwitchesTheSliderOff)
{
    Material("item_stone", 500, 20);
    Hold("item_stone", 8);
    OpenQuenching(0, 10);
    // The text is the key exclusiveForge_tips2 followed directly by 10/10.
    EXPECT_EQ(Text_(forge->_quenchingAlreadyInput), "exclusiveForge_tips210/10");
    EXPECT_EQ(Text_(forge->_inputNum), "0/0");
    auto* collider = forge->_inputSlider->gameObject().GetComponent<ui::BoxCollider>();
    EXPECT_FALSE(collider->enabled());
}

TEST_F(ForgeQuenchingTest, UsingUpTheChosenMaterialMovesToTheNextOwnedOne)
{
    Material("item_stone", 100, 20);
    const auto gem = Material("item_gem", 200, 30);
    Hold("item_stone", 1);
    Hold("item_gem", 5);
    const auto weapon = OpenQuenching(0);
    EXPECT_EQ(forge->_currentQuenchingMaterial->itemId, Text("item_stone"));
    Confirm();
    ASSERT_TRUE(engine.RunUntil([&] { return server->Open("Quenching") != nullptr; }, DefaultFrameBound));
    // The reply carries a separate object copied from the weapon, so it differs in just the fields
    // set below.
    auto next = MakeRef<ExclusiveWeapon>();
    next->CopyFrom(weapon);
    next->currentQuenchingExp = 100;
    next->alreadyInputNum = 1;
    // A count of 0 reports the stone as used up. The gem is not mentioned in the reply and keeps
    // its 5.
    ReplyQuenching("e_tips_quenchingSuccess", next, {{"item_stone", 0}});
    EXPECT_EQ(forge->_currentQuenchingMaterial, gem);
    // One of 10 places is taken, leaving 9, so the 5 held gems set the maximum.
    EXPECT_EQ(Text_(forge->_inputNum), "1/5");
    EXPECT_TRUE(Shown(forge->_successPanel));
    EXPECT_FALSE(Shown(forge->_fightForceAdditionObj)); // still quenching: no fight gain
}

TEST_F(ForgeQuenchingTest, AReplyMovingTheWeaponToForgeForgetsTheChoice)
{
    Material("item_stone", 500, 20);
    Hold("item_stone", 8);
    const auto weapon = OpenQuenching(0);
    Confirm();
    ASSERT_TRUE(engine.RunUntil([&] { return server->Open("Quenching") != nullptr; }, DefaultFrameBound));
    auto next = MakeRef<ExclusiveWeapon>();
    next->CopyFrom(weapon);
    next->weaponState = WeaponState::Forge;
    // Seven stones are still held, so the empty choice below comes from the weapon's new state and
    // not from a lack of material.
    ReplyQuenching("e_tips_quenchingSuccess", next, {{"item_stone", 7}});
    EXPECT_EQ(forge->_currentQuenchingMaterial, nullptr);
    EXPECT_EQ(Panels(), "10100");
    EXPECT_FALSE(Shown(forge->_quenchingMaterialWindow));
}

TEST_F(ForgeQuenchingTest, WithoutAnOwnedMaterialTheChoiceIsEmpty)
{
    // The material is in the table but none is held, so it must not be offered.
    Material("item_stone", 500, 20);
    OpenQuenching(0);
    EXPECT_EQ(forge->_currentQuenchingMaterial, nullptr);
    EXPECT_EQ(Text_(forge->_inputNum), "0/0");
    // An empty text marks the branch without a material; a full weapon would show 0 here.
    EXPECT_EQ(Text_(forge->_totalExp), "");
    EXPECT_EQ(forge->_selectItemFrame->spriteName, "ui_com_wupinbai2");
    // Without a material the confirm returns before its first check, so not even a toast appears.
    Confirm();
    StepFrames(2);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ForgeQuenchingTest, AttributeRowsShowPercentKeysAndTheMaxLevelForm)
{
    // The row finds its labels and objects by position in the two containers, so the order in
    // which they are added matters.
    GameObject& row = engine.CreateObject("row");
    auto& labels = row.AddComponent<UILabelContainer>();
    for (int i = 0; i < 5; ++i)
        labels.labels.emplace_back(Child(row, "label").AddComponent<ui::Label>());
    auto& objects = row.AddComponent<ObjectListContainer>();
    objects.pars.emplace_back(Child(row, "two"));
    objects.pars.emplace_back(Child(row, "one"));
    auto& item = row.AddComponent<ZevExclusiveForgeAttributeItem>();
    auto crit = MakeRef<ExclusiveAttributeItem>();
    crit->attributeName = Text("phyCritDam");
    // A critical damage key is shown as a percentage, 0.25 as 25%, while life further down is
    // shown as the plain number 1200.
    crit->formerAttribute = 0.25f;
    crit->laterAttribute = 0.3f;
    item.SetZevValue(crit);
    EXPECT_EQ(Text_(item._attributeFormer), "25%");
    EXPECT_EQ(Text_(item._attributeLater), "30%");
    EXPECT_TRUE(Shown(item._twoAttributeWindow));
    EXPECT_FALSE(Shown(item._oneAttributeWindow));
    auto life = MakeRef<ExclusiveAttributeItem>();
    life->attributeName = Text("life");
    life->formerAttribute = 1200;
    // The flag is set before the value, as in the window, and switches the row from the former and
    // later pair to a single value.
    item.ZevIsMaxLevel = true;
    item.SetZevValue(life);
    EXPECT_EQ(Text_(item._singleAttributeName), "life");
    EXPECT_EQ(Text_(item._singleAttribute), "1200");
    EXPECT_FALSE(Shown(item._twoAttributeWindow));
    EXPECT_TRUE(Shown(item._oneAttributeWindow));
}
} // namespace zev::testing
