#pragma once

// Test-only: the city fixture (window manager, scripted server, toast and window recorders) with generals,
// potions and a detail window built in code with every widget of its lists.

#include "api/state_testing.h"
#include "city/city_testing.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/wujiang_detail_widgets.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/wujiang.h"
#include "ui/template_containers.h"

#include <string>

namespace zev::testing
{
/// Generals, potions and the detail window built in code, on the city fixture's engine and facade: Start in
/// SetUp (after the city's), Stop in TearDown.
struct DetailPart
{
    DetailPart(Engine& e, ZevHttpWrapper*& f, ScriptedServer*& s) : engine(e), facade(f), server(s) {}

    void Start()
    {
        UseTables({{"actor", {{"key", {"wujiang_a"}}, {"title", {"Guan"}}, {"quality", {"S"}}}}});
        testing::TakeRulesReply(*facade,
                                [&](ZevSysInfo& rules)
                                {
                                    rules.maxWuJiangLevel = 100;
                                    rules.maxWuJiangStar = 7;
                                });
        SetPlayer(*facade, 30, 50);
    }
    void Stop() { DropTables(); }

    ZevWuJiangCache& Cache() { return *facade->State().wuJCache; }

    /// An owned general in the cache, with its full record.
    Ref<ZevWuJiang> General(const std::string& name, int32_t level, int32_t star = 1)
    {
        auto summary = MakeRef<WuJiangBase>();
        summary->name = Text(name);
        summary->isWuJiang = true;
        summary->level = level;
        summary->star = star;
        Cache().ZevUpdateWuJiangInfo(summary);
        auto detail = MakeRef<ZevWuJiang>();
        detail->name = Text(name);
        detail->detail->level = level;
        detail->detail->star = star;
        return Cache().ZevUpdateWuJiangDetail(detail);
    }
    /// A potion of the facade's list, held `held` times (none: no stack at all).
    Ref<ZevYaoShuiItem> Potion(int32_t id, int32_t held)
    {
        auto potion = MakeRef<ZevYaoShuiItem>();
        potion->id = id;
        potion->exp = 100 * id;
        potion->name = Text("item_xiaohao_jingyan_" + std::to_string(id));
        Cache().yaoshuis.Add(potion);
        if (held >= 0)
        {
            auto stack = MakeRef<ZevPackageItemInfo>();
            stack->itemId = potion->name;
            stack->count = held;
            Cache().packageItems.Add(stack);
        }
        return potion;
    }

    /// The window on an object whose lists hold one widget per position, every panel shown.
    wujiangdetailZevUIManager& MakeWindow()
    {
        namespace W = WuJiangDetailWidgets;
        GameObject& object = engine.CreateObject(wujiangdetailZevUIManager::WindowName);
        auto& labels = object.AddComponent<UILabelContainer>();
        for (std::size_t i = 0; i < W::Labels.size() + W::GradeLabels; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (std::size_t i = 0; i < W::Sprites.size(); ++i)
            sprites.sprites.emplace_back(Child(object, std::string(W::Sprites[i])).AddComponent<ui::Sprite>());
        auto& sliders = object.AddComponent<UISliderContainer>();
        for (std::size_t i = 0; i < W::Sliders.size(); ++i)
            sliders.sliders.emplace_back(Child(object, std::string(W::Sliders[i])).AddComponent<ui::Slider>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        for (std::size_t i = 0; i < W::Objects.size() + 2 * W::Stars + W::ShowObjects.size() + W::PageObjects.size();
             ++i)
        {
            // The list hosts stay absent: the window then works without its strip, potion list and tabs.
            const bool host = i >= 15 && i < 19;
            objects.pars.push_back(host ? Handle<GameObject>() : Handle<GameObject>(Child(object, "object")));
        }
        window = &object.AddComponent<wujiangdetailZevUIManager>();
        window->ZevInitOther();
        return *window;
    }
    /// Opens the window's data on a general as the initial show would, from the caches.
    void Load(const Ref<ZevWuJiang>& detail)
    {
        auto resp = MakeRef<ZevWuJiangInitResp>();
        resp->detail = detail;
        for (const auto& general : Cache().wuJiangs)
            resp->wujiangs.Add(general);
        resp->yaoshuis = Cache().yaoshuis;
        window->initResp = resp;
    }
    int Sent(const std::string& url) const { return server->Count(url); }

    GameObject& Child(GameObject& parent, const std::string& name)
    {
        GameObject& child = engine.CreateObject(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }

    Engine& engine;
    ZevHttpWrapper*& facade;
    ScriptedServer*& server;
    wujiangdetailZevUIManager* window = nullptr;
};

class DetailTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        if (!HasFatalFailure())
            detail.Start();
    }
    void TearDown() override
    {
        detail.Stop();
        CityTest::TearDown();
    }
    void UseTables(const std::vector<TableDef>& tables) { testing::UseTables(tables); }
    ZevWuJiangCache& Cache() { return detail.Cache(); }
    Ref<ZevWuJiang> General(const std::string& name, int32_t level, int32_t star = 1)
    {
        return detail.General(name, level, star);
    }
    Ref<ZevYaoShuiItem> Potion(int32_t id, int32_t held) { return detail.Potion(id, held); }
    wujiangdetailZevUIManager& MakeWindow() { return detail.MakeWindow(); }
    void Load(const Ref<ZevWuJiang>& general) { detail.Load(general); }
    int Sent(const std::string& url) const { return detail.Sent(url); }
    GameObject& Child(GameObject& parent, const std::string& name) { return detail.Child(parent, name); }

    DetailPart detail{engine, facade, server};
    wujiangdetailZevUIManager*& window = detail.window;
};
} // namespace zev::testing
