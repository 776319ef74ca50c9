#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/panel.h"
#include "events/events_testing.h"
#include "events/minigames/throw_result_prop.h"
#include "events/minigames/zev_big_millionaire_item_prop.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/carnival.h"
#include "ui/template_containers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class BigMillionaireCellsTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        UseTexts("bigmillionaire_TenThrowCount = Steps\n");
    }
    void TearDown() override
    {
        Localization::SetLanguageSource({});
        EventsTest::TearDown();
    }
    GameObject& Child(GameObject& parent, const char* name)
    {
        GameObject& object = engine.CreateObject(name);
        object.transform().SetParent(&parent.transform());
        return object;
    }
    ZevBigMillionaireItemProp& Cell()
    {
        GameObject& cell = engine.CreateObject("cell");
        auto& sprites = cell.AddComponent<UISpriteContainer>();
        sprites.sprites.push_back(Handle<ui::Sprite>(Child(cell, "icon").AddComponent<ui::Sprite>()));
        sprites.sprites.push_back(Handle<ui::Sprite>(Child(cell, "frame").AddComponent<ui::Sprite>()));
        auto& labels = cell.AddComponent<UILabelContainer>();
        labels.labels.push_back(Handle<ui::Label>());
        labels.labels.push_back(Handle<ui::Label>());
        labels.labels.push_back(Handle<ui::Label>(Child(cell, "count").AddComponent<ui::Label>()));
        cell.AddComponent<ObjectListContainer>().pars.push_back(Handle<GameObject>(Child(cell, "soul")));
        return cell.AddComponent<ZevBigMillionaireItemProp>();
    }
    ThrowResultProp& Label(GameObject& parent)
    {
        GameObject& object = Child(parent, "throw");
        object.AddComponent<ui::Panel>().depth = 22;
        object.AddComponent<UILabelContainer>().labels.push_back(
            Handle<ui::Label>(Child(object, "desp").AddComponent<ui::Label>()));
        return object.AddComponent<ThrowResultProp>();
    }
    static Ref<ZevZevDiceItem> Item(const char* name, int32_t count)
    {
        auto item = MakeRef<ZevZevDiceItem>();
        item->id = 4;
        item->itemName = Text(name);
        item->count = count;
        return item;
    }
};

TEST_F(BigMillionaireCellsTest, BoardCellsBindTheirItemByItsKind)
{
    struct Case
    {
        const char* name; // nullptr: no item
        const char* count;
        bool badge;
        bool isNull;
    };
    constexpr Case cases[] = {{nullptr, "", false, true},
                              {"wujiang_guanyu", "", false, false},
                              {"soul_guanyu", "x3", true, false},
                              {"chip_wiseskill_1", "x3", true, false},
                              {"gold", "x3", false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name ? c.name : "empty");
        ZevBigMillionaireItemProp& cell = Cell();
        cell.ZevBindValue(c.name ? Item(c.name, 3) : nullptr);
        EXPECT_EQ(cell.count->text(), c.count);
        EXPECT_EQ(cell.soul->activeSelf(), c.badge);
        EXPECT_EQ(cell.isNull, c.isNull);
        EXPECT_EQ(cell.icon->gameObject().activeSelf(), !c.isNull);
    }
}

TEST_F(BigMillionaireCellsTest, AThrowLabelRisesOnRealTimeAndRestsHidden)
{
    GameObject& window = engine.CreateObject("window");
    ThrowResultProp& label = Label(window);
    Time::SetTimeScale(0); // the game paused: the label still rises
    label.BindValue(4);
    EXPECT_EQ(label.despLab->text(), "Steps4") << "the text and the steps, not a format";
    StepFrames(9); // 0.3 s
    const float halfWay = label.gameObject().transform().localPosition().y;
    EXPECT_NEAR(halfWay, 350.f * std::sqrt(1 - 0.25f), 25.f);
    StepFrames(12);
    EXPECT_FALSE(label.gameObject().activeSelf());
    EXPECT_EQ(label.gameObject().GetComponent<ui::Panel>()->depth, 2);
    Time::SetTimeScale(1);

    label.gameObject().SetActive(true);
    label.gameObject().GetComponent<ui::Panel>()->depth = 22;
    window.SetActive(false);
    label.BindValue(6);
    EXPECT_FALSE(label.gameObject().activeSelf()) << "bound while hidden, it rests at once";
    EXPECT_EQ(label.gameObject().GetComponent<ui::Panel>()->depth, 2);
    EXPECT_EQ(label.gameObject().transform().localPosition().y, 0.f);
}
} // namespace
} // namespace zev::testing
