/*
 * Builds the detail panel and the sell panel in code, binds item stacks or horse pieces to them,
 * and checks the texts, sprites, button positions and counts that result. The fixture fills the
 * object and label containers by position and activates the panel's object last. The tests then
 * call the panel's methods or its click wrappers and read its public parts. The look of a cell and
 * the counter's arithmetic are also tested alone, through LookOf and PackageCounter, without a
 * panel.
 */
#include "city/inventory/inventory_testing.h"
#include "city/inventory/item_picture.h"
#include "city/inventory/package_counter_prop.h"
#include "city/inventory/package_records.h"
#include "city/inventory/zev_package_left_info_prop.h"
#include "city/inventory/zev_package_sell_detail_prop.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

namespace zev::testing
{
namespace
{
class PanelsTest : public InventoryTest
{
protected:
    /// A detail panel whose eight objects are children named after their role.
    ZevPackageLeftInfoProp& LeftInfo()
    {
        // The object stays inactive until both containers are filled, so the panel is not
        // activated with empty lists.
        GameObject& object = Child("left");
        object.SetActive(false);
        auto& objects = object.AddComponent<ObjectListContainer>();
        for (const char* name :
             {"soul", "sell", "use", "priceLine", "batchUse", "compound", "decompose", "batchDecompose"})
        {
            GameObject& part = Child(name, &object);
            // Only the sell part starts at height -40 and the others at 10, so a compound button
            // found at -40 must have been moved there.
            part.transform().SetLocalPosition({0, name == std::string("sell") ? -40.0f : 10.0f, 0});
            part.AddComponent<ui::Sprite>();
            objects.pars.emplace_back(part);
        }
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 6; ++i)
            labels.labels.emplace_back(Child("label", &object).AddComponent<ui::Label>());
        auto& panel = object.AddComponent<ZevPackageLeftInfoProp>();
        object.SetActive(true);
        return panel;
    }

    /// A sell panel: labels name, price, count, total; keypad with keys "5", "cehui" and "close".
    ZevPackageSellDetailProp& SellPanel()
    {
        GameObject& object = Child("sellPanel");
        object.SetActive(false);
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 4; ++i)
            labels.labels.emplace_back(Child("label", &object).AddComponent<ui::Label>());
        GameObject& keypad = Child("keypad", &object);
        // This order gives the indexes used on keypadButtons: 0 is "5", 1 is "cehui" and 2 is
        // "close".
        for (const char* key : {"5", "cehui", "close"})
            Child(key, &keypad).AddComponent<OnClickWrapper>();
        // Starts hidden, so a test that finds the keypad active knows that a click opened it.
        keypad.SetActive(false);
        auto& objects = object.AddComponent<ObjectListContainer>();
        objects.pars.emplace_back(Child("soul", &object));
        objects.pars.emplace_back(keypad);
        auto& panel = object.AddComponent<ZevPackageSellDetailProp>();
        object.SetActive(true);
        return panel;
    }

    // Lists the active buttons as name@x, with x cut to a whole number. The order is that of the
    // list in the loop, not of the screen, so expected values must follow it: use, batchUse, sell,
    // compound, decompose, batchDecompose.
    static std::vector<std::string> Visible(const ZevPackageLeftInfoProp& p)
    {
        std::vector<std::string> names;
        for (const auto* button :
             {&p.useBtn, &p.batchUseBtn, &p.sellBtn, &p.compoundBtn, &p.decompoundBtn, &p.batchDecompoundBtn})
            if ((*button)->activeSelf())
                names.push_back((*button)->name + "@" +
                                std::to_string(static_cast<int>((*button)->transform().localPosition().x)));
        return names;
    }
};
} // namespace

