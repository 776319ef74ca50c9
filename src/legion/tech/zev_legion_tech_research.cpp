/*
 * Shows one way of researching a technology: its price, its title with a count, and two buttons.
 * ZevBindValue fills the labels from the research entry, then asks CanResearch once and applies
 * that one answer to both buttons, so they can't disagree.
 */
#include "legion/tech/zev_legion_tech_research.h"

#include "city/kit/window_kit.h"
#include "core/text.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "legion/tech/legion_tech_rules.h"
#include "protocol/messages/legion_war.h"
#include "ui/items/zev_button_helper.h"

#include <string>

namespace zev
{
using namespace legion;

void ZevLegionTechResearch::Awake()
{
    const GameObject& root = gameObject();
    needVal = LabelAt(root, 0);
    title = LabelAt(root, 1);
    title1 = LabelAt(root, 2);
    btn = ObjectAt(root, 0);
    tenbtn = ObjectAt(root, 1);
}

bool ZevLegionTechResearch::ZevGetIsMoneyEnough(const Ref<ZevLegionResearch>& research)
{
    return legiontech::CanPay(research.get());
}

void ZevLegionTechResearch::ZevsetTenBtnEnable(GameObject* tenbtn, bool enable)
{
    if (!tenbtn)
        return;
    // Sprite and label are looked up separately, so a button that has just one of them still gets
    // that part updated.
    if (auto* sprite = tenbtn->GetComponentInChildren<ui::Sprite>(true))
        sprite->spriteName = enable ? "ui_com_anniu1" : "ui_com_anniu8";
    if (auto* label = tenbtn->GetComponentInChildren<ui::Label>(true))
    {
        constexpr float grey = 50.f / 255.f;
        label->color = enable ? ui::Color{0, 0, 0, 1} : ui::Color{grey, grey, grey, 1};
    }
}

void ZevLegionTechResearch::ZevBindValue(const Ref<ZevLegionResearch>& research, const Ref<ZevLegionTech>& tech,
                                         int32_t legionLevel)
{
    if (!research)
        return;
    // A totalCount of -1 takes the number from TokenCount() instead of the entry. With totalCount
    // 10 and leaveCount 4, n is 4 and title1 reads "X4", unless the way is Token, which shows "+".
    const int32_t n = research->totalCount == -1 ? legiontech::TokenCount() : research->leaveCount;
    const std::string way = std::to_string(research->researchType);
    // The numeric type is part of the text key, so type 1 reads "legiontech_researchbtn_1"; a new
    // type needs a text of its own.
    SetText(title, kit::LocFormat("legiontech_researchbtn_" + way, {std::to_string(n)}));
    SetText(title1, research->researchType == ZevLegionResearchType::Token ? std::string("+") : "X" + std::to_string(n));
    SetText(needVal, std::to_string(research->needVal));
    const bool ok = legiontech::CanResearch(tech.get(), legionLevel, research.get());
    ZevButtonHelper::ZevSetButtonEnabledOrange(btn.Get(), ok, true);
    ZevsetTenBtnEnable(tenbtn.Get(), ok);
}

ZEV_REGISTER_TYPE(ZevLegionTechResearch);
} // namespace zev
