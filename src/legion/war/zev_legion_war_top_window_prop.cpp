/*
 * Shows the two legions facing each other with names, flags and scores, the own win count, and a
 * bar for the own share of the score. Awake collects the widgets by slot index, then BindValue
 * writes the server state into them and takes the bar's value from Fill. When no enemy is known
 * yet, placeholders stand in for it.
 */
#include "legion/war/zev_legion_war_top_window_prop.h"

#include "city/kit/window_kit.h"
#include "core/text.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "legion/zev_legion_flag.h"
#include "protocol/messages/legion_war.h"
#include "resources/zev_atlas_helper.h"

#include <string>

namespace zev
{
using namespace legion;

void ZevLegionWarTopWindowProp::Awake()
{
    const GameObject& root = gameObject();
    myLegionIntegral = LabelAt(root, 0);
    myLegionName = LabelAt(root, 1);
    // Label slot 2 is passed over; the win count sits in slot 3, so these indexes are not
    // consecutive.
    myLegionWinCount = LabelAt(root, 3);
    enemyLegionIntegral = LabelAt(root, 4);
    enemyLegionName = LabelAt(root, 5);
    myLegionIcon = SpriteAt(root, 0);
    enemyLegionIcon = SpriteAt(root, 1);
    legionInregralPregrassBar = SpriteAt(root, 2);
    pregrassBarObj = ObjectAt(root, 0);
    enemyInregralObj = ObjectAt(root, 1);
}

// Gives the own share of the total: 30 against 10 gives 0.75, and 0 against 10 gives 0. Adding as
// doubles keeps two large scores from overflowing int32_t.
float ZevLegionWarTopWindowProp::Fill(int32_t mine, int32_t enemy)
{
    const double total = static_cast<double>(mine) + static_cast<double>(enemy);
    if (total == 0)
        return 0.5f;
    return static_cast<float>(static_cast<double>(mine) / total);
}

void ZevLegionWarTopWindowProp::BindValue(const Ref<ZevInitLegionWarResp>& state)
{
    if (!state)
        return;
    const Ref<ZevLegionWarLegionDetail>& mine = state->myLegionDetail;
    // Without own details the score counts as 0 and the name is empty, while the flag is left as
    // it was.
    const int32_t myScore = mine ? mine->score : 0;
    SetText(myLegionIntegral, std::to_string(myScore));
    SetPlayerText(myLegionName, mine ? mine->legionName.str() : std::string());
    SetText(myLegionWinCount, std::to_string(state->winCount));
    if (mine)
        ZevBindLegionFlag(myLegionIcon.Get(), mine->icon);
    // Stays at half when there is no enemy, whatever the own score is.
    float fill = 0.5f;
    if (const Ref<ZevLegionWarLegionDetail>& enemy = state->enemyLegionDetail)
    {
        if (ui::Label* name = enemyLegionName.Get())
            name->gameObject().SetActive(true);
        SetPlayerText(enemyLegionName,
                      kit::LocFormat("legionwar_enemyLegionNameFormat", {enemy->zone.str(), enemy->legionName.str()}));
        SetText(enemyLegionIntegral, std::to_string(enemy->score));
        ZevBindLegionFlag(enemyLegionIcon.Get(), enemy->icon);
        SetActive(pregrassBarObj, true);
        SetActive(enemyInregralObj, true);
        fill = Fill(myScore, enemy->score);
    }
    else
    {
        SetText(enemyLegionName, "???");
        SetText(enemyLegionIntegral, "0");
        ZevAtlasHelper::ZevBindSprite(enemyLegionIcon.Get(), Text("atlas_legion"), Text("ui_jt_touxiangkuang3"), true);
    }
    if (ui::Sprite* bar = legionInregralPregrassBar.Get())
        bar->SetFillAmount(fill);
}

ZEV_REGISTER_TYPE(ZevLegionWarTopWindowProp);
} // namespace zev
