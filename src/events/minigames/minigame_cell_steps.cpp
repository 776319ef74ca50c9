/*
 * Fills and clears the item cells that two minigame boards share, and serves their windows with
 * two ranking helpers. Awake caches the widgets from the cell's containers; ShowItem and ShowEmpty
 * then reuse them, so each resets the icon, count, badge and frame the other left behind. Of the
 * helpers, one sends a request and opens a window with the answer, while the other only reads
 * rules the facade already holds.
 */
#include "events/minigames/minigame_cell_steps.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/template_containers.h"
#include "ui/ui_manager.h"
#include "ui/widget_setters.h"

#include <string_view>

namespace zev::events
{
// Each container is optional: without it, the handles it would have filled stay as they were.
void MinigameItemCell::Awake()
{
    GameObject& object = gameObject();
    if (const auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    if (const auto* labels = object.GetComponent<UILabelContainer>())
        count = At(labels->labels, 2);
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
        soul = At(objects->pars, 0);
    if (const auto* effects = object.GetComponent<UI3DFxContainer>())
        fx = At(effects->ui3dFx, 0);
}

// itemName keeps the last item's name here, so isNull is what tells an empty cell from a filled
// one.
void MinigameItemCell::ShowEmpty()
{
    isNull = true;
    SetText(count, "");
    ZevStarHelper::ZevBindItemFrame(frame.Get(), -1);
    if (ui::Sprite* s = icon.Get())
        s->gameObject().SetActive(false);
    SetActive(soul, false);
}

void MinigameItemCell::ShowItem(const Text& name, int32_t amount)
{
    isNull = false;
    itemName = name;
    // ShowEmpty may have switched the icon off, so it is switched on again along with the new
    // sprite.
    if (ui::Sprite* s = icon.Get())
    {
        s->gameObject().SetActive(true);
        ZevAtlasHelper::ZevBindDropSprite(s, name, true);
    }
    // Written for each kind first and blanked again in the "wujiang_" branch; an amount of 3 reads
    // "x3" on the others.
    SetText(count, "x" + std::to_string(amount));
    const std::string_view kind = name.view();
    if (kind.starts_with("soul_"))
    {
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 8);
        SetActive(soul, true);
    }
    else if (kind.starts_with("wujiang_"))
    {
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 0);
        SetActive(soul, false);
        SetText(count, "");
    }
    else
    {
        SetActive(soul, kind.starts_with("chip_"));
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(name));
    }
    ZevWiseSkillChip::LoadWiseskillChip(soul.Get(), name, frame.Get(), true);
}

void ShowRankRewards(UIManager& window, int32_t rankRewardType)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The callback holds the window by reference, which is valid only because WhileAlive skips it
    // once the window is gone.
    ZevCheckRankReward(*facade, rankRewardType,
                       WhileAlive(window,
                                  [&window](const Ref<ZevCheckRewardResp>& answer)
                                  {
                                      if (!answer)
                                          return;
                                      auto pars = UIManager::Pars::New();
                                      pars.Add(Variant::Shared(answer));
                                      window.ZevShowWindow(Handle<GameObject>(window.gameObject()),
                                                           Text("ui_win_rankreward"), pars, true, nullptr);
                                  }));
}

void ShowIntegralLimit(const Handle<ui::Label>& label, int32_t rankType)
{
    int32_t needScore = 0;
    // needScore stays 0 without a facade, without rules or without a match, so these cases all end
    // in the hidden label. The first matching entry wins, even if its score is 0.
    if (const ZevHttpWrapper* facade = kit::Facade(); facade && facade->ZevSysInfo())
        for (const Ref<RankNeedScore>& entry : facade->ZevSysInfo()->rankNeedScoreList)
            if (entry && entry->rankType == rankType)
            {
                needScore = entry->needScore;
                break;
            }
    if (ui::Label* limit = label.Get())
    {
        limit->gameObject().SetActive(needScore >= 1);
        if (needScore >= 1)
            limit->SetText(kit::LocFormat("integralLimit", needScore));
    }
}
} // namespace zev::events
