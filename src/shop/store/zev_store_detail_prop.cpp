/*
 * Fills the store's detail panel for one selected good. Awake collects the widgets by position and
 * has to run before ZevBindValue, which remembers the good, picks a branch by the prefix of its
 * id, and then sets the layout and prices common to all kinds. The panel is reused from good to
 * good, so each branch also resets marks that another may have left on. Held counts come from the
 * facade's data except for chips, which are asked of the server and shown when the reply arrives.
 */
#include "shop/store/zev_store_detail_prop.h"

#include "api/city/inventory_api.h"
#include "api/generals/fight_soul_api.h"
#include "api/generals/generals_api.h"
#include "api/generals/generals_windows_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/color.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "generals/skills/zev_summon_skill_prop.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/shop.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using namespace store_good_view;

void ZevStoreDetailProp::Awake()
{
    GameObject& root = gameObject();
    // Fills the general parts of the view. The fight soul and star parts sit at their own
    // positions, 8 and 9, and are added to the same struct below.
    TakeItemView(view, services::ObjectAt(root, 0), false);
    content = services::ObjectAt(root, 1);
    skillPanel = services::ObjectAt(root, 2);
    closeBtn = services::ObjectAt(root, 3);
    view.fightSoulView = services::ObjectAt(root, 8);
    view.fightSoulIcon = ChildSprite(view.fightSoulView, 1);
    view.starRoot = services::ObjectAt(root, 9);
    // Skill cells start at object 4 and object 8 is the fight soul view, so there is room for four
    // cells. More would run into it.
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (GameObject* cell = services::ObjectAt(root, 4 + i).Get())
        {
            auto* prop = cell->GetComponent<ZevSummonSkillProp>();
            skills[i] = Handle<ZevSummonSkillProp>(prop ? *prop : cell->AddComponent<ZevSummonSkillProp>());
        }
    nameLabel = services::LabelAt(root, 0);
    haveLabel = services::LabelAt(root, 1);
    descLabel = services::LabelAt(root, 2);
    totalLabel = services::LabelAt(root, 3);
    unitsLabel = services::LabelAt(root, 4);
    unitPriceLabel = services::LabelAt(root, 5);
    totalCurrency = services::SpriteAt(root, 0);
    unitCurrency = services::SpriteAt(root, 1);
}

// Callers pass 0 when there is no facade or no record. Branches that have no count, or none yet,
// blank the label themselves.
void ZevStoreDetailProp::ShowHeld(int32_t count)
{
    SetText(haveLabel, Format(Localization::Localize(Text("storehavecount")), {FormatArg(count)}));
}

void ZevStoreDetailProp::BindFightSoulText(const Text& id)
{
    ZevHttpWrapper* facade = kit::Facade();
    // The id is split into three numbers, and these alone choose the frame, the table row, the
    // title and the count below.
    const auto [type, star, subType] = ZevFightSoulHelper::ZevGetFighSoulInfo(id);
    // The frame is taken to be the view's first child. A view without children is left as it is.
    if (GameObject* fs = view.fightSoulView.Get(); fs && !fs->transform().children().empty())
        if (auto* frameSprite = fs->transform().children()[0]->gameObject().GetComponent<ui::Sprite>())
            frameSprite->spriteName = ZevFightSoulHelper::ZevfightSoulFrameSpriteName(star).str();
    const Text key = ZevFightSoulTbl::GetKey(type, star, subType);
    const auto column = [&key](const char* name)
    { return ResTableFullNameWrapper::GetItem(Text(ZevFightSoulTbl::tbl), key, Text(name)); };
    // Type 2 with subType 1 looks up "fightSoulValTitle_2_1". The text found is itself a pattern:
    // it takes the two value columns, and the result becomes one argument of the description.
    const Text valueTitle =
        Localization::Localize(Text("fightSoulValTitle_" + std::to_string(type) + "_" + std::to_string(subType)));
    const std::string value =
        Format(valueTitle, {FormatArg(column(ZevFightSoulTbl::addVal)), FormatArg(column(ZevFightSoulTbl::addVal_1))});
    SetText(descLabel,
            Format(Localization::Localize(Text("storefightsouldesp")),
                   {FormatArg(Text("")), FormatArg(Text(value)), FormatArg(column(ZevFightSoulTbl::eatAddVal))}));
    ShowHeld(facade ? ZevZevFightSoulCount(*facade, type, star, subType) : 0);
}

