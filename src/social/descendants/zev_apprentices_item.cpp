/*
 * Fills a row for one apprentice, with a second head and aptitude view for the partner. Awake
 * caches the widgets by container index, and ZevDoBindValue writes through those handles, so Awake
 * comes first. Both heads go through one helper that takes a partner flag, and the button caption
 * is worked out by a static function from the Descendant alone.
 */
#include "social/descendants/zev_apprentices_item.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/descendant_tables.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/social_records.h"
#include "resources/zev_atlas_helper.h"
#include "social/descendants/child_show_aptitude.h"
#include "social/descendants/descendant_widgets.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <algorithm>
#include <string>

namespace zev
{
using namespace sworn_widgets;

namespace
{
// The atlas, icon and colour lookups all get the same partner flag, so that picture and frame
// describe the same person.
void BindDescendantHead(const Handle<ui::Sprite>& icon, const Handle<ui::Sprite>& frame, const Descendant& d,
                        bool partner)
{
    ZevAtlasHelper::ZevBindSprite(icon.Get(), GetHeadAtlas(d, partner), GetHeadIcon(d, partner), false);
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), GetColorID(d, partner), false);
}
} // namespace

void ZevApprenticesItem::Awake()
{
    const GameObject& root = gameObject();
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    onBtnZevClick = At(root, &OnClickContainer::onClickWrappers, 1);
    partnerHead = At(root, &ObjectListContainer::pars, 0);
    childItem = descendant_widgets::AptitudeOn(At(root, &ObjectListContainer::pars, 2));
    // Reads partnerHead, so it has to come after that handle is set. The partner's aptitude view
    // therefore sits on the object that is hidden for unmarried apprentices.
    partnerItem = descendant_widgets::AptitudeOn(partnerHead);
    childIcon = At(root, &UISpriteContainer::sprites, 0);
    childFrame = At(root, &UISpriteContainer::sprites, 1);
    partnerIcon = At(root, &UISpriteContainer::sprites, 2);
    partnerFrame = At(root, &UISpriteContainer::sprites, 3);
    childName = At(root, &UILabelContainer::labels, 0);
    // Label index 1 is left unread, so the indices do not follow the order of the fields.
    doubleValue = At(root, &UILabelContainer::labels, 2);
    curValue = At(root, &UILabelContainer::labels, 3);
    btnL = At(root, &UILabelContainer::labels, 4);
    value = At(root, &UILabelContainer::labels, 5);
}

Text ZevApprenticesItem::SetStatusValue(const Descendant& d)
{
    // Without stageInfo both values are 0, which makes them equal and gives an unmarried child
    // Status1.
    const int32_t cur = d.stageInfo ? d.stageInfo->curValue : 0;
    const int32_t max = d.stageInfo ? d.stageInfo->maxValue : 0;
    // Marriage is tested before progress: for a married apprentice only isLeaveMaster matters.
    if (d.IsMarried())
        return kit::Loc(d.isLeaveMaster ? "WujiangMentorApprenticeStatus3" : "WujiangMentorApprenticeStatus2");
    // For an unmarried child with a maximum of 100, a value of 40 gives Status0, 100 gives Status1
    // and 120 falls through to the empty text.
    if (cur < max)
        return kit::Loc("WujiangMentorApprenticeStatus0");
    if (cur == max)
        return kit::Loc("WujiangMentorApprenticeStatus1");
    return Text("");
}

void ZevApprenticesItem::ZevDoBindValue(const Ref<Descendant>& d)
{
    if (!d)
        return;
    const bool married = d->IsMarried();
    SetActive(partnerHead, married);
    if (married)
    {
        // Two lines, the child's quality above the partner's. IsMarried has to imply a non-null
        // partner, because partner is dereferenced here.
        SetText(doubleValue, Str(kit::Loc("Descendant_Quality" + std::to_string(d->qulity))) + "\n" +
                                 Str(kit::Loc("Descendant_Quality" + std::to_string(d->partner->qulity))));
        BindDescendantHead(partnerIcon, partnerFrame, *d, true);
    }
    else
        SetText(doubleValue, "");
    BindDescendantHead(childIcon, childFrame, *d, false);
    SetText(curValue, d->stageInfo
                          ? std::to_string(d->stageInfo->curValue) + "/" + std::to_string(d->stageInfo->maxValue)
                          : std::string("0/0"));
    SetText(value, Str(kit::Loc("Descendant_Quality" + std::to_string(d->qulity))));
    SetText(childName, d->name.IsNullOrEmpty() ? Str(kit::Loc("Descendant_GetnNme")) : d->name.str());
    SetText(btnL, Str(SetStatusValue(*d)));
    if (ChildShowAptitude* view = childItem.Get())
        view->BindValue(d, false);
    // Runs for unmarried apprentices too, so BindValue has to accept a descendant without a
    // partner when the flag is true.
    if (ChildShowAptitude* view = partnerItem.Get())
        view->BindValue(d, true);
}

ZEV_REGISTER_TYPE(ZevApprenticesItem);
} // namespace zev