TEST_F(PanelsTest, CellLooksFollowTheIdPrefix)
{
    struct Case
    {
        const char* id;
        // Null means that no head frame is expected; otherwise the sprite name must match.
        const char* frame;
        bool soul;
        const char* soulSprite;
        const char* skillBook;
        bool jiangling;
    };
    const Case cases[] = {
        {"", "ui_com_wupinbai2", false, "", "", false},
        {"soul_wujiang_a", "ui_com_touxiangnew9", true, "ui_com_jianghun1", "", false},
        {"jiangling_wujiang_a", "ui_com_touxiangnew15", false, "", "", true},
        {"skill_book1", nullptr, false, "", "ui_com_jinengshu3", false},
        {"wiseskillChip_1", nullptr, true, "ui_com_jsj04", "", false},
        {"chip_1", nullptr, true, "ui_com_jianghun1", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const ItemLook look = LookOf(Text(c.id));
        if (c.frame)
            EXPECT_EQ(look.frame, c.frame);
        else
            EXPECT_FALSE(look.headFrame);
        EXPECT_EQ(look.soulMark, c.soul);
        EXPECT_EQ(look.soulMarkSprite.view(), c.soulSprite);
        EXPECT_EQ(look.skillBook.view(), c.skillBook);
        EXPECT_EQ(look.jianglingMark, c.jiangling);
    }
    // The same id that is marked in the table above loses its mark when the second argument is
    // false.
    EXPECT_FALSE(LookOf(Text("jiangling_wujiang_a"), false).jianglingMark);
}

TEST_F(PanelsTest, ShowBtnsShowsAndPlacesTheButtonsOfEachKind)
{
    // One panel serves all the cases, so each call must also undo the one before it: type 3 after
    // type 2 has to hide batchUse and bring in sell.
    ZevPackageLeftInfoProp& panel = LeftInfo();
    struct Case
    {
        int32_t type;
        std::vector<std::string> visible;
    };
    // A lone button sits at x -270, while a pair sits at -360 and -160.
    const std::vector<std::string> useOnly{"use@-270"};
    const std::vector<std::string> sellOnly{"sell@-270"};
    const Case cases[] = {
        {0, {"use@-360", "batchUse@-160"}},
        {2, {"use@-360", "batchUse@-160"}},
        {3, {"use@-360", "sell@-160"}},
        {1, sellOnly},
        {4, sellOnly},
        {5, sellOnly},
        {7, sellOnly},
        {6, useOnly},
        {10, useOnly},
        {11, useOnly},
        {-1, useOnly},
        {8, {"decompose@-360", "batchDecompose@-160"}},
        {9, {"compound@-270"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        panel.ZevShowBtns(c.type);
        EXPECT_EQ(Visible(panel), c.visible);
        EXPECT_EQ(panel.sellPriceDetail->activeSelf(), panel.sellBtn->activeSelf());
    }
    // The horse-bag buttons take the sell button's height.
    EXPECT_EQ(panel.compoundBtn->transform().localPosition().y, -40.0f);
}

TEST_F(PanelsTest, DetailPanelOfAnEmptyItemShowsNothing)
{
    ZevPackageLeftInfoProp& panel = LeftInfo();
    // The first binding gives the panel a price to clear. The second differs only in its empty id,
    // so the id alone decides that nothing is shown.
    panel.ZevBindValue(Stack("item_a", 3, 2, 40));
    EXPECT_EQ(panel.priceLabel->text(), "40");
    panel.ZevBindValue(Stack("", 3, 2, 40));
    EXPECT_EQ(panel.priceLabel->text(), "");
    EXPECT_TRUE(Visible(panel).empty());
    EXPECT_FALSE(panel.soulMark->activeSelf());
}

TEST_F(PanelsTest, HorsePiecesShowTheirCountInTwoColoursAndTheCompoundLook)
{
    ZevPackageLeftInfoProp& panel = LeftInfo();
    auto pieces = MakeRef<ZevHorsePackageItem>();
    pieces->horseName = Text("horse_red");
    pieces->count = 3;
    pieces->needCount = 5;
    panel.BindHorseValue(pieces, 9);
    // With 3 owned of 5 needed, the owned count and the "/5" carry separate colour tags.
    EXPECT_EQ(panel.countLabel->text(), "[e52c2c]3[-][e2c9b7]/5[-]");
    EXPECT_EQ(panel.nameLabel->text(), "Red Hare");
    EXPECT_EQ(panel.compoundBtn->GetComponent<ui::Sprite>()->spriteName, "ui_com_anniu2");
    // The entry is changed in place, so it has to be bound again before the panel can show the new
    // count. At 5 of 5 the button takes its other sprite.
    pieces->count = 5;
    panel.BindHorseValue(pieces, 9);
    EXPECT_EQ(panel.compoundBtn->GetComponent<ui::Sprite>()->spriteName, "ui_com_anniu1");
    EXPECT_EQ(Visible(panel), (std::vector<std::string>{"compound@-270"}));
}

TEST_F(PanelsTest, CounterStepsAndKeysAsTheSellPanelShowsThem)
{
    ZevPackageSellDetailProp& panel = SellPanel();
    // Binding starts the count at the full stack: 30 pieces at a price of 5 give 150.
    panel.ZevBindValue(Stack("item_a", 1, 30, 5));
    EXPECT_EQ(panel.countLabel->text(), "30/30");
    EXPECT_EQ(panel.totalPriceLabel->text(), "150");
    // Erasing the last digit turns 30 into 3, worth 3 × 5 = 15.
    panel.OnKey(Handle<GameObject>(panel.keypadButtons[1]->gameObject())); // "cehui"
    EXPECT_EQ(panel.countLabel->text(), "3/30");
    EXPECT_EQ(panel.totalPriceLabel->text(), "15");
    panel.onSellCountZevClick();
    EXPECT_TRUE(panel.keypad->activeSelf());
    // Typing 5 after the 3 would make 35, which is held to the stack of 30.
    panel.keypadButtons[0]->onClick(Handle<GameObject>(panel.keypadButtons[0]->gameObject())); // "5"
    EXPECT_EQ(panel.countLabel->text(), "30/30");
    panel.keypadButtons[2]->onClick(Handle<GameObject>(panel.keypadButtons[2]->gameObject())); // "close"
    EXPECT_FALSE(panel.keypad->activeSelf());
    EXPECT_EQ(panel.Total(), 30);
}

TEST_F(PanelsTest, CounterCasesStayWithinTheStack)
{
    struct Case
    {
        const char* what;
        int32_t stack;
        int32_t start;
        const char* key; // null: minus
        int32_t want;
    };
    // In the ten-digit case, 999999999 followed by 9 would be 9999999999, too large for 32 bits,
    // and must end at the stack's 2000000000 instead of wrapping. Erasing from 27 leaves 2, and an
    // unknown key leaves 27 as it was.
    const Case cases[] = {
        {"minus from 1", 30, 1, nullptr, 0},
        {"minus at 0", 30, 0, nullptr, 0},
        {"digit past the stack", 30, 3, "5", 30},
        {"ten digits", 2000000000, 999999999, "9", 2000000000},
        {"erase", 30, 27, "cehui", 2},
        {"other key", 30, 27, "ok", 27},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PackageCounter counter;
        counter.Reset(c.stack);
        // Set after Reset, so that the case begins from its own count and not from the one Reset
        // leaves.
        counter.total = c.start;
        if (c.key)
            (void)counter.Key(c.key);
        else
            counter.Minus();
        EXPECT_EQ(counter.total, c.want);
    }
}

TEST_F(PanelsTest, TotalPriceIsA64BitProduct)
{
    ZevPackageSellDetailProp& panel = SellPanel();
    // 500000 × 10000 is 5000000000, above the 4294967295 that even an unsigned 32-bit number can
    // hold.
    panel.ZevBindValue(Stack("item_a", 1, 500000, 10000));
    EXPECT_EQ(panel.totalPriceLabel->text(), "5000000000");
    // One step down and then the maximum bring the count back to 500000, so the full product has
    // to come out again.
    panel.OnsellReduceZevClick();
    panel.OnSellMaxNumZevClick();
    EXPECT_EQ(panel.totalPriceLabel->text(), "5000000000");
}

TEST_F(PanelsTest, DisablingThePanelEmptiesTheKeysAndHidesTheKeypad)
{
    ZevPackageSellDetailProp& panel = SellPanel();
    panel.ZevBindValue(Stack("item_a", 1, 30, 5));
    // The keypad is opened first; otherwise the check that it is hidden would pass without the
    // panel doing anything.
    panel.onSellCountZevClick();
    panel.gameObject().SetActive(false);
    EXPECT_FALSE(panel.keypad->activeSelf());
    for (const auto& key : panel.keypadButtons)
        EXPECT_FALSE(key->onClick);
}
} // namespace zev::testing
