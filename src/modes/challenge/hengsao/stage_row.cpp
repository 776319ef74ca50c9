/*
 * Fills the parts of a row that both modes share from the mode's table. BindStageRow sets lock
 * state, title and click collider and tells the caller whether to go on, while BindStageIcon
 * finishes in an atlas callback, possibly after the rest of the row is done.
 */
#include "modes/challenge/hengsao/stage_row.h"

#include "core/format.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "resources/atlas_manager.h"

#include <memory>

namespace zev::stages
{
Text StageColumn(const char* table, const Text& key, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(table), key, Text(column));
}

void BindStageIcon(const Handle<ui::Sprite>& icon, const Text& sprite)
{
    AtlasManager* atlases = AtlasManager::instance();
    if (!atlases || !icon)
        return;
    // The handle and a copy of the name go into the callback, so it does not depend on the
    // caller's arguments still being alive.
    atlases->LoadAtlas(Text(StageIconAtlas),
                       [icon, name = sprite.str()](const std::shared_ptr<const Atlas>& atlas)
                       {
                           ui::Sprite* s = icon.Get();
                           if (!s || !atlas)
                               return;
                           s->atlas = StageIconAtlas;
                           s->spriteName = name;
                           // Comes last because the native size is that of the sprite just chosen.
                           s->MakePixelPerfect();
                       });
}

bool BindStageRow(GameObject& row, const char* table, const Text& key, int32_t unlockLevel,
                  const Handle<ui::Label>& title, const Handle<ui::Label>& lockedTitle,
                  const Handle<GameObject>& lockedObj)
{
    const bool locked = challenge::PlayerLevel() < unlockLevel;
    SetActive(lockedObj, locked);
    SetText(title, StageColumn(table, key, "title").str());
    // An open row's label is not touched here and keeps its old text, so callers must set it
    // themselves.
    if (locked)
        SetText(lockedTitle, Format(StageColumn(table, key, "titlelock"), {FormatArg(unlockLevel)}));
    // The row may be bound while still inactive: its collider is found all the same.
    if (auto* collider = row.GetComponentInChildren<ui::BoxCollider>(true))
        collider->SetEnabled(!locked);
    return !locked;
}
} // namespace zev::stages
