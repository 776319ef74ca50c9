/*
 * Shows where an item can be obtained, one row per source, with a place text, a status text and a
 * detail button that works only for open places. The list makes sure each row has its item
 * component, Awake finds the row's widgets, and binding then fills the two labels.
 */
#include "generals/equipment/horse_drop_sources.h"

#include "core/format.h"
#include "engine/type_registry.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/page_widgets.h"
#include "protocol/messages/campaign.h"

#include <string>

namespace zev
{
namespace
{
// Any status other than these three, None included, counts as closed.
bool IsOpen(int32_t status)
{
    return status == ZevGuanQiaStatus::Unlocked || status == ZevGuanQiaStatus::passed ||
           status == ZevGuanQiaStatus::ThreeStar;
}
} // namespace

void ZevdropGuideItem::Awake()
{
    const GameObject& o = gameObject();
    // Widgets are found by index, so the order of labels in the row matters: place first, state
    // second.
    placeLabel = page_widgets::LabelAt(o, 0);
    stateLabel = page_widgets::LabelAt(o, 1);
    checkObj = page_widgets::ObjectAt(o, 0);
    onDetailZevClick = page_widgets::ClickAt(o, 0);
}

std::string ZevdropGuideItem::PlaceText(const Ref<ZevDropSourceItem>& item)
{
    if (!item || !item->dropSource)
        return {};
    const Ref<ZevDropTableItem>& source = item->dropSource;
    // The source type picks the text: type 2 uses "dropguide_type_2", with the two ids filled in.
    const Text format = Localization::Localize(Text("dropguide_type_" + std::to_string(source->type)));
    return Format(format, {FormatArg(source->id1), FormatArg(source->id2)});
}

void ZevdropGuideItem::ZevDoBindValue(const Ref<ZevDropSourceItem>& item)
{
    page_widgets::SetText(placeLabel, PlaceText(item));
    // A row without a source falls back to None, so its state label is still rewritten and keeps
    // no text from an earlier binding.
    const int32_t status = item && item->dropSource ? item->dropSource->status : ZevGuanQiaStatus::None;
    page_widgets::SetText(stateLabel, Localization::Localize(Text("dropguide_status_" + std::to_string(status))).str());
}

bool ZevdropGuideItem::ZevCanClickDetail()
{
    return val && val->dropSource && IsOpen(val->dropSource->status);
}

Component& ZevDropGuideList::EnsureItem(GameObject& row)
{
    // Reuses the component a row already has, so asking twice does not add a second one.
    if (auto* item = row.GetComponent<ZevdropGuideItem>())
        return *item;
    return row.AddComponent<ZevdropGuideItem>();
}

ZEV_REGISTER_TYPE(ZevdropGuideItem);
ZEV_REGISTER_TYPE(ZevDropGuideList);
} // namespace zev
