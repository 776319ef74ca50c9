/*
 * Cell reading, icon binding and shade-tap closing shared by the level-up and unlock popups; the
 * helpers keep no state, so everything arrives as an argument.
 */
#include "city/services/player_level_up_common.h"

#include "engine/base/ascii.h"
#include "engine/base/weak.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/i_res_table.h"
#include "resources/zev_atlas_helper.h"
#include "ui/ui_manager.h"
#include "ui/zev_loading.h"

namespace zev::levelup
{
std::string TrimmedCell(const Ref<IResTable>& table, const Text& key, const char* column)
{
    if (!table)
        return {};
    return std::string(AsciiTrimmed(table->Get(key, Text(column)).str()));
}

void LoadIcon(Handle<ui::Sprite> sprite, const Text& atlas, const Text& icon, std::function<void()> then)
{
    // `then` is called before this method returns, so whatever it captures by reference need only
    // outlive the call.
    ZevAtlasHelper::ZevBindSprite(sprite.Get(), atlas, icon, true);
    if (then)
        then();
}

void BindShadeClick(UIManager& window, void (*close)(UIManager&, const Variant&))
{
    ZevShadow* shadow = ZevShadow::instance();
    if (!shadow)
        return;
    // The lambda holds a bare window pointer, so WhileAlive must stay around it.
    shadow->BindBackgroundClickAction(
        WhileAlive(window, [live = &window, close](Handle<GameObject> sender) { close(*live, Variant(sender)); }));
}
} // namespace zev::levelup
