/*
 * Puts the strategist data that tests read in place and takes it away again. StrategistPart::Start
 * installs tables, texts, atlases and an empty reply; AddSkill and AddData then append records to
 * that reply, so they work only after Start. StrategistRecords forwards the record builders to the
 * part inside a fixture, and StrategistTest is such a fixture. The tables and the language source
 * are set through static or free functions rather than on the fixture, which is why Stop has to
 * undo them.
 */
#pragma once

// Test-only: a facade on a virtual clock with a strategist reply in its cache, the strategist tables
// built in code, the texts of the strategist keys, and an atlas manager whose atlases are in memory,
// so sprite bindings land inside the call.

#include "api/api_testing.h"
#include "api/city/inventory_api.h"
#include "api/state_testing.h"
#include "engine/assets/asset.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/tower.h"
#include "protocol/messages/wise_skills.h"
#include "resources/atlas_manager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
// Each entry is a table name with its columns, and cells at the same position form a row, so the
// columns of one table must stay equally long. Row 0 of "WiseSkill", for example, is
// junshi_huogong with frameColor 2 and rank 3. The uneven cells give tests edge cases: the rank of
// 103 and two cells of upgrade 2 are empty, one effect has spaces around it, and junshi_huogong
// has two upgrades, 101 has one, 102 and 103 have none.
inline std::vector<TableDef> StrategistTables()
{
    return {
        {"WiseSkill",
         {{"id", {"junshi_huogong", "101", "102", "103"}},
          {"atlasName", {"atlas_wiseskill", "atlas_wiseskill", "atlas_wiseskill", "atlas_wiseskill"}},
          {"icon", {"icon_huogong", "icon_101", "icon_102", "icon_103"}},
          {"inactiveDes", {"Burns the camp once learnt", "Inactive 101", "Inactive 102", "Inactive 103"}},
          {"trigger", {"At the start", "In the middle", "On damage", "Never"}},
          {"name", {"Fire attack", "Skill 101", "Skill 102", "Skill 103"}},
          {"frameColor", {"2", "1", "4", "0"}},
          {"rank", {"3", "1", "2", ""}}}},
        {"wiseskillupgrade",
         {{"id", {"1", "2", "3"}},
          {"wujiangskill", {"junshi_huogong", "junshi_huogong", "101"}},
          {"effect", {"Burns {0} of the enemy", " Lasts {0} s ", "Heals {0}"}},
          {"initialValue", {"10%", "3", "5"}},
          {"initialUpgrade", {"2.5%", "0.5", "1"}},
          {"additionalValue", {"0", "", "1"}},
          {"additionalUpgrade", {"1", "", "0"}}}},
        {"wiseSkillAttribute", {{"attributeId", {"1", "2"}}, {"attributeDesc", {"Life +{0}{1}", "Attack +{0}{1}"}}}},
        {"actor",
         {{"actorName", {"boss_tiger", "boss_wolf"}},
          {"headFullName", {"head_tiger", "head_wolf"}},
          {"qualitycolor", {"4", "2"}}}},
        {"item", {{"itemName", {"wiseskillChip_101"}}, {"name", {"Chip 101"}}, {"color", {"3"}}}},
    };
}

// One "key = value" pair per line; the adjacent literals join into a single string, so each needs
// its own line break at the end. The {0} marks stay in the text for the code that formats it.
inline constexpr const char* StrategistTexts = "wiseSkill_AdvanceNum = +{0}\n"
                                               "wiseSkill_fragment = fragments\n"
                                               "wiseSkill_level = level\n"
                                               "wiseSkill_maxLevel = Max level\n"
                                               "wiseSkill_materialLack = No material\n"
                                               "e_tips_materialLack = Not enough items\n"
                                               "wiseSkillIntensify_totalAddExp = Exp +{0}\n"
                                               "wiseSkill_tips = Note\n"
                                               "wiseSkill_levelUpOnceTips = Use shared materials?\n"
                                               "wiseSkill_oneKeyIntensifyTips = Use all shared materials?\n"
                                               "cancel = Cancel\n"
                                               "sure = OK\n";

