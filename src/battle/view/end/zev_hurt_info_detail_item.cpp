/*
 * Breaks one record's damage into normal attacks, skills and total, each as a number and a bar.
 * Awake pairs the handles with widget indices, and binding formats the amounts and scales the
 * bars. MaxHurt is the common scale and must be set before binding. Large amounts are shortened to
 * a localized form with at most one decimal.
 */
#include "battle/view/end/zev_hurt_info_detail_item.h"

#include "battle/view/end/end_row_widgets.h"
#include "battle/view/end/hurt_row_parts.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/battle.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <cstdio>
#include <string>

namespace zev
{
using end_rows::SetSlider;
using hurt_rows::BindGeneral;

void ZevHurtInfoDetailItem::Awake()
{
    GameObject& o = gameObject();
    icon = At(o, &UISpriteContainer::sprites, 0);
    headFrame = At(o, &UISpriteContainer::sprites, 1);
    talent = At(o, &UISpriteContainer::sprites, 2);
    // The position in this array is the label index: hurt is 0 and total is 5.
    Handle<ui::Label>* labels[] = {&hurt, &level, &skill0, &skill1, &skill2, &total};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = At(o, &UILabelContainer::labels, i);
    starRoot = At(o, &ObjectListContainer::pars, 0);
    // The bars are stored the other way round from the labels: total is 0 and hurt is 4.
    // Reordering the array would put values on the wrong bars.
    Handle<ui::Slider>* sliders[] = {&totalSlider, &skill2Slider, &skill1Slider, &skill0Slider, &hurtSlider};
    for (size_t i = 0; i < std::size(sliders); ++i)
        *sliders[i] = At(o, &UISliderContainer::sliders, i);
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
}

void ZevHurtInfoDetailItem::ZevDoBindValue(const Ref<ZevHurtRecordItem>& value)
{
    if (!value)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    BindGeneral(*value, icon, headFrame, talent, starRoot, level);
    SetText(hurt, CalNumFormat(value->normalDam).str());
    SetSlider(hurtSlider, HurtShare(value->normalDam, MaxHurt));
    if (!value->skillTotalDams.IsNull())
    {
        const Handle<ui::Label>* skillLabels[] = {&skill0, &skill1, &skill2};
        const Handle<ui::Slider>* skillBars[] = {&skill0Slider, &skill1Slider, &skill2Slider};
        for (size_t k = 0; k < 3; ++k)
        {
            // With two entries the third skill gets a blank label and an empty bar.
            const bool has = value->skillTotalDams.Count() > k;
            const int64_t dam = has ? value->skillTotalDams[k] : 0;
            SetText(*skillLabels[k], has ? CalNumFormat(dam).str() : std::string());
            SetSlider(*skillBars[k], has ? HurtShare(dam, MaxHurt) : 0.0f);
        }
    }
    SetText(total, CalNumFormat(value->hurt).str());
    SetSlider(totalSlider, HurtShare(value->hurt, MaxHurt));
}

std::string ZevHurtInfoDetailItem::OneDecimal(float value)
{
    // The largest finite float has 39 digits before the point, so 64 bytes are enough.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    std::string text = buffer;
    // 12.34 arrives as "12.3" and stays; 12.0 arrives as "12.0" and is cut to "12".
    if (text.size() > 2 && text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text;
}

Text ZevHurtInfoDetailItem::CalNumFormat(int64_t value)
{
    const char* key = nullptr;
    float scaled = 0;
    // 99999 stays plain; 123456 becomes 12.3456 and reads 12.3. A negative value matches neither
    // range and stays plain.
    if (value >= 100000 && value <= 999999999)
    {
        key = "hurtinfo_hurtNumberFormat1";
        scaled = static_cast<float>(value) / 10000.0f;
    }
    else if (value >= 1000000000)
    {
        // 1250000000 becomes 12.5 here.
        key = "hurtinfo_hurtNumberFormat2";
        scaled = static_cast<float>(value) / 100000000.0f;
    }
    if (!key)
        return Text(std::to_string(value));
    const Text number(OneDecimal(scaled));
    const Localization* loc = Localization::instance();
    // Without a Localization the shortened number is returned alone, with no pattern around it.
    return loc ? loc->GetString(Text(key), {FormatArg(number)}) : number;
}

ZEV_REGISTER_TYPE(ZevHurtInfoDetailItem);
} // namespace zev
