/*
 * Fills one row for a married descendant and the partner. Awake resolves the widgets by fixed
 * container positions and has to run before ZevDoBindValue, which writes both halves of the row.
 * Both halves are bound from the same descendant, with a flag that selects the partner's side.
 */
#include "social/descendants/zev_adult_descendant_item.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/social_records.h"
#include "social/descendants/child_show_aptitude.h"
#include "social/descendants/descendant_widgets.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace sworn_widgets;
using descendant_widgets::BindHead;
using descendant_widgets::GeneralTitleOr;
using descendant_widgets::NameOr;
using descendant_widgets::StageOf;

void ZevAdultDescendantItem::Awake()
{
    const GameObject& root = gameObject();
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    checkObj = At(root, &ObjectListContainer::pars, 0);
    childIcon = At(root, &UISpriteContainer::sprites, 0);
    childFrame = At(root, &UISpriteContainer::sprites, 1);
    partnerIcon = At(root, &UISpriteContainer::sprites, 2);
    partnerFrame = At(root, &UISpriteContainer::sprites, 3);
    childName = At(root, &UILabelContainer::labels, 0);
    partnerName = At(root, &UILabelContainer::labels, 1);
    master = At(root, &UILabelContainer::labels, 2);
    stage = At(root, &UILabelContainer::labels, 3);
    totalValue = At(root, &UILabelContainer::labels, 4);
    // Object 0 is the check mark, so the two heads are objects 1 and 2, child first.
    childItem = descendant_widgets::AptitudeOn(At(root, &ObjectListContainer::pars, 1));
    partnerItem = descendant_widgets::AptitudeOn(At(root, &ObjectListContainer::pars, 2));
}

void ZevAdultDescendantItem::ZevDoBindValue(const Ref<Descendant>& d)
{
    // Clears the texts so that a reused row does not show an earlier couple. The lines after this
    // block read d->partner directly and rely on IsMarried to mean that a partner is set.
    if (!d || !d->IsMarried())
    {
        for (const auto& label : {stage, childName, partnerName, master, totalValue})
            SetText(label, "");
        return;
    }
    SetText(stage, Str(kit::Loc("Descendant_stage" + std::to_string(StageOf(*d)))));
    SetText(childName, NameOr(d->name, "Descendant_GetnNme"));
    SetText(partnerName, NameOr(d->partner->name, "Descendant_GetnNme"));
    SetText(master, GeneralTitleOr(d->master, "Descendant_Unknown"));
    // Shows the sum for the couple: 120 and 95 give 215. A value of 0 for the descendant counts as
    // unknown, whatever the partner has.
    SetText(totalValue, d->qulityValue != 0 ? std::to_string(d->qulityValue + d->partner->qulityValue)
                                            : Str(kit::Loc("Descendant_Unknown")));
    BindHead(childIcon, childFrame, *d, false);
    // Passes the descendant and not the partner; the flag true makes the helper take the partner's
    // side, as in the second BindValue below.
    BindHead(partnerIcon, partnerFrame, *d, true);
    if (ChildShowAptitude* view = childItem.Get())
        view->BindValue(d, false);
    if (ChildShowAptitude* view = partnerItem.Get())
        view->BindValue(d, true);
}

ZEV_REGISTER_TYPE(ZevAdultDescendantItem);
} // namespace zev
