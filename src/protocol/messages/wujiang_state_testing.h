/*
 * Answers general, item, table-cell and fight queries from public fields that a test fills in
 * directly or through the two Add helpers. Lookups that miss give null or an empty text instead of
 * failing. Cell reads and fight calculations are also logged in call order, so a test can check
 * what the code under test asked for as well as what it produced.
 */
#pragma once

// Test-only: a WuJiangStateSource over plain maps, recording which table cells were read.

#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "protocol/messages/wujiang_state_source.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zev::testing
{
class WuJiangStateStandIn final : public WuJiangStateSource
{
public:
    int32_t destinyMaxLevel() const override { return sysInfo ? sysInfo->destinyMaxLevel : 0; }
    Ref<WuJiangBase> ZevGetWuJiang(std::string_view name) const override
    {
        const auto it = generals.find(std::string(name));
        return it == generals.end() ? nullptr : it->second;
    }
    Ref<zev::ZevPlayerInfo> ZevPlayerInfo() const override { return playerInfo; }
    Ref<zev::ZevSysInfo> ZevSysInfo() const override { return sysInfo; }
    int32_t CurrentLevelId() const override { return currentLevelId; }
    Ref<ZevPackageItemInfo> ZevGetPackageItem(const Text& itemId) const override
    {
        const auto it = items.find(itemId.str());
        return it == items.end() ? nullptr : it->second;
    }
    // True as soon as one held type from 1 to 5 is absent from the equipped list. With {2, 7} held
    // and {2} equipped the answer is false, since 2 is equipped and 7 is out of range; holding 3
    // as well makes it true.
    bool ZevExistCanEquipFightSoul(const List<int32_t>& equipedSoulTypes) const override
    {
        for (const int32_t type : heldSoulTypes)
        {
            bool equipped = false;
            for (const int32_t t : equipedSoulTypes)
                equipped = equipped || t == type;
            if (type >= 1 && type <= 5 && !equipped)
                return true;
        }
        return false;
    }
    List<Ref<ZevYaoShuiItem>> ZevGetYaoShuis() const override { return yaoShuis; }
    Text GetItem(std::string_view tblName, const Text& key, std::string_view colName) const override
    {
        const std::string cell = std::string(tblName) + "/" + key.str() + "/" + std::string(colName);
        // Logged before the lookup, so a read of a cell that the test never defined shows up too.
        cellsRead.push_back(cell);
        const auto it = cells.find(cell);
        return it == cells.end() ? Text("") : Text(it->second);
    }
    Text BreakUpMatKey(const Text& wuJiangName, int32_t breakLevel) const override
    {
        return Text(wuJiangName.str() + "_" + std::to_string(breakLevel));
    }
    Text SkillUpMatKey(const Text& wuJiangName, int32_t skillType, int32_t breakLevel) const override
    {
        return Text(wuJiangName.str() + "_SK" + std::to_string(skillType) + "_" + std::to_string(breakLevel));
    }
    int64_t ZevgetLongFight(const Text& wuJiang, int32_t oldFight, float rate) const override
    {
        fightCalls.push_back({wuJiang.str(), oldFight, rate});
        // With no function set the old fight comes back unchanged and the rate has no effect,
        // though the call is still logged.
        return longFight ? longFight(oldFight, rate) : oldFight;
    }
    int32_t ZevgetFight(const Text& wuJiang, int32_t oldFight, float rate) const override
    {
        // Going through the long variant means this call lands in fightCalls too. A result of
        // 3000000000 is then cut to 2147483647 instead of wrapping in the cast.
        const int64_t v = ZevgetLongFight(wuJiang, oldFight, rate);
        return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
    }

    /// An owned general (or one known only by its souls).
    Ref<WuJiangBase> AddGeneral(const std::string& name, int32_t star, bool isWuJiang)
    {
        auto general = MakeRef<WuJiangBase>();
        general->name = Text(name);
        general->star = star;
        general->isWuJiang = isWuJiang;
        // A second general with the same name replaces the first in the map.
        generals[name] = general;
        return general;
    }
    void AddItem(const std::string& id, int32_t count)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(id);
        item->count = count;
        items[id] = item;
    }

    struct FightCall
    {
        std::string name;
        int32_t oldFight = 0;
        float rate = 0;
    };

    Ref<zev::ZevPlayerInfo> playerInfo = MakeRef<zev::ZevPlayerInfo>();
    Ref<zev::ZevSysInfo> sysInfo = MakeRef<zev::ZevSysInfo>();
    int32_t currentLevelId = 0;
    std::map<std::string, Ref<WuJiangBase>> generals;
    std::map<std::string, Ref<ZevPackageItemInfo>> items;
    std::vector<int32_t> heldSoulTypes;
    List<Ref<ZevYaoShuiItem>> yaoShuis = List<Ref<ZevYaoShuiItem>>::New();
    std::map<std::string, std::string> cells; ///< "table/key/column" -> cell
    std::function<int64_t(int32_t, float)> longFight;
    // Mutable because the const overrides append to it. Repeated reads stay as separate entries,
    // and nothing here clears the log between steps of a test.
    mutable std::vector<std::string> cellsRead;
    mutable std::vector<FightCall> fightCalls;
};
} // namespace zev::testing
