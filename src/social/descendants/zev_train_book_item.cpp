/*
 * Fills a row for one training book from two sources: the unlock level on the book itself, and the
 * picture, description and name looked up by bookID in a table. Awake caches the widgets by
 * container index. ZevDoBindValue then writes through them, so Awake comes first.
 */
#include "social/descendants/zev_train_book_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "ui/items/texture_loader.h"
#include "gamedata/tables/descendant_tables.h"
#include "protocol/messages/social_records.h"
#include "social/descendants/descendant_widgets.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/template_containers.h"

namespace zev
{
using namespace sworn_widgets;
using descendant_widgets::BookCell;
using descendant_widgets::VipLevel;

void ZevTrainBookItem::Awake()
{
    const GameObject& root = gameObject();
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    checkObj = At(root, &ObjectListContainer::pars, 0);
    lockObj = At(root, &ObjectListContainer::pars, 1);
    tex = At(root, &UITextureContainer::textures, 0);
    title = At(root, &UILabelContainer::labels, 0);
    desc = At(root, &UILabelContainer::labels, 1);
    lockLevel = At(root, &UILabelContainer::labels, 2);
}

void ZevTrainBookItem::ZevDoBindValue(const Ref<TrainBook>& book)
{
    if (!book)
        return;
    // Reaching the required level is enough: with unlockVipLevel 3, VIP 2 is locked and VIP 3 is
    // not.
    const bool locked = VipLevel() < book->unlockVipLevel;
    SetActive(lockObj, locked);
    // A null cell skips its widget and leaves it as it was; description and name below work the
    // same way.
    if (const Text t = BookCell(book->bookID, DescendantTrainBookTbl::texture); !t.IsNull())
        if (ui::TextureWidget* w = tex.Get())
        {
            GameObject& object = w->gameObject();
            // Reuses a loader already on the object, so repeated binds do not pile up
            // TextureLoader components.
            auto* loader = object.GetComponent<TextureLoader>();
            (loader ? *loader : object.AddComponent<TextureLoader>()).reload(t, nullptr);
        }
    if (const Text d = BookCell(book->bookID, DescendantTrainBookTbl::desp); !d.IsNull())
        SetText(desc, d.str());
    if (const Text n = BookCell(book->bookID, DescendantTrainBookTbl::name); !n.IsNull())
        SetText(title, n.str());
    // The text names the level the book requires, not the player's own.
    if (locked)
        SetText(lockLevel, Str(Fmt("Descendant_trainVip", {book->unlockVipLevel})));
}

ZEV_REGISTER_TYPE(ZevTrainBookItem);
} // namespace zev