// A general or his soul stones: his frame, what is held, his stars and his skills.
void ZevStoreDetailProp::BindGeneralGood(const Text& id)
{
    ZevHttpWrapper* facade = kit::Facade();
    SetActive(view.spiritMark, false);
    if (Starts(id, "soul_"))
    {
        ZevStarHelper::ZevBindHeadFrame(view.frame.Get(), 8);
        SetActive(view.fragmentMark, true);
        // Dropping the 5 characters of "soul_" leaves the general's id: "soul_wujiang_abc" becomes
        // "wujiang_abc". Without a record of that general the count shown is 0.
        const Ref<WuJiangBase> held = facade ? ZevGetWuJiang(*facade, Text(std::string(id.view().substr(5)))) : nullptr;
        ShowHeld(held ? held->soulCount : 0);
    }
    else
    {
        ZevStarHelper::ZevBindHeadFrame(view.frame.Get(), ZevDropHelper::ZevDropColor(id));
        SetActive(view.fragmentMark, false);
        // A whole general shows stars where his stones show a count, so a count left from the good
        // before is blanked.
        SetText(haveLabel, "");
        ShowStars(view, id);
    }
    // The skills are named by the general's name after "wujiang_", then the cell index.
    const std::string name = Starts(id, "soul_") ? id.str().substr(5) : id.str();
    // "wujiang_" has 8 characters, so "wujiang_abc" gives the stem "abc" and the cells get "abc0",
    // "abc1" and so on. A name of 8 characters or fewer gives an empty stem, which also keeps
    // substr within range.
    const std::string stem = name.size() > 8 ? name.substr(8) : std::string();
    SetActive(skillPanel, true); // a cell wakes, and takes its widgets, once shown
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (ZevSummonSkillProp* cell = skills[i].Get())
            cell->ZevBindValue(Text(stem + std::to_string(i)), ZevSummonSkillProp::NaturalLogo, 22);
}

// A horse's chips: the count held is asked of the server.
void ZevStoreDetailProp::AskChipCount(const Ref<StoreItem>& item)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    const Text& id = item->itemId;
    auto req = MakeRef<ZevHorseSoulCountReq>();
    // Cuts off "chip_". The caller has tested for that prefix, so the id has at least these 5
    // characters.
    req->horseName = Text(std::string(id.view().substr(5)));
    const Ref<StoreItem> asked = item;
    ZevCheckHorseSoulCount(*facade, req,
                           WhileAlive(*this,
                                      [this, asked](const Ref<ZevHorseSoulCountResp>& resp)
                                      {
                                          // The player may have opened another good in the
                                          // meantime. The reply counts only while the panel still
                                          // shows the very object it was asked for; otherwise it
                                          // would overwrite the other good's count.
                                          if (good == asked && resp)
                                              ShowHeld(resp->count);
                                      }));
}

// A general's detail leaves room for the skill panel.
void ZevStoreDetailProp::PlaceFor(bool general)
{
    const auto place = [](const Handle<GameObject>& object, float x)
    {
        if (GameObject* o = object.Get())
        {
            // Reads the whole position and changes x alone, so the height and depth set in the
            // layout stay.
            Vector3 at = o->transform().localPosition();
            at.x = x;
            o->transform().SetLocalPosition(at);
        }
    };
    // With a general the content moves left to -50 and the close button right to 330, which frees
    // the middle for the skill panel at 193. Other goods use 30 and 145 with that panel hidden.
    place(content, general ? -50.f : 30.f);
    place(skillPanel, 193.f);
    SetActive(skillPanel, general);
    place(closeBtn, general ? 330.f : 145.f);
}