/// The strategist tables, texts, atlases in memory and a strategist reply in the cache, on a fixture's engine and
/// facade: Start in SetUp (after the facade's), Stop in TearDown.
struct StrategistPart
{
    // Keeps a reference to the fixture's facade pointer, not a copy of its value, so a pointer
    // assigned after construction is the one Facade() follows.
    StrategistPart(Engine& e, ZevHttpWrapper*& f) : engine(e), facade(f) {}

    [[nodiscard]] ZevHttpWrapper& Facade() const { return *facade; }

    void Start()
    {
        UseTables(StrategistTables());
        // The source ignores the language name it is asked for and returns a fresh byte copy of
        // StrategistTexts, so "en" below is an arbitrary choice.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = StrategistTexts;
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        // Has to follow SetLanguageSource, since the load needs the source to be in place.
        Localization::instance()->LoadLanguage(Text("en"));
        atlases = &engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        // Each atlas is stored under the same string as its own name and gets no sprites here; a
        // test that needs one adds it through `atlases`.
        for (const char* name : {"atlas_wiseskill", "atlas_head", "atlas_headGray", "atlas_general"})
        {
            auto atlas = std::make_shared<Atlas>();
            atlas->name = name;
            atlases->atlasMap[name] = atlas;
        }
        // The reply starts with no skills and no data. Resp() dereferences it unchecked, so this
        // has to happen before a test adds a record.
        testing::SetPlayerField(Facade(), &FacadePlayerFields::wiseSkillResp, MakeRef<ZevInitWiseSkillResp>());
    }
    // Undoes only what outlives the fixture; the atlases and the reply stay with the engine and
    // the facade that hold them.
    void Stop()
    {
        Localization::SetLanguageSource({});
        DropTables();
    }

    // The new root is built from the given tables alone, so a test that swaps tables must also
    // pass the unchanged ones it still needs.
    void UseTables(const std::vector<TableDef>& tables)
    {
        auto root = MakeRoot(tables);
        UseTableRoot(root);
    }

    ZevInitWiseSkillResp& Resp() const { return *Facade().PlayerFields().wiseSkillResp; }

    // Derives both the activation item and the fragment item from the id, so they are one and the
    // same item: "101" gives "wiseskillChip_101", the only chip with a row in table "item". The
    // returned reference is the record added to the reply, so a test can adjust it afterwards.
    Ref<ZevWiseSkill> AddSkill(const std::string& id, int32_t type = 0, int32_t activateItemNum = 10,
                               int32_t expCoefficient = 1)
    {
        auto skill = MakeRef<ZevWiseSkill>();
        skill->skillId = Text(id);
        skill->type = type;
        skill->activateItemId = Text("wiseskillChip_" + id);
        skill->activateItemNum = activateItemNum;
        skill->fragmentItemId = Text("wiseskillChip_" + id);
        skill->fragmentExp = 10;
        skill->expCoefficient = expCoefficient;
        Resp().wiseSkills.Add(skill);
        return skill;
    }
    // Builds a record without adding it to the cached reply, for tests that need one to put
    // elsewhere.
    static Ref<ZevWiseSkillData> Data(const std::string& id, int32_t state, int32_t intensifyLevel = 1,
                                      int32_t advanceLevel = 0, int32_t exp = 0)
    {
        auto data = MakeRef<ZevWiseSkillData>();
        data->skillId = Text(id);
        data->state = state;
        data->intensifyLevel = intensifyLevel;
        data->advanceLevel = advanceLevel;
        data->exp = exp;
        return data;
    }
    // Adds player data only; the skill's definition comes from AddSkill, so a test can have either
    // one without the other.
    Ref<ZevWiseSkillData> AddData(const std::string& id, int32_t state, int32_t intensifyLevel = 1,
                                  int32_t advanceLevel = 0, int32_t exp = 0)
    {
        auto data = Data(id, state, intensifyLevel, advanceLevel, exp);
        Resp().wiseSkillDatas.Add(data);
        return data;
    }
    // Table "wiseSkillAttribute" has rows for attribute ids 1 and 2 only.
    static Ref<WiseSkillPassiveItem> Passive(int32_t attributeId, int32_t addVal)
    {
        auto item = MakeRef<WiseSkillPassiveItem>();
        item->attributeId = attributeId;
        item->addVal = addVal;
        return item;
    }
    // Sets the count rather than adding to it: 3 and then 5 for the same id leaves 5. An item
    // already in the cache is changed in place, and a count of 0 keeps its entry.
    void SetItem(const std::string& id, int32_t count)
    {
        for (const auto& item : Facade().State().wuJCache->packageItems)
            if (item && item->itemId.str() == id)
            {
                item->count = count;
                return;
            }
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(id);
        item->count = count;
        // An item not cached yet arrives as a reply of one item, through the folding helper
        // instead of a direct write to the cache.
        testing::FoldItemsReply(Facade(), List<Ref<ZevPackageItemInfo>>{item});
    }
    // Counts through the API function, not by reading the entry that SetItem wrote.
    [[nodiscard]] int32_t Owned(const std::string& id) const { return ZevGetPackageItemNum(Facade(), Text(id)); }
    // Replaces the whole hint record, so fields other than feedNum return to their defaults.
    void FeedBeast(int32_t feedNum)
    {
        auto hint = MakeRef<ZevTherionBossHintInfo>();
        hint->feedNum = feedNum;
        testing::SetPlayerField(Facade(), &FacadePlayerFields::therionBossHintInfo, hint);
    }

