/*
 * Drives the two war-map item components through hand-built widgets and reads back what they show.
 * Each test builds an object whose label, sprite and click lists are already filled, adds the
 * component, binds records and then checks texts, sprite names and visibility. Taps are simulated
 * by calling the stored click target's action directly. The fixture supplies a one-city table,
 * while the countdown test installs its own text source.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "nationwar/countrywar/country_war_city_item.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_event_item.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

namespace zev::testing
{
namespace
{
class CountryWarItemsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The columns run in parallel, so the first entry of each list describes city 4. The root
        // has to be in place before InitTable, which builds the helper's lookup from it.
        auto root = MakeRoot({{"CountryWarCityTable",
                               {{"cityId", {"4"}},
                                {"locationX", {"10"}},
                                {"locationY", {"20"}},
                                {"cityName", {"Changan"}},
                                {"cityIcon", {"ui_city_big"}}}}});
        UseTableRoot(root);
        CountryWarCityTableHelper::InitTable();
    }
    void TearDown() override { DropTables(); }

    /// An object with the template's widget lists: labels, sprites and one click target.
    GameObject& Widgets(int labels, int sprites)
    {
        // The lists must be filled before the item component is added: the tests never assign its
        // handles themselves, so the component has to find its widgets on this object.
        GameObject& o = engine.CreateObject("item");
        auto& labelList = o.AddComponent<UILabelContainer>();
        for (int i = 0; i < labels; ++i)
            labelList.labels.push_back(Handle<ui::Label>(engine.CreateObject("label").AddComponent<ui::Label>()));
        auto& spriteList = o.AddComponent<UISpriteContainer>();
        for (int i = 0; i < sprites; ++i)
            spriteList.sprites.push_back(Handle<ui::Sprite>(engine.CreateObject("sprite").AddComponent<ui::Sprite>()));
        click = &engine.CreateObject("click").AddComponent<OnClickWrapper>();
        o.AddComponent<OnClickContainer>().onClickWrappers.push_back(Handle<OnClickWrapper>(*click));
        return o;
    }

    Engine engine;
    // Null until Widgets runs, then the target of the latest call. The component belongs to the
    // engine's object, so nothing here deletes it.
    OnClickWrapper* click = nullptr;
};

TEST_F(CountryWarItemsTest, ACityShowsTheTablesNameAndItsOwnersFlagAndATapKeepsTheFirstAction)
{
    GameObject& o = Widgets(1, 2);
    auto& item = o.AddComponent<CountryWarCityItem>();
    auto city = MakeRef<CountryWarCity>();
    city->cityId = 4;
    // Differs from the table's "Changan" on purpose, so the name check shows which of the two
    // sources wins.
    city->cityName = Text("server name");
    city->belongToCountry = 3;
    std::vector<Ref<CountryWarCity>> tapped;
    item.BindValue(city, [&tapped](const Ref<CountryWarCity>& c) { tapped.push_back(c); });
    EXPECT_EQ(item.m_CityName->text(), "Changan");
    EXPECT_EQ(item.m_CityIcon->spriteName, "ui_city_big");
    EXPECT_EQ(item.m_CityOwnerSprite->spriteName, "ui_guozhan_qizi3");

    // Same city id, but no owner and no action in the second bind. This separates what a rebind
    // replaces (the record and the flag) from what it keeps (the action).
    auto merged = MakeRef<CountryWarCity>();
    merged->cityId = 4;
    item.BindValue(merged);
    EXPECT_EQ(item.m_CityOwnerSprite->spriteName, "ui_guozhan_qizi0") << "no owner: country 0's flag";
    ASSERT_TRUE(click->onClick);
    click->onClick(Handle<GameObject>());
    // An ASSERT, because reading tapped[0] from an empty vector would be undefined behaviour.
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], merged) << "the first action, with the record bound last";
}

TEST_F(CountryWarItemsTest, AnEventCardCountsDownInTotalHoursAndHidesAtZero)
{
    // The source ignores the language name and hands out one line of text for whichever is asked.
    // It has to be installed before SetCurrentLanguage so that the language finds it.
    Localization::SetLanguageSource(
        [](std::string_view)
        {
            const std::string_view file = "condition_itemTime = {0}:{1}:{2}\n";
            return std::optional(std::vector<uint8_t>(file.begin(), file.end()));
        });
    if (Localization* loc = Localization::instance())
        loc->SetCurrentLanguage("en");
    GameObject& o = Widgets(2, 1);
    auto& card = o.AddComponent<CountryWarEventItem>();
    auto event = MakeRef<CountryWarWorldEvent>();
    event->eventTitle = Text("plague");
    event->eventType = 2;
    // More than a day, so the check fails if hours wrap at 24.
    event->leaveTime = 90'061'000; // 25 h 1 min 1 s
    card.BindValue(event);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(card.m_EventName->text(), "plague");
    EXPECT_EQ(card.m_TimeLabel->text(), "25:01:01");
    EXPECT_EQ(card.m_EventIcon->spriteName, "ui_guozhan_worldEvent2");
    card.ShowTime(5'000);
    EXPECT_EQ(card.m_TimeLabel->text(), "00:00:05");

    // The refused call must leave the old title in place, which is why "plague" is still expected
    // after "gone" was passed.
    EXPECT_FALSE(card.BindUIInfo(0, Text("gone")));
    EXPECT_FALSE(o.activeSelf());
    EXPECT_EQ(card.m_EventName->text(), "plague");
    EXPECT_TRUE(card.BindUIInfo(1000, Text("back")));
    EXPECT_TRUE(o.activeSelf());
    // The source is static and would carry over into later tests. The checks above are EXPECTs,
    // which do not leave the test, so this line is reached even when one fails.
    Localization::SetLanguageSource({});
}

TEST_F(CountryWarItemsTest, APersonalEventCardThatHidesKeepsItsEarlierClickAction)
{
    GameObject& o = Widgets(2, 1);
    auto& card = o.AddComponent<CountryWarEventItem>();
    auto first = MakeRef<CountryWarPersonEvent>();
    first->leaveTime = 60'000;
    std::vector<Ref<CountryWarPersonEvent>> clicked;
    card.BindValue(first, [&clicked](const Ref<CountryWarPersonEvent>& e) { clicked.push_back(e); });
    // Its leaveTime stays at the default, which the test relies on to make the card hide.
    auto over = MakeRef<CountryWarPersonEvent>();
    // FAIL returns from the function it stands in, so it ends this lambda and not the test; that
    // also requires the lambda to return void.
    card.BindValue(over, [](const Ref<CountryWarPersonEvent>&) { FAIL() << "the hidden card's action"; });
    ASSERT_TRUE(click->onClick);
    click->onClick(Handle<GameObject>());
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], first);
}
} // namespace
} // namespace zev::testing
