/*
 * Fills a row for a master general. Awake caches the widgets by container index and ZevDoBindValue
 * writes through them, so Awake comes first. A general without a mentor record gets blank labels,
 * because three of the five texts are read from that record.
 */
#include "social/descendants/zev_master_item.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/generals.h"
#include "resources/zev_atlas_helper.h"
#include "social/descendants/descendant_widgets.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace sworn_widgets;
using descendant_widgets::Count;
using descendant_widgets::Facade;

void ZevMasterItem::Awake()
{
    const GameObject& root = gameObject();
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    checkObj = At(root, &ObjectListContainer::pars, 0);
    wujiangName = At(root, &UILabelContainer::labels, 0);
    fight = At(root, &UILabelContainer::labels, 1);
    apprenticesCount = At(root, &UILabelContainer::labels, 2);
    title = At(root, &UILabelContainer::labels, 3);
    totalValue = At(root, &UILabelContainer::labels, 4);
    icon = At(root, &UISpriteContainer::sprites, 0);
    frame = At(root, &UISpriteContainer::sprites, 1);
}

void ZevMasterItem::ZevDoBindValue(const Ref<WuJiangBase>& general)
{
    if (!general || !general->mentor)
    {
        // Blanks all five labels so the row does not go on showing an earlier general's numbers;
        // icon and frame are left untouched.
        for (const auto& label : {wujiangName, fight, apprenticesCount, title, totalValue})
            SetText(label, "");
        return;
    }
    const Mentor& m = *general->mentor;
    SetText(apprenticesCount, Count(m));
    SetText(wujiangName, Str(ZevDropHelper::ZevDropTitle(general->name)));
    const ZevHttpWrapper* facade = Facade();
    // With a facade the fight is computed from its WuJiangSource; without one the number stored on
    // the general is shown, so the row can still be bound.
    SetText(fight,
            Str(kit::Loc("Fight")) + std::to_string(facade ? general->Fight(facade->WuJiangSource()) : general->fight));
    // The title number completes the text key: title 2 looks up WujiangMentor_2.
    SetText(title, Str(kit::Loc("WujiangMentor_" + std::to_string(m.title))));
    SetText(totalValue, std::to_string(m.mentorValue));
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), general->name, true);
    // The frame follows breakLevel here, whereas ZevApprenticeWujiangItem takes it from the
    // qualitycolor column.
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), general->breakLevel, true);
}

ZEV_REGISTER_TYPE(ZevMasterItem);
} // namespace zev