    Engine& engine;
    ZevHttpWrapper*& facade;
    // Not owned: the component belongs to the engine's "atlasManager" object. Null until Start.
    AtlasManager* atlases = nullptr;
};

/// The strategist part's records under the names the strategist tests use, for a fixture F that holds the part
/// as `strategist` (and befriends this class).
template <class F> class StrategistRecords
{
protected:
    // The cast is valid only if F itself derives from StrategistRecords<F>; naming another class
    // as F would compile into a wrong cast.
    ZevInitWiseSkillResp& Resp() const { return static_cast<const F&>(*this).strategist.Resp(); }
    Ref<ZevWiseSkill> AddSkill(const std::string& id, int32_t type = 0, int32_t activateItemNum = 10,
                               int32_t expCoefficient = 1)
    {
        return static_cast<F&>(*this).strategist.AddSkill(id, type, activateItemNum, expCoefficient);
    }
    static Ref<ZevWiseSkillData> Data(const std::string& id, int32_t state, int32_t intensifyLevel = 1,
                                      int32_t advanceLevel = 0, int32_t exp = 0)
    {
        return StrategistPart::Data(id, state, intensifyLevel, advanceLevel, exp);
    }
    Ref<ZevWiseSkillData> AddData(const std::string& id, int32_t state, int32_t intensifyLevel = 1,
                                  int32_t advanceLevel = 0, int32_t exp = 0)
    {
        return static_cast<F&>(*this).strategist.AddData(id, state, intensifyLevel, advanceLevel, exp);
    }
    static Ref<WiseSkillPassiveItem> Passive(int32_t attributeId, int32_t addVal)
    {
        return StrategistPart::Passive(attributeId, addVal);
    }
};

/// The strategist part on the facade fixture, under the names the strategist rules' tests use.
class StrategistTest : public FacadeTest, public StrategistRecords<StrategistTest>
{
    // `strategist` is protected here, and the base reaches it through a StrategistTest reference,
    // which needs this friendship to compile.
    friend class StrategistRecords<StrategistTest>;

protected:
    void SetUp() override
    {
        // The facade comes first because Start creates an object on the engine and writes to the
        // facade's player fields.
        FacadeTest::SetUp();
        strategist.Start();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the tables and texts go while the facade still exists.
        strategist.Stop();
        FacadeTest::TearDown();
    }

    void UseTables(const std::vector<TableDef>& tables) { strategist.UseTables(tables); }
    void FeedBeast(int32_t feedNum) { strategist.FeedBeast(feedNum); }

    // The base class is constructed before this member, so `engine` and `wrapper` can already be
    // bound by reference here.
    StrategistPart strategist{engine, wrapper};
};
} // namespace zev::testing