// Stores the good before the null test, so binding null changes no widget but makes a chip reply
// still on its way stale. For a good, the branch runs first and the shared layout and prices
// follow.
void ZevStoreDetailProp::ZevBindValue(const Ref<StoreItem>& item)
{
    good = item;
    if (!item)
        return;
    // Stars are drawn just for whole generals, so those of the good before are removed for every
    // kind.
    ZevStarHelper::ZevClearStar(view.starRoot.Get());
    const Text& id = item->itemId;
    ZevHttpWrapper* facade = kit::Facade();
    bool general = false;
    // True means the id was a fight soul and that its view and name have been handled, leaving the
    // texts. All other kinds go through the prefix tests below.
    if (BindFightSoul(view, id, nameLabel))
    {
        BindFightSoulText(id);
    }
    else
    {
        // Swaps back to the ordinary item view, since the good before may have been a fight soul.
        SetActive(view.itemView, true);
        SetActive(view.fightSoulView, false);
        if (Starts(id, "soul_") || Starts(id, "wujiang_"))
        {
            general = true;
            BindGeneralGood(id);
        }
        else if (Starts(id, "jiangling_"))
        {
            ZevStarHelper::ZevBindHeadFrame(view.frame.Get(), 14);
            SetActive(view.fragmentMark, false);
            SetActive(view.spiritMark, true);
            // "jiangling_" is 10 characters long; the rest is the general's id. The count is a
            // field of his record, so not having him shows 0.
            const Ref<WuJiangBase> held =
                facade ? ZevGetWuJiang(*facade, Text(std::string(id.view().substr(10)))) : nullptr;
            ShowHeld(held ? held->jianglingCount : 0);
        }
        else if (Starts(id, "chip_"))
        {
            ZevStarHelper::ZevBindItemFrame(view.frame.Get(), ZevDropHelper::ZevDropColor(id));
            SetActive(view.fragmentMark, true);
            SetActive(view.spiritMark, false);
            // Blank until the server answers, so the count of the good before is not taken for
            // this one's.
            SetText(haveLabel, "");
            AskChipCount(item);
        }
        else
        {
            ZevStarHelper::ZevBindItemFrame(view.frame.Get(), ZevDropHelper::ZevDropColor(id));
            SetActive(view.fragmentMark, false);
            SetActive(view.spiritMark, false);
            const Ref<ZevPackageItemInfo> held = facade ? ZevGetPackageItem(*facade, id) : nullptr;
            ShowHeld(held ? held->count : 0);
        }
        if (ui::Label* label = nameLabel.Get())
        {
            label->SetText(ZevDropHelper::ZevDropTitle(id).str());
            // Colour channels run from 0 to 1, so 226 becomes about 0.886.
            label->color = ui::Color(226 / 255.f, 201 / 255.f, 183 / 255.f);
        }
        ZevAtlasHelper::ZevBindDropSprite(view.icon.Get(), id, true);
        SetText(descLabel, ZevDropHelper::ZevDropDescription(id).str());
    }
    // Has to follow the branches: it has the last word on whether the skill panel shows, and hides
    // it when a general was bound before this good.
    PlaceFor(general);
    // Multiplied in 64 bits, like the cost in the manager's CheckMoney, so the total shown and the
    // amount checked agree for large counts: price 50 with count 10 shows 500.
    SetText(totalLabel, std::to_string(static_cast<int64_t>(item->price) * item->count));
    SetText(unitsLabel, std::to_string(item->count));
    SetText(unitPriceLabel, std::to_string(item->price));
    SetCurrency(totalCurrency, item->typeId);
    SetCurrency(unitCurrency, item->typeId);
}

ZEV_REGISTER_TYPE(ZevStoreDetailProp);
} // namespace zev
