/*
 * Fills one row of the legion war's fight records. Awake finds the widgets by their position under
 * the row's object, so the positions must match the template; ZevDoBindValue then writes the two
 * players and the result through the stored handles.
 */
#include "legion/war/zevlegionwar_battle_record_item.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion_war.h"
#include "resources/zev_atlas_helper.h"

#include <string>

namespace zev
{
using namespace legion;

void ZevlegionwarBattleRecordItem::Awake()
{
    const GameObject& root = gameObject();
    friendNameLbl = LabelAt(root, 0);
    friendLevelLbl = LabelAt(root, 1);
    enemyNameLbl = LabelAt(root, 2);
    enemyLevelLbl = LabelAt(root, 3);
    friendIcon = SpriteAt(root, 0);
    enemyIcon = SpriteAt(root, 1);
    isWinIcon = SpriteAt(root, 2);
    onDetailZevClick = ClickAt(root, 0);
}

void ZevlegionwarBattleRecordItem::ZevDoBindValue(const Ref<ZevLegionWarFightRecord>& record)
{
    // A null record changes nothing, so the row keeps what it last showed.
    if (!record)
        return;
    // A record may lack either side. An empty player then takes its place, so the reads below need
    // no null checks and the row's texts are still overwritten.
    const Ref<ZevLegionWarFightRecordPlayer> player = record->player ? record->player : MakeRef<ZevLegionWarFightRecordPlayer>();
    const Ref<ZevLegionWarFightRecordPlayer> enemy = record->enemy ? record->enemy : MakeRef<ZevLegionWarFightRecordPlayer>();
    SetPlayerText(friendNameLbl, player->nickName.str());
    SetText(friendLevelLbl, kit::LocFormat("legionwar_record_playerLevel", {std::to_string(player->level)}));
    SetPlayerText(enemyNameLbl, enemy->nickName.str());
    SetText(enemyLevelLbl, kit::LocFormat("legionwar_record_playerLevel", {std::to_string(enemy->level)}));
    ZevAtlasHelper::ZevBindDropSprite(friendIcon.Get(), player->headTexture, false);
    ZevAtlasHelper::ZevBindDropSprite(enemyIcon.Get(), enemy->headTexture, false);
    if (ui::Sprite* mark = isWinIcon.Get())
        mark->spriteName = record->isWin ? "ui_jt_shengli" : "ui_jt_shibai";
}

ZEV_REGISTER_TYPE(ZevlegionwarBattleRecordItem);
} // namespace zev
