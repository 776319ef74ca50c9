/*
 * Fills one row of a stage list from a ZevLieZhuanXiaoGuan record and decides which of its two
 * buttons can be pressed. Awake stores the widget handles first, since binding writes through
 * them. ZevDoBindValue then asks Locked whether to show the unlock text or the attempt counts, and
 * turns to VipLimit once the attempts have run out. Player level, VIP row and previous stage are
 * read at bind time, so a row shows changes to them only after another bind.
 */
#include "modes/campaign/zev_lie_zhuan_guan_qia_item.h"

#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/campaign/row_widgets.h"
#include "modes/mode_reads.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
using modekit::PlayerLevel;

namespace
{

using campaign::TakeWidgets;
} // namespace

void ZevLieZhuanGuanQiaItem::Awake()
{
    std::vector<Handle<GameObject>> objects;
    std::vector<Handle<ui::Sprite>> sprites;
    std::vector<Handle<ui::Label>> labels;
    std::vector<Handle<OnClickWrapper>> clicks;
    // The positions below are tied to the order of the template's widgets; objects 3 to 5 are the
    // stars from first to third.
    TakeWidgets(*this, objects, sprites, labels, clicks);
    title = At(labels, 0);
    leaveCount = At(labels, 1);
    totalCount = At(labels, 2);
    btnCaption = At(labels, 3);
    unlockText = At(labels, 4);
    icon = At(sprites, 0);
    countGroup = At(objects, 0);
    challengeBtn = At(objects, 1);
    saodangBtn = At(objects, 2);
    stars = {At(objects, 3), At(objects, 4), At(objects, 5)};
    onBtnZevClick = At(clicks, 0);
    onDetailZevClick = At(clicks, 1);
}

// Gives 0 without a facade or a VIP row, which leaves a used-up stage with no reset to press.
int32_t ZevLieZhuanGuanQiaItem::VipLimit()
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevBuyCount> row = facade ? CurrentVIPBuyCount(facade->State()) : nullptr;
    return row ? row->liezhuanGuanQiaCount : 0;
}

bool ZevLieZhuanGuanQiaItem::Locked(const ZevLieZhuanXiaoGuan& stage)
{
    if (PlayerLevel() < stage.unlockLevel)
        return true;
    const ZevHttpWrapper* facade = kit::Facade();
    // Stage 3 looks up stage 2 of the same wuJiang. If nothing is found, the level test above has
    // already decided and the stage counts as open.
    const Ref<ZevLieZhuanXiaoGuan> previous =
        facade ? ZevFindLieZhuanXiaoGuan(*facade, stage.wuJiang, stage.xiaoguanId - 1) : nullptr;
    return previous && !previous->isPassed;
}

void ZevLieZhuanGuanQiaItem::ZevDoBindValue(const Ref<ZevLieZhuanXiaoGuan>& val)
{
    if (!val)
        return;
    const Text key = ZevPVEHelper::GetLieZhuanKey(val->wuJiang, val->xiaoguanId);
    if (ui::Sprite* s = icon.Get())
        s->spriteName = ResTableFullNameWrapper::GetItem(Text("pve_liezhuan"), key, Text("logo")).str();
    SetText(title, ResTableFullNameWrapper::GetItem(Text("pve_liezhuan"), key, Text("name")).str());
    bool challenge = true;
    if (Locked(*val))
    {
        SetActive(countGroup, false);
        if (ui::Label* l = unlockText.Get())
        {
            l->gameObject().SetActive(true);
            l->SetText(kit::LocFormat("unlockLevel", FormatArg(val->unlockLevel)));
        }
        SetText(btnCaption, kit::Loc("tiaozhan"));
        challenge = false;
    }
    else
    {
        // Both branches set the count group and the unlock text, so a row bound again after its
        // stage opens drops its locked look.
        SetActive(countGroup, true);
        SetText(leaveCount, std::to_string(val->leaveCount));
        SetText(totalCount, std::to_string(val->totalCount));
        if (ui::Label* l = unlockText.Get())
            l->gameObject().SetActive(false);
        // With no attempts left the same button becomes a reset. With a VIP limit of 2, buyCount 1
        // keeps it enabled and buyCount 2 disables it.
        if (val->leaveCount < 1)
        {
            SetText(btnCaption, kit::Loc("reset"));
            challenge = val->buyCount < VipLimit();
        }
        else
            SetText(btnCaption, kit::Loc("tiaozhan"));
    }
    ZevButtonHelper::ZevSetButtonEnabledOrange(challengeBtn.Get(), challenge, false);
    ZevButtonHelper::ZevSetButtonEnabledOrange(
        saodangBtn.Get(), PlayerLevel() >= val->unlockLevel && val->leaveCount >= 1 && val->star > 2, false);
    // Star k shows when star is greater than k: star 2 lights the first two and hides the third. A
    // stage not yet passed shows none, whatever star holds.
    for (size_t k = 0; k < stars.size(); ++k)
        SetActive(stars[k], val->isPassed && val->star > static_cast<int32_t>(k));
}

ZEV_REGISTER_TYPE(ZevLieZhuanGuanQiaItem);
} // namespace zev
