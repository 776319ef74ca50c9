/*
 * Gives tests a horse page without a packed template. SetUp installs the tables, texts and
 * recorders, MakePage builds the widget containers in the index order that the page's Awake reads,
 * and Open shows a general and answers the page's overview request. The static builders produce
 * matching protocol records, and the small readers at the end return a widget's visible state,
 * most of them with a fallback for a missing widget.
 */
#pragma once

// Test-only: the horse page built in code with every widget of its lists, a player's horse overview, horses
// and the recorders of warnings and alerts.

#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "gamedata/tables/localization.h"
#include "generals/equipment/equipment_testing.h"
#include "generals/equipment/horse_zev_ui_manager.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"

#include <string>
#include <tuple>
#include <vector>

namespace zev::testing
{
// A test calls Open, or MakePage first if it needs to change the page before it is shown; until
// then `page` is null. Generals and replies are built from Horse, Rider, With and Overview.
class HorseTest : public EquipmentTest
{
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this test the
        // lines below would run on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        // Tables are given by column, and the n-th value of every column belongs to the n-th key:
        // horse_grey, second, has posType 0 and posdesp "back". horse_odd and horse_bad carry a
        // blank and a negative posType for the edge cases.
        UseTables({
            {"actor", {{"key", {"wujiang_a", "wujiang_b"}}, {"title", {"Guan", "Zhang"}}}},
            {"horse",
             {{"key", {"horse_red", "horse_grey", "horse_odd", "horse_bad"}},
              {"horseChName", {"Red Hare", "Grey", "Odd", "Bad"}},
              {"atlasName", {"atlas_horse", "atlas_horse", "atlas_horse", "atlas_horse"}},
              {"icon", {"red", "grey", "odd", "bad"}},
              {"posType", {"2", "0", "", "-1"}},
              {"posdesp", {"front", "back", "", ""}},
              {"desc1", {"", "", "", ""}}}},
            {"item", {{"key", {"forage_1", "forage_2"}}, {"name", {"Hay", "Oats"}}}},
            {"horseTalent",
             {{"key", {"7"}},
              {"name", {"Speed"}},
              {"c1", {"x"}},
              {"c2", {"x"}},
              {"c3", {"x"}},
              {"fmt", {"+{0}"}},
              {"c5", {"x"}},
              {"c6", {"Swift"}}}},
        });
        // Only the content text is recorded; the title and the callback are dropped, so a warning
        // never runs its follow-up action in a test.
        AlertHooks::showWarning = [this](const Text&, const Text& content, const Text&, std::function<void()>, bool)
        { warnings.push_back(content.str()); };
        Player().gold = 100;
        Player().playerId = Text("p1");
        // The few texts whose formats the tests read; every other key shows as itself.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                // The texts have the form of a language file, one "key = format" per line, and are
                // returned whatever name is asked for.
                const std::string file = "horseConciseCount = ({0})\ntalentAddAptitude = (+{0})\n"
                                         "horseTalentDescFormat = {0}:{1}:{2};\nhorseConcise_cost = cost {0}\n";
                return std::vector<uint8_t>(file.begin(), file.end());
            });
        // Loading comes after the source is set, since the source supplies the texts.
        Localization::instance()->LoadLanguage(Text("en"));
    }
    void TearDown() override
    {
        // The language source and the update flag are static and outlive the fixture. A flag left
        // set would make the next test's page ask for an overview even when it already holds one.
        Localization::SetLanguageSource({});
        HorseZevUIManager::SetNeedUpdateHorse(false);
        EquipmentTest::TearDown();
    }

    /// A button object with the sprite and label the button helper dresses.
    GameObject& Button(GameObject& parent)
    {
        // The sprite and the label sit on children, so ButtonSprite has to search below the button
        // for the sprite.
        GameObject& button = Child(parent, "button");
        Child(button, "bg").AddComponent<ui::Sprite>();
        Child(button, "label").AddComponent<ui::Label>();
        return button;
    }
    /// A talent cell's object: its labels, three sprites, three groups, a detail panel and a lock relay.
    GameObject& TalentCell(GameObject& parent, int labelCount)
    {
        // The containers are filled in order because widgets are looked up in them by index. Only
        // the number of labels differs between cells: MakePage asks for 7 or 5.
        GameObject& cell = Child(parent, "talent");
        auto& labels = cell.AddComponent<UILabelContainer>();
        for (int i = 0; i < labelCount; ++i)
            labels.labels.emplace_back(Child(cell, "label").AddComponent<ui::Label>());
        auto& sprites = cell.AddComponent<UISpriteContainer>();
        for (int i = 0; i < 3; ++i)
            sprites.sprites.emplace_back(Child(cell, "sprite").AddComponent<ui::Sprite>());
        auto& groups = cell.AddComponent<ObjectListContainer>();
        for (int i = 0; i < 3; ++i)
            groups.pars.emplace_back(Child(cell, "group"));
        cell.AddComponent<UIPanelContainer>().panels.emplace_back(Child(cell, "detail").AddComponent<ui::Panel>());
        cell.AddComponent<OnClickContainer>().onClickWrappers.emplace_back(
            Child(cell, "lock").AddComponent<OnClickWrapper>());
        return cell;
    }
    HorseZevUIManager& MakePage()
    {
        GameObject& object = engine.CreateObject(HorseZevUIManager::TemplateName);
        auto& labels = object.AddComponent<UILabelContainer>();
        // The counts here mirror the tables in the page's Awake: 36 labels, 5 sliders, 10 sprites,
        // objects up to index 41 and click relays 0 to 27. A widget added there needs one here
        // too, or its handle stays empty.
        for (int i = 0; i < 36; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        auto& sliders = object.AddComponent<UISliderContainer>();
        for (int i = 0; i < 5; ++i)
            sliders.sliders.emplace_back(Child(object, "slider").AddComponent<ui::Slider>());
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (int i = 0; i < 10; ++i)
            sprites.sprites.emplace_back(Child(object, "sprite").AddComponent<ui::Sprite>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        // The index decides what kind of object is built: 8 and 17 to 20 become buttons, 23 to 26
        // talent cells with seven labels, 29 to 32 cells with five. The absent hosts at 3 and 4
        // still add an empty entry, otherwise each later object would move to a wrong index.
        for (int i = 0; i < 42; ++i)
        {
            // The list hosts stay absent: the page then keeps the shown values itself.
            if (i == 3 || i == 4)
                objects.pars.emplace_back();
            else if (i == 8 || (i >= 17 && i <= 20))
                objects.pars.emplace_back(Button(object));
            else if ((i >= 23 && i <= 26) || (i >= 29 && i <= 32))
                objects.pars.emplace_back(TalentCell(object, i >= 29 ? 5 : 7));
            else
                objects.pars.emplace_back(Child(object, "object" + std::to_string(i)));
        }
        auto& panels = object.AddComponent<UIPanelContainer>();
        for (int i = 0; i < 4; ++i)
            panels.panels.emplace_back(Child(object, "panel").AddComponent<ui::Panel>());
        auto& clicks = object.AddComponent<OnClickContainer>();
        for (int i = 0; i < 28; ++i)
            clicks.onClickWrappers.emplace_back(Child(object, "click").AddComponent<OnClickWrapper>());
        // The page component is added after all the containers, because its Awake looks the
        // widgets up in them and keeps the handles.
        page = &object.AddComponent<HorseZevUIManager>();
        // Replaces the reporter that the page's Awake installs, so it has to follow AddComponent.
        // A spend of 20 for reason "x" is recorded as "x:20".
        page->consumeReport = [this](int32_t amount, const Text& reason, int32_t)
        { reports.push_back(reason.str() + ":" + std::to_string(amount)); };
        return *page;
    }

    static Ref<ZevHorseDetailPB> Horse(const std::string& name, int32_t level, int32_t breakLevel = 0)
    {
        // The values give easy ratios: each aptitude is half of its maximum, as in 1000 of 2000,
        // and curExp is a quarter of nextExp, 30 of 120.
        auto h = MakeRef<ZevHorseDetailPB>();
        h->id = 11;
        h->horseName = Text(name);
        h->star = 3;
        h->level = level;
        h->breakLevel = breakLevel;
        h->life = 100;
        h->phyHurt = 50;
        h->magHurt = 40;
        h->crit = 30;
        h->lifeAptitude = 1000;
        h->phyHurtAptitude = 900;
        h->magHurtAptitude = 900;
        h->critAptitude = 500;
        h->lifeMaxAptitude = 2000;
        h->phyHurtMaxAptitude = 1800;
        h->magHurtMaxAptitude = 1800;
        h->critMaxAptitude = 1000;
        h->curExp = 30;
        h->nextExp = 120;
        return h;
    }
    static Ref<ZevHorseBase> Stalled(int32_t id, const std::string& name, int32_t level, const std::string& owner,
                                     bool awake = false, int32_t star = 2)
    {
        // A blank owner marks a free horse; otherwise the owner is a general's key from the actor
        // table.
        auto h = MakeRef<ZevHorseBase>();
        h->horseId = id;
        h->horseName = Text(name);
        h->level = level;
        h->star = star;
        h->isAwake = awake;
        h->owner = Text(owner);
        return h;
    }
    /// Two fodders, one free horse, the shown general's horse, another general's, and material horses.
    Ref<ZevInitHorseResp> Overview()
    {
        auto resp = MakeRef<ZevInitHorseResp>();
        // The second fodder has a count of 0, so lists are also tried with a fodder the player has
        // run out of.
        for (auto [name, count] : {std::pair{"forage_1", 3}, std::pair{"forage_2", 0}})
        {
            auto f = MakeRef<ZevFodder>();
            f->fodderName = Text(name);
            f->star = 2;
            f->count = count;
            resp->fodders.Add(f);
        }
        resp->horses.Add(Stalled(1, "horse_grey", 1, ""));
        // Id, name and level agree with Horse("horse_red", 20) on Rider's general wujiang_a, so
        // the stall entry and the general's own horse describe the same animal.
        resp->horses.Add(Stalled(11, "horse_red", 20, "wujiang_a"));
        resp->horses.Add(Stalled(3, "horse_grey", 5, "wujiang_b"));
        resp->horseConcise = Text("item_horseconcise");
        resp->conciseMoney = 20;
        resp->maxLevel = 60;
        resp->talentRefreshUseMat = Text("item_horsescroll");
        return resp;
    }
    /// The page opened on the general, the overview answered.
    HorseZevUIManager& Open(const Ref<ZevWuJiang>& general, Ref<ZevInitHorseResp> overview = nullptr)
    {
        // An existing page is reused, so a test can open a second general on it and see what
        // carries over.
        if (!page)
            MakePage();
        // `updates` counts how often the page calls the update callback it was given.
        page->Show(
            general, [this] { ++updates; }, -1);
        // A page that still holds a valid overview sends no request; nothing is answered then, and
        // the `overview` argument has no effect.
        if (server->Open("initHorse"))
            server->Reply("initHorse", overview ? overview : Overview());
        return *page;
    }
    /// The talent tests' lock prices: a refresh costs 10 whatever the locks, a lock 0, 5 or 12 for one to three;
    /// two locks need VIP 5.
    void UseTalentLockPrices()
    {
        // Each tuple is lock count, lock price and VIP limit. The entry for no locks comes first,
        // which is where BaseRefreshCost reads its 10; two locks without scrolls make
        // BatchGoldCost 10 * 10 + 10 * 12 = 220.
        for (auto [locks, lock, vip] : {std::tuple{0, 0, 0}, std::tuple{1, 5, 0}, std::tuple{2, 12, 5}})
        {
            auto entry = MakeRef<HorseTalentLockInfo>();
            entry->lockNum = locks;
            entry->refreshCost = 10;
            entry->lockCost = lock;
            entry->VIPLimit = vip;
            Rules().horseLockInfos.Add(entry);
        }
    }
    /// A talent of row 7 at `pos` and `level`; one without a name is not got.
    static Ref<ZevHorseTalentInfo> Talent(int32_t pos, int32_t level, const std::string& name = "Speed")
    {
        // Id 7 is the single key of the horseTalent table set up above, so table lookups for this
        // talent find a row.
        auto t = MakeRef<ZevHorseTalentInfo>();
        t->talentId = 7;
        t->talentName = Text(name);
        t->attributeNum = Text("12");
        t->talentLevel = level;
        t->isGet = !name.empty();
        t->pos = pos;
        return t;
    }
    Ref<ZevWuJiang> Rider(Ref<ZevHorseDetailPB> horse)
    {
        auto general = General("wujiang_a", 50);
        // Without a horse the general gets a blank record and not null, the case HasHorse tells
        // apart with isEmpty.
        general->horse = horse ? horse : MakeRef<ZevHorseDetailPB>();
        return general;
    }
    /// A reply general carrying a copy of the horse.
    static Ref<ZevWuJiang> With(const Ref<ZevWuJiang>& general, const Ref<ZevHorseDetailPB>& horse)
    {
        // The detail is copied into the new general, but the horse reference is assigned as it is:
        // changing that horse later also changes the reply.
        auto after = MakeRef<ZevWuJiang>();
        after->name = general->name;
        after->detail->CopyFrom(general->detail);
        after->horse = horse;
        return after;
    }
    std::string Label(int index) const
    {
        // The index is the position in the page's label table, for example 0 for horseNameL. The
        // page must exist already, since it is dereferenced unchecked.
        return LabelText(page->gameObject().GetComponent<UILabelContainer>()->labels[static_cast<std::size_t>(index)]);
    }
    static std::string ButtonSprite(const Handle<GameObject>& button)
    {
        // Inactive children are searched too, so a hidden button can be read. The "?" sets a
        // missing sprite apart from one with a blank name.
        const auto* sprite = button ? button->GetComponentInChildren<ui::Sprite>(true) : nullptr;
        return sprite ? sprite->spriteName : "?";
    }
    // A missing bar reads as -1, which cannot be mistaken for an empty bar at 0.
    static float BarValue(const Handle<ui::Slider>& bar) { return bar ? bar->value() : -1.f; }
    static bool Active(const Handle<GameObject>& object) { return object && object->activeSelf(); }
    void Frames(float seconds)
    {
        // Runs whole steps until the time is covered, so a span that is no multiple of the step
        // runs slightly over; 0 runs none.
        for (float t = 0; t < seconds; t += Engine::DefaultStep)
            engine.Step(Engine::DefaultStep);
    }

    // Not owned here: the component lives on an object created by the engine.
    HorseZevUIManager* page = nullptr;
    std::vector<std::string> warnings;
    std::vector<std::string> reports;
    // A reference and not a copy, so it follows the cancel action of the latest recorded dialog.
    std::function<void()>& lastCancel = dialogs.lastCancel;
    int updates = 0;
};
} // namespace zev::testing
