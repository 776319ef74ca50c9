/*
 * Shows the parts common to player rows: name, level, head and VIP badge. Derived rows call this
 * Awake first and add their own click areas. The detail helpers turn a null Text into an empty
 * string and remove a player from a record list.
 */
#include "social/friends/zev_player_record_row.h"

#include "core/format.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <vector>

namespace zev
{
namespace
{
} // namespace

namespace detail
{
// Removes every record with this id, duplicates included, and skips null entries.
void RemovePlayer(List<Ref<ZevPlayerRecord>>& records, const Text& id)
{
    if (!records)
        return;
    // Runs from the back so an erase does not shift entries still to be visited: with ids a, b, b,
    // removing b erases index 2, then 1, and keeps 0. The test before the decrement ends the
    // unsigned count at 0 without wrapping.
    for (size_t i = records.Count(); i-- > 0;)
        if (records[i] && records[i]->playerId == id)
            records->erase(records->begin() + static_cast<std::ptrdiff_t>(i));
}

std::string TextOf(const Text& text)
{
    return text.IsNull() ? std::string() : text.str();
}
} // namespace detail

void ZevPlayerRecordRow::Awake()
{
    const GameObject& root = gameObject();
    title = At(root, &UILabelContainer::labels, 0);
    level = At(root, &UILabelContainer::labels, 1);
    vip1 = At(root, &UILabelContainer::labels, 2);
    icon = At(root, &UISpriteContainer::sprites, 0);
    vip = At(root, &ObjectListContainer::pars, 0);
    onBtnZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
}

void ZevPlayerRecordRow::ZevDoBindValue(const Ref<ZevPlayerRecord>& record)
{
    // A null record leaves the row's earlier content in place.
    if (!record)
        return;
    SetText(title, detail::TextOf(record->nickName));
    SetText(level, detail::TextOf(ZevStarHelper::ZevLevelFormat(record->level)));
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), record->headTexture, false);
    if (GameObject* badge = vip.Get())
        badge->SetActive(record->vipLevel > 0);
    SetText(vip1, Format("VIP{0}", {FormatArg(record->vipLevel)}));
}
} // namespace zev
