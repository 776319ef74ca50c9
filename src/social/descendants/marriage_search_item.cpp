/*
 * Fills one list row for a descendant who is offered for marriage. Awake resolves the row's
 * labels, sprites and head object by their position in the template's containers, and
 * ZevDoBindValue later writes a descendant into those handles. Awake must therefore run before the
 * first bind, and the order of the container entries is part of the contract with the template.
 */
#include "social/descendants/marriage_search_item.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/descendant_tables.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/social_records.h"
#include "resources/zev_atlas_helper.h"
#include "social/descendants/child_show_aptitude.h"
#include "social/descendants/descendant_rules.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <algorithm>
#include <string>

namespace zev
{
using namespace sworn_widgets;

void MarriageSearchItem::Awake()
{
    const GameObject& root = gameObject();
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    checkObj = At(root, &ObjectListContainer::pars, 0);
    // The position in this array is the index in the label container: playerName takes label 0 and
    // timer label 6, so reordering the array sends texts to other labels.
    Handle<ui::Label>* labels[] = {&playerName, &childName, &quality, &totalAttr, &mainAttr, &condition, &timer};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = At(root, &UILabelContainer::labels, i);
    icon = At(root, &UISpriteContainer::sprites, 0);
    frame = At(root, &UISpriteContainer::sprites, 1);
    if (GameObject* head = At(root, &ObjectListContainer::pars, 1).Get())
    {
        // Takes over a view that is already on the head object and adds one only when there is
        // none, so the head does not end up with two.
        auto* view = head->GetComponent<ChildShowAptitude>();
        headItem = Handle<ChildShowAptitude>(view ? *view : head->AddComponent<ChildShowAptitude>());
    }
}

void MarriageSearchItem::ZevDoBindValue(const Ref<Descendant>& c)
{
    // A null candidate leaves the row as the previous bind wrote it.
    if (!c)
        return;
    SetText(playerName, Str(c->ownerName));
    SetText(quality, Str(kit::Loc("Descendant_Quality" + std::to_string(c->qulity))));
    SetText(childName, c->name.IsNullOrEmpty() ? Str(kit::Loc("Descendant_GetnNme")) : c->name.str());
    SetText(totalAttr, std::to_string(c->qulityValue));
    SetText(mainAttr,
            c->aptitude ? Str(c->aptitude->GetMainAptitude([](std::string_view k) { return kit::Loc(std::string(k)); }))
                        : std::string());
    // Used as it stands when there is no search info or its list is empty.
    int32_t lowest = 3;
    if (c->searchingInfo && c->searchingInfo->searchQuality.Count() > 0)
    {
        // Starts from the first entry and not from the default of 3, which would otherwise cap the
        // result. With {5, 4, 6} it starts at 5, drops to 4 and the caption uses
        // Descendant_Quality4.
        lowest = c->searchingInfo->searchQuality[0];
        for (int32_t q : c->searchingInfo->searchQuality)
            lowest = std::min(lowest, q);
    }
    SetText(condition, Str(Fmt("Descendant_SearchInfoQualityLimit",
                               {Str(kit::Loc("Descendant_Quality" + std::to_string(lowest)))})));
    const int64_t left = c->searchingInfo ? c->searchingInfo->leaveShowTime : 0;
    SetText(timer, Str(Fmt("Descendant_SearchTime", {CandidateMinutes(left)})));
    ZevAtlasHelper::ZevBindSprite(icon.Get(), GetHeadAtlas(*c, false), GetHeadIcon(*c, false), false);
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), GetColorID(*c, false), false);
    if (ChildShowAptitude* view = headItem.Get())
        view->BindValue(c, false);
}

ZEV_REGISTER_TYPE(MarriageSearchItem);
} // namespace zev
