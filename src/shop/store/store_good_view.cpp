/*
 * Looks up and draws the shared parts of a store good: currency icon, stars, item marks and the
 * fight-soul variant. ChildSprite turns a missing child into an empty handle, which TakeItemView
 * stores in the view for the later binding steps. Sprite names and star counts are read from the
 * resource tables by currency key or item id.
 */
#include "shop/store/store_good_view.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
Text StoreCurrencySprite(const Text& key)
{
    return ResTableFullNameWrapper::GetItem(Text("Store"), key, Text("currencySpriteName"));
}

int32_t StoreCurrentLevelId()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, 0);
    return facade->CurrentLevelId();
}

namespace store_good_view
{
Handle<ui::Sprite> ChildSprite(const Handle<GameObject>& parent, std::size_t index)
{
    GameObject* p = parent.Get();
    if (!p || index >= p->transform().children().size())
        return {};
    auto* sprite = p->transform().children()[index]->gameObject().GetComponent<ui::Sprite>();
    return sprite ? Handle<ui::Sprite>(*sprite) : Handle<ui::Sprite>();
}

void SetCurrency(const Handle<ui::Sprite>& sprite, const Text& key)
{
    if (ui::Sprite* s = sprite.Get())
    {
        s->spriteName = StoreCurrencySprite(key).str();
        s->MakePixelPerfect();
    }
}

bool Starts(const Text& id, std::string_view prefix)
{
    return id.view().starts_with(prefix);
}

void ShowStars(const StoreGoodView& view, const Text& id)
{
    const int32_t stars = ResTableFullNameWrapper::GetIntItem(Text("actor"), id, Text("initialstar"));
    const ui::Sprite* frame = view.frame.Get();
    // Stars go one depth above the frame, so a frame at depth 5 puts them at 6; without a frame
    // they use depth 1.
    ZevStarHelper::ZevShowStar(view.starRoot.Get(), stars, frame ? frame->depth + 1 : 1, Vector3{0, 0, 0},
                               Vector3{12, 0, 0}, 13, true, true);
}

bool BindFightSoul(const StoreGoodView& view, const Text& id, const Handle<ui::Label>& name)
{
    // A false return leaves both views as they were, so a view that last showed a fight soul is
    // not switched back here.
    if (!Starts(id, "fightsoul_"))
        return false;
    SetActive(view.itemView, false);
    SetActive(view.fightSoulView, true);
    const auto [type, star, subType] = ZevFightSoulHelper::ZevGetFighSoulInfo(id);
    ZevFightSoulHelper::BindIconSprite(view.fightSoulIcon.Get(), type, star, subType, false);
    if (ui::Label* label = name.Get())
    {
        // The star is left out of the key and shows in the name only as colour: type 1 with
        // subtype 2 reads fightsoul_1_2 at every star.
        label->SetText(
            Localization::Localize(Text(Format("fightsoul_{0}_{1}", {FormatArg(type), FormatArg(subType)}))).str());
        label->color = ZevFightSoulHelper::ZevStarColor(star, true);
    }
    return true;
}

void TakeItemView(StoreGoodView& view, const Handle<GameObject>& itemView, bool withPositionMark)
{
    view.itemView = itemView;
    view.icon = ChildSprite(itemView, 0);
    view.frame = ChildSprite(itemView, 1);
    view.fragmentMark = ChildSprite(itemView, 2);
    // The position mark pushes the spirit mark from child 3 to child 4, so a wrong flag would bind
    // the wrong sprite as the spirit mark.
    if (withPositionMark)
    {
        view.positionMark = ChildSprite(itemView, 3);
        view.spiritMark = ChildSprite(itemView, 4);
    }
    else
        view.spiritMark = ChildSprite(itemView, 3);
}
} // namespace store_good_view
} // namespace zev
