/*
 * Computes strategist texts and fight coefficients from skill records and tables, and attaches the
 * press tip to objects. The text methods build on ZevWiseskillUpgradeDesp, Localization or the
 * skill table, while the id-based coefficient looks records up through the facade. RegisterHooks
 * stores these rules in WiseSkillHooks, so code that knows only the hooks gets the rules only
 * after it has run.
 */
#include "generals/skills/wise_skill_rules.h"

#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/wise_skill_hooks.h"
#include "engine/game_object.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/localization.h"
#include "generals/skills/wise_skill_sprites.h"
#include "generals/skills/wiseskill_item_press_helper.h"
#include "generals/skills/zev_wiseskill_upgrade_desp.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"
#include "ui/items/zev_wise_skill_chip.h"

#include <string>

namespace zev
{
namespace
{
std::string Trimmed(const std::string& s)
{
    const char* space = " \t\n\r\v\f";
    const size_t begin = s.find_first_not_of(space);
    // Text of nothing but white space has to leave here, since substr would throw for a start of
    // npos. Past this point find_last_not_of surely finds a character: for "  a b " begin is 2,
    // the last is 4, and the length is 3.
    if (begin == std::string::npos)
        return {};
    return s.substr(begin, s.find_last_not_of(space) - begin + 1);
}

WiseskillItemPressHelper* HelperOn(GameObject* target)
{
    if (!target)
        return nullptr;
    // An existing helper is reused, so binding the same object again changes its value instead of
    // stacking a second helper.
    if (auto* helper = target->GetComponent<WiseskillItemPressHelper>())
        return helper;
    return &target->AddComponent<WiseskillItemPressHelper>();
}
} // namespace

float WiseSkillRules::GetWiseskillFightAddCoefficient(const List<Text>& skillIds)
{
    float sum = 0;
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade each lookup yields null, so the sum stays 0 and the result is 1, the same
    // as for ids without a record.
    for (const Text& id : skillIds)
        if (const Ref<ZevWiseSkillData> data = facade ? ZevGetWiseskillData(*facade, id) : nullptr)
            sum += static_cast<float>(data->intensifyLevel) * WISESKILL_FIGHT_ADD_COEFFICIENT;
    return sum + 1;
}

float WiseSkillRules::GetWiseskillDataFightAddCoefficient(const List<Ref<ZevWiseSkillData>>& datas)
{
    float sum = 0;
    for (const auto& data : datas)
        if (data)
            sum += static_cast<float>(data->intensifyLevel) * WISESKILL_FIGHT_ADD_COEFFICIENT;
    return 1 + sum;
}

bool WiseSkillRules::CheckIsWiseSkillFragment(const Text& itemId)
{
    // The match is case sensitive and includes the underscore, so "chip_101" is not a fragment.
    return itemId.view().starts_with("wiseskillChip_");
}

Text WiseSkillRules::GetWiseSkillDes(const Ref<ZevWiseSkillData>& data)
{
    if (!data)
        return Text("");
    // Any state other than 0 counts as active; the level matters only on this branch.
    if (data->state != 0)
        return ZevWiseskillUpgradeDesp::checkSkillDesp(data->skillId, data->intensifyLevel);
    return ZevWiseSkillTbl::getInactiveDes(data->skillId);
}

Text WiseSkillRules::GetWiseSkillCurAttributeDes(const List<Ref<WiseSkillPassiveItem>>& items)
{
    std::string text;
    for (const auto& item : items)
    {
        if (!item)
            continue;
        const Text format =
            ZevWiseskillUpgradeDesp::ZevGetWiseSkillAttributeDes(Text(std::to_string(item->attributeId)));
        // Each entry ends with its own line break, and the final trim removes the last one: 300
        // and 40 give "Life +300", a break, then "Attack +40".
        text += Format(format.view(), {item->addVal, "\n"});
    }
    return Text(Trimmed(text));
}

Text WiseSkillRules::GetWiseSkillNextAttributeDes(const List<Ref<WiseSkillPassiveItem>>& items)
{
    const Text format = Localization::Localize(Text("wiseSkill_AdvanceNum"));
    std::string text;
    for (const auto& item : items)
        if (item)
            text += Format(format.view(), {item->addVal});
    return Text(Trimmed(text));
}

void WiseSkillRules::LoadWiseskillChip(GameObject* obj, const Text& itemId, ui::Sprite* frame, bool isFrameNormalize)
{
    ZevWiseSkillChip::LoadWiseskillChip(obj, itemId, frame, isFrameNormalize);
}

void WiseSkillRules::AddPressHelper(const Text& skillId, GameObject* target, Vector3 offset)
{
    if (WiseskillItemPressHelper* helper = HelperOn(target))
        helper->BindValue(skillId, offset);
}

void WiseSkillRules::AddPressHelper(const Ref<ZevWiseSkillData>& data, GameObject* target, Vector3 offset)
{
    if (WiseskillItemPressHelper* helper = HelperOn(target))
        helper->BindValue(data, offset);
}

void WiseSkillRules::RegisterHooks()
{
    WiseSkillHooks::fightAddCoefficient = &GetWiseskillFightAddCoefficient;
    WiseSkillHooks::dataFightAddCoefficient = &GetWiseskillDataFightAddCoefficient;
    // AddPressHelper is overloaded and takes a plain pointer, so lambdas adapt the handle and pick
    // the overload. A handle that resolves to null ends in HelperOn, which then adds nothing.
    WiseSkillHooks::addPressHelper = [](const Text& id, Handle<GameObject> target, Vector3 offset)
    { AddPressHelper(id, target.Get(), offset); };
    WiseSkillHooks::addDataPressHelper = [](const Ref<ZevWiseSkillData>& data, Handle<GameObject> target,
                                            Vector3 offset) { AddPressHelper(data, target.Get(), offset); };
    // The type lookup is keyed by text ids, so the number is turned into its decimal text first.
    WiseSkillHooks::getWiseSkillType = [](int32_t skillId)
    { return WiseSkillSprites::CachedType(Text(std::to_string(skillId))); };
}
} // namespace zev
