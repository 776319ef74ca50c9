/*
 * Supplies small helpers for the descendant windows: null-tolerant reads of a record, localized
 * text with fallbacks, table cell lookups, and widget steps that do nothing once a handle's object
 * has gone. They keep no state of their own; callers pass in what they work on, and the VIP level
 * is read through the shared facade.
 */
#include "social/descendants/descendant_widgets.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/descendant_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/social_records.h"
#include "resources/zev_atlas_helper.h"
#include "social/descendants/child_show_aptitude.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_event.h"

#include <utility>

namespace zev::descendant_widgets
{
using namespace sworn_widgets;

// Gives -1 when stageInfo is missing. No stage uses that value, so callers can compare the result
// without a null check.
int32_t StageOf(const Descendant& d)
{
    return d.stageInfo ? d.stageInfo->stage : -1;
}

std::string QualityText(int32_t quality)
{
    // The number becomes part of the key: quality 3 looks up "Descendant_Quality3", so each
    // quality in use needs its own entry.
    return Str(kit::Loc("Descendant_Quality" + std::to_string(quality)));
}

std::string NameOr(const Text& name, const char* key)
{
    return name.IsNullOrEmpty() ? Str(kit::Loc(key)) : name.str();
}

std::string GeneralTitleOr(const Text& general, const char* emptyKey)
{
    return general.IsNullOrEmpty() ? Str(kit::Loc(emptyKey)) : Str(ZevDropHelper::ZevDropTitle(general));
}

void BindHead(const Handle<ui::Sprite>& icon, const Handle<ui::Sprite>& frame, const Descendant& d, bool partner)
{
    ZevAtlasHelper::ZevBindSprite(icon.Get(), GetHeadAtlas(d, partner), GetHeadIcon(d, partner), false);
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), GetColorID(d, partner), false);
}

std::string Count(const Mentor& m)
{
    return std::to_string(m.apprenticesIn.Count()) + "/" + std::to_string(m.maxApprentice);
}

using kit::Facade;

void OnClick(const Handle<OnClickWrapper>& button, std::function<void(Handle<GameObject>)> action)
{
    if (OnClickWrapper* b = button.Get())
        b->onClick = std::move(action);
}

int32_t VipLevel()
{
    const ZevHttpWrapper* facade = kit::Facade();
    // A missing facade is reported as a failure, a missing player record is not, yet both give
    // level 0.
    ZEV_FAIL_NULL(facade, 0);
    return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->VipLevel : 0;
}

Text BookCell(const Text& bookID, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(DescendantTrainBookTbl::tblName), bookID, Text(column));
}

bool RiseFightGain(const Handle<ui::Panel>& panel, float elapsed)
{
    ui::Panel* p = panel.Get();
    // The end is tested before any movement, so the last call only hides the panel. A destroyed
    // panel still gives the same return values, so the caller's loop ends on time.
    if (elapsed >= 1.0f)
    {
        if (p)
            p->gameObject().SetActive(false);
        return false;
    }
    if (p)
        p->gameObject().transform().SetLocalPosition(
            {0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, elapsed), 0});
    return true;
}
Handle<ChildShowAptitude> AptitudeOn(const Handle<GameObject>& host)
{
    GameObject* object = host.Get();
    if (!object)
        return {};
    auto* view = object->GetComponent<ChildShowAptitude>();
    // Looking for an existing component first keeps repeated calls on one host from stacking a
    // second view.
    return Handle<ChildShowAptitude>(view ? *view : object->AddComponent<ChildShowAptitude>());
}
} // namespace zev::descendant_widgets
