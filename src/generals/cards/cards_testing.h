#pragma once

// Test-only: a facade with its caches filled in code, the destiny helper bound to its hooks, and static
// tables built in code.

#include "api/api_testing.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/zev_destiny_helper.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/sys_info.h"

#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
class CardsTest : public FacadeTest
{
protected:
    using Column = ColumnDef;
    using Table = TableDef;

    void SetUp() override
    {
        FacadeTest::SetUp();
        ZevDestinyHelper::RegisterHooks();
    }
    void TearDown() override
    {
        ZevDestinyHelper::Clear();
        DropTables();
        FacadeTest::TearDown();
    }

    void UseTables(const std::vector<Table>& tables)
    {
        auto root = MakeRoot(tables);
        UseTableRoot(root);
    }

    ZevWuJiangCache& Cache() const { return *wrapper->State().wuJCache; }
    ZevSysInfo& Rules() const { return *wrapper->State().sysInfo; }

    /// A general of the cache: owned, or known only by its souls.
    Ref<WuJiangBase> AddGeneral(const std::string& name, bool isWuJiang, int32_t fight = 0, int32_t star = 1)
    {
        auto w = MakeRef<WuJiangBase>();
        w->name = Text(name);
        w->isWuJiang = isWuJiang;
        w->fight = fight;
        w->star = star;
        return Cache().ZevUpdateWuJiangInfo(w);
    }
    /// A destiny of the rule record owned by `owner`, with the fight points and bonuses of its current level.
    Ref<ZevDestiny> AddDestiny(int32_t id, const std::string& owner, const std::vector<std::string>& members,
                               int32_t fight, int32_t hurt = 0, int32_t life = 0, int32_t crit = 0, int32_t defCrit = 0)
    {
        auto d = MakeRef<ZevDestiny>();
        d->id = id;
        d->wuJiang = Text(owner);
        for (const auto& m : members)
            d->wuJiangs.Add(Text(m));
        d->currentdestinyLv = MakeRef<ZevDestinyLvItem>();
        d->currentdestinyLv->fight = fight;
        d->currentdestinyLv->hurt = hurt;
        d->currentdestinyLv->life = life;
        d->currentdestinyLv->crit = crit;
        d->currentdestinyLv->defCrit = defCrit;
        d->nextdestinyLv = MakeRef<ZevDestinyLvItem>();
        Rules().destinyItems.Add(d);
        return d;
    }
    Ref<LegionTechInfo> AddTech(const std::string& type, int32_t level, double addVal = 0)
    {
        auto t = MakeRef<LegionTechInfo>();
        t->type = Text(type);
        t->level = level;
        t->addVal = addVal;
        Cache().legionInfos.Add(t);
        return t;
    }
};
} // namespace zev::testing
