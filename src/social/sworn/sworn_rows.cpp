/*
 * Fills the sworn window's rows and cards from protocol records. Components look up their widgets
 * by position in the template's containers, and the bind methods write into those handles, so the
 * order of entries in a template must match the indices used here. The list classes put the item
 * component on a row that lacks one, and the biography list also gives the item its position and
 * the general before handing the row to the base class. The head card mixes two sources: the
 * cached general for portrait, level, stars and frame, and the "actor" table for names and stats.
 * Press handlers only toggle detail panels.
 */
#include "social/sworn/sworn_rows.h"

#include "api/zev_http_wrapper.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/social_tables.h"
#include "gamedata/tables/sworn_helper.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social_records.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <string>

namespace zev
{
using namespace sworn_widgets;

namespace
{
// Reads one cell of the "actor" table, with the general's name as the row key.
Text ActorCell(const Text& name, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text("actor"), name, Text(column));
}

Ref<WuJiangBase> CachedGeneral(const Text& name)
{
    // The result is null without a facade as well, so callers must test it before use.
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade ? facade->ZevGetWuJiang(name) : nullptr;
}

void ShowLevel(const Handle<ui::Label>& label, const WuJiangBase& general)
{
    if (ui::Label* l = label.Get())
    {
        // The level is written only for a general; otherwise the label is hidden and its last text
        // stays in it.
        l->gameObject().SetActive(general.isWuJiang);
        if (general.isWuJiang)
            l->SetText(std::to_string(general.level));
    }
}

int32_t DepthOf(const Handle<ui::Label>& label)
{
    const ui::Label* l = label.Get();
    // A missing label counts as depth 0, so the star calls that take this value still get a
    // number.
    return l ? l->depth : 0;
}

int32_t DepthOffset()
{
    const UIController* controller = UIController::instance();
    // The fallback of 3 applies only while there is no controller.
    return controller ? controller->CalcDepthOffset() : 3;
}

void ShowPanel(const Handle<ui::Panel>& panel, bool shown, int32_t depth = -1)
{
    if (ui::Panel* p = panel.Get())
    {
        // The depth is assigned before the panel is switched on, so it is already in place when
        // the panel appears. With the default of -1 the panel keeps the depth it has.
        if (depth >= 0)
            p->depth = depth;
        p->gameObject().SetActive(shown);
    }
}
} // namespace

// Head card.

void SwornHeadItem::Awake()
{
    const GameObject& root = gameObject();
    // The position in this array is the label's index in the template: zi is 0, politicsVal is 4
    // and biography is 11. Inserting or reordering an entry shifts the labels after it.
    Handle<ui::Label>* labels[] = {&zi,         &country,      &level,       &nameLab,     &politicsVal, &forceVal,
                                   &brainsVal,  &commanderVal, &likeItemLab, &likeTypeLab, &hateTypeLab, &biography};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = At(root, &UILabelContainer::labels, i);
    head = At(root, &UISpriteContainer::sprites, 0);
    frame = At(root, &UISpriteContainer::sprites, 1);
    starRoot = At(root, &ObjectListContainer::pars, 0);
}

Text SwornHeadItem::GetCountry(const Text& str)
{
    // The code is compared as text, so "2" gives "[e52c2c]", the text of "country_2" and the
    // closing "[-]", while "02" would get no colour. A null text becomes an empty code.
    const std::string code = Str(str);
    const char* colour = code == "0" ? "42a9d9" : code == "1" ? "86c23d" : code == "2" ? "e52c2c" : code == "3" ? "af70ea" : "";
    return Text("[" + std::string(colour) + "]" + Str(Loc("country_" + code)) + "[-]");
}

Text SwornHeadItem::PreferText(const List<Ref<Preference>>& items)
{
    std::string text;
    for (const Ref<Preference>& p : items)
    {
        // A null entry adds nothing, not even the separating blank.
        if (!p)
            continue;
        const std::string id = Str(p->itemOrTypeID);
        // The status is tested before the id, so an unrevealed preference shows the same unknown
        // text whether it is a gift or a type. For a revealed one the "gift_" prefix decides: such
        // ids are looked up in the gift table, others are localized as "giftType_" plus the id.
        if (!p->status)
            text += Str(Loc("Sworn_Unknown"));
        else if (id.starts_with("gift_"))
            text += Str(ResTableFullNameWrapper::GetItem(Text(GiftTable::tblName), p->itemOrTypeID,
                                                         Text(GiftTable::giftName)));
        else
            text += Str(Loc("giftType_" + id));
        text += " ";
    }
    return Text(text);
}

void SwornHeadItem::GetPreferInfo(const List<Ref<Preference>>& items, const Handle<ui::Label>& lab)
{
    SetText(lab, Str(PreferText(items)));
}

void SwornHeadItem::UpdatePerfer(const Ref<ZevWuJiang>& detail)
{
    // If a link on the way down to the preferences is missing, the three labels keep their earlier
    // texts and are not cleared.
    if (!detail || !detail->favorInfo || !detail->favorInfo->swornInfo || !detail->favorInfo->swornInfo->prefer)
        return;
    const PreferenceInfo& prefer = *detail->favorInfo->swornInfo->prefer;
    GetPreferInfo(prefer.likeItems, likeItemLab);
    GetPreferInfo(prefer.likeTypes, likeTypeLab);
    GetPreferInfo(prefer.hateTypes, hateTypeLab);
}

void SwornHeadItem::BindValue(const Ref<InitSwornResp>& resp)
{
    if (!resp || !resp->detail)
        return;
    const Text& name = resp->detail->name;
    // Only the portrait, level, stars and frame need the cached general. When it is absent those
    // widgets stay as they were, and the texts below are still written from the table.
    if (const Ref<WuJiangBase> general = CachedGeneral(name))
    {
        ZevAtlasHelper::ZevBindDropSprite(head.Get(), general->name, true);
        ShowLevel(level, *general);
        ZevStarHelper::ZevShowStar(starRoot.Get(), general->star, DepthOf(nameLab), {0, 0, 0}, {10, 0, 0}, 13, true,
                                   true);
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), general->breakLevel, true);
    }
    SetText(nameLab, Str(ActorCell(name, "title")));
    SetText(zi, Str(ActorCell(name, "Zi")));
    SetText(politicsVal, Str(ActorCell(name, "politics")));
    SetText(forceVal, Str(ActorCell(name, "force")));
    SetText(brainsVal, Str(ActorCell(name, "brains")));
    SetText(commanderVal, Str(ActorCell(name, "commander")));
    SetText(biography, Str(ActorCell(name, "Biography")));
    SetText(country, Str(GetCountry(ActorCell(name, "country"))));
    UpdatePerfer(resp->detail);
}

// General rows.

void SwornWujiangItem::Awake()
{
    const GameObject& root = gameObject();
    // onDetailZevClick and checkObj are inherited from the checked-item base; this class only
    // points them at its own template's entries.
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    checkObj = At(root, &ObjectListContainer::pars, 0);
    starRoot = At(root, &ObjectListContainer::pars, 1);
    hint = At(root, &ObjectListContainer::pars, 2);
    yishangzhen = At(root, &ObjectListContainer::pars, 3);
    lockObj = At(root, &ObjectListContainer::pars, 4);
    icon = At(root, &UISpriteContainer::sprites, 0);
    headFrame = At(root, &UISpriteContainer::sprites, 1);
    talent = At(root, &UISpriteContainer::sprites, 2);
    wuJiangName = At(root, &UILabelContainer::labels, 0);
    level = At(root, &UILabelContainer::labels, 1);
}

void SwornWujiangItem::ZevDoBindValue(const Ref<WuJiangBase>& val)
{
    // A null general leaves the row showing what it showed before.
    if (!val)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), val->name, true);
    SetText(wuJiangName, Str(ZevDropHelper::ZevGetWuJiangName(val->name, val->isAwake)));
    ShowLevel(level, *val);
    ZevStarHelper::ZevShowStar(starRoot.Get(), val->star, DepthOf(wuJiangName), {0, 0, 0}, {10, 0, 0}, 13, true, true);
    SetSprite(talent, Str(ZevAssetHelper::ZevTalentIcon(val->name)));
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), val->breakLevel, true);
    // This row does not use the three marks, so each bind switches them off, whatever state the
    // template left them in.
    SetActive(hint, false);
    SetActive(yishangzhen, false);
    SetActive(lockObj, false);
}

Component& SwornWuJiangList::EnsureItem(GameObject& row)
{
    // A row that already carries the component is reused; without this check a second item would
    // be added each time the row passes through here.
    if (SwornWujiangItem* item = row.GetComponent<SwornWujiangItem>())
        return *item;
    return row.AddComponent<SwornWujiangItem>();
}

// Team additions.

float AdditionItem::BindValue(const List<Ref<WuJiangBase>>& generals, int32_t index, float buff)
{
    // There is no Awake here: the labels are looked up on each bind, so both bind methods work
    // without any earlier call.
    num = At(gameObject(), &UILabelContainer::labels, 0);
    account = At(gameObject(), &UILabelContainer::labels, 1);
    int32_t n = 0;
    // The index counts from zero and stars from one, so index 4 counts the five-star generals.
    // Null entries are not counted.
    for (const Ref<WuJiangBase>& g : generals)
        n += g && g->star == index + 1 ? 1 : 0;
    SetText(account, std::to_string(n) + Str(Loc("Buffs_Num")));
    // Three matching generals with a buff of 0.05 give 3 × 0.05 × 100 = 15. The label shows this
    // figure with the percent text, and the same figure is returned unformatted.
    const float result = static_cast<float>(n) * buff * 100;
    SetText(num, G7(result) + Str(Loc("%")));
    return result;
}

void AdditionItem::BindEmpty()
{
    num = At(gameObject(), &UILabelContainer::labels, 0);
    account = At(gameObject(), &UILabelContainer::labels, 1);
    // Both cells are overwritten so that a row bound earlier does not keep its old count and
    // percentage.
    SetText(num, "");
    SetText(account, "");
}

// Property rows.

void PropertyItem::Awake()
{
    type = At(gameObject(), &UILabelContainer::labels, 0);
    num = At(gameObject(), &UILabelContainer::labels, 1);
}

void PropertyItem::ZevDoBindValue(const Ref<AddProperty>& val)
{
    if (!val)
        return;
    SetText(type, Str(Loc("PropertyType_" + std::to_string(val->type))));
    // Types 8 and 9 carry fractions and are shown as percentages: 0.05 becomes "+5%". Types 0 to 7
    // are shown as they are: 12.5 becomes "+12.5". Another type leaves the number label untouched.
    if (val->type == 8 || val->type == 9)
        SetText(num, "+" + G7(val->addValue * 100) + "%");
    else if (val->type >= 0 && val->type <= 7)
        SetText(num, "+" + G7(val->addValue));
}

Component& PropertyList::EnsureItem(GameObject& row)
{
    // As in the general list, an existing item is kept so that a row holds one component.
    if (PropertyItem* item = row.GetComponent<PropertyItem>())
        return *item;
    return row.AddComponent<PropertyItem>();
}

// Prestige card.

void PrestigeInfoProp::Awake()
{
    _titlePrestigeNum = At(gameObject(), &UILabelContainer::labels, 0);
    _critNum = At(gameObject(), &UILabelContainer::labels, 1);
    _defCritNum = At(gameObject(), &UILabelContainer::labels, 2);
    detailPanel = At(gameObject(), &UIPanelContainer::panels, 0);
}

void PrestigeInfoProp::ZevBindValue(const Ref<PrestigeInfo>& info)
{
    // The panel is closed before the null test, so binding a null record still hides it while the
    // three texts stay unchanged.
    ShowPanel(detailPanel, false);
    if (!info)
        return;
    SetText(_titlePrestigeNum, Str(Fmt("prestigeNum", {info->prestige})));
    SetText(_critNum, Str(Fmt("critNum", {info->crit})));
    SetText(_defCritNum, Str(Fmt("defCritNum", {info->defCrit})));
}

void PrestigeInfoProp::OnPress(bool isDown)
{
    // -1 marks a depth not yet worked out. The first press or release takes it from the
    // controller, and later calls reuse the stored value.
    if (depth == -1)
        depth = DepthOffset();
    ShowPanel(detailPanel, isDown, depth);
}

// Biography rows.

void BiographyRewardItem::Awake()
{
    const GameObject& root = gameObject();
    lbName = At(root, &UILabelContainer::labels, 0);
    lbCount = At(root, &UILabelContainer::labels, 1);
    fightsoulName = At(root, &UILabelContainer::labels, 2);
    fightsoulCount = At(root, &UILabelContainer::labels, 3);
    logo = At(root, &UISpriteContainer::sprites, 0);
    itemFrame = At(root, &UISpriteContainer::sprites, 1);
    soul = At(root, &UISpriteContainer::sprites, 2);
    jinengshu = At(root, &UISpriteContainer::sprites, 3);
    fightsoulFrame = At(root, &UISpriteContainer::sprites, 4);
    jiangling = At(root, &UISpriteContainer::sprites, 5);
    itemObj = At(root, &ObjectListContainer::pars, 0);
    fightsoulObj = At(root, &ObjectListContainer::pars, 1);
    starRoot = At(root, &ObjectListContainer::pars, 2);
    emptyObj = At(root, &ObjectListContainer::pars, 3);
}

namespace
{
void SpriteShown(const Handle<ui::Sprite>& sprite, bool shown)
{
    if (ui::Sprite* s = sprite.Get())
        s->gameObject().SetActive(shown);
}
} // namespace

// Shows the slot in one of three forms: empty, fight soul or ordinary item. Each path switches the
// groups of the other two off as well as its own on, because the same slot can be bound again with
// a different kind of reward.
void BiographyRewardItem::ZevDoBindValue(const Ref<ZevRewardItem>& val)
{
    // A null reward and a reward without a name are treated alike, as an empty slot.
    const std::string name = val ? Str(val->itemName) : std::string();
    if (name.empty())
    {
        SetActive(emptyObj, true);
        SetActive(itemObj, false);
        SetActive(fightsoulObj, false);
        SpriteShown(jiangling, false);
        SpriteShown(jinengshu, false);
        return;
    }
    SetActive(emptyObj, false);
    if (name.starts_with("fightsoul_"))
    {
        SetActive(itemObj, false);
        SpriteShown(jinengshu, false);
        SpriteShown(jiangling, false);
        SetActive(fightsoulObj, true);
        // The name is split into type, star and sub. Type and sub form the text key, so type 2 and
        // sub 3 read "fightsoul_2_3"; the star only picks the frame and the text colour.
        const auto [type, star, sub] = ZevFightSoulHelper::ZevGetFighSoulInfo(val->itemName);
        SetSprite(fightsoulFrame, Str(ZevFightSoulHelper::ZevfightSoulFrameSpriteName(star)));
        SetText(fightsoulName, Str(Loc("fightsoul_" + std::to_string(type) + "_" + std::to_string(sub))));
        if (ui::Label* l = fightsoulName.Get())
            l->color = ZevFightSoulHelper::ZevStarColor(star, true);
        SetText(fightsoulCount, "x" + std::to_string(val->count));
        return;
    }
    SetActive(itemObj, true);
    SetActive(fightsoulObj, false);
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), val->itemName, true);
    SetText(lbName, Str(ZevDropHelper::ZevDropTitle(val->itemName)));
    SetText(lbCount, "x" + std::to_string(val->count));
    // Stars are set to zero for every ordinary item first, which removes those of an earlier
    // general; only the "wujiang_" branch below sets a count again.
    ZevStarHelper::ZevShowStar(starRoot.Get(), 0, DepthOf(lbName), {0, 0, 0}, {12, 0, 0}, 13, true, true);
    // The prefix picks the frame and which of the soul and jiangling marks is visible. Each branch
    // sets both marks, so neither survives from the previous reward.
    if (name.starts_with("soul_"))
    {
        SpriteShown(soul, true);
        SpriteShown(jiangling, false);
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 8, true);
    }
    else if (name.starts_with("jiangling_"))
    {
        SpriteShown(soul, false);
        SpriteShown(jiangling, true);
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 14, true);
    }
    else if (name.starts_with("wujiang_"))
    {
        SpriteShown(soul, false);
        SpriteShown(jiangling, false);
        const int32_t stars =
            ResTableFullNameWrapper::GetIntItem(Text("actor"), val->itemName, Text("initialstar"));
        // A missing table value comes back as the MissingInt marker, which must not reach the star
        // display as a count, so it is turned into 0.
        ZevStarHelper::ZevShowStar(starRoot.Get(), stars == ResTableFullNameWrapper::MissingInt ? 0 : stars,
                                   DepthOf(lbName), {0, 0, 0}, {12, 0, 0}, 13, true, true);
        // Replaces the "x" count written above; a general is shown without one.
        SetText(lbCount, "");
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 0, true);
    }
    else
    {
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), ZevDropHelper::ZevDropColor(val->itemName), true);
        SpriteShown(soul, false);
        SpriteShown(jiangling, false);
    }
    // This runs whatever the prefix, and after the branches above, because it is handed the soul
    // sprite's object and the frame they have just set.
    if (ui::Sprite* s = soul.Get())
        ZevWiseSkillChip::LoadWiseskillChip(&s->gameObject(), val->itemName, itemFrame.Get(), true);
    // This test stands outside the chain: a "skill_" item has already gone through the last branch
    // for its frame and gets its own icon here in addition. Other items must hide that icon again.
    if (name.starts_with("skill_"))
    {
        SpriteShown(jinengshu, true);
        SetSprite(jinengshu, Str(ZevDropHelper::ZevjinengshuIcon(val->itemName)));
    }
    else
        SpriteShown(jinengshu, false);
}

void BiographyItem::Awake()
{
    const GameObject& root = gameObject();
    limit = At(root, &UILabelContainer::labels, 0);
    suo = At(root, &UISpriteContainer::sprites, 0);
    bg = At(root, &UISpriteContainer::sprites, 1);
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    detailPanel = At(root, &UIPanelContainer::panels, 0);
    // The vector is rebuilt from empty. A missing slot object is skipped and not stored as a gap,
    // so if only the second exists it becomes rewards[0] and shows the first reward.
    rewards.clear();
    for (size_t i = 0; i < 2; ++i)
        if (GameObject* slot = At(root, &ObjectListContainer::pars, i).Get())
            rewards.emplace_back(slot->AddComponent<BiographyRewardItem>());
}

Text BiographyItem::GetUnlockCondition(int32_t index, int32_t sex)
{
    if (sex != 0 && sex != 1)
        return Text("");
    // The index counts from zero and the text keys from one: index 0 with sex 1 reads
    // "FemaleRelation_1", index 2 with sex 0 reads "MaleRelation_3".
    const std::string prefix = sex == 1 ? "FemaleRelation_" : "MaleRelation_";
    return Fmt("Sworn_Lock", {Str(Loc(prefix + std::to_string(index + 1)))});
}

// Relies on index and detail, which BiographyList::ZevBindValue sets on the item before it calls
// the base class.
void BiographyItem::ZevDoBindValue(const Ref<BiographyInfo>& val)
{
    if (!val)
        return;
    isClose = false;
    // Without the general's favour data the sex falls back to 0, so the condition uses the
    // "MaleRelation_" texts.
    const int32_t sex = detail && detail->favorInfo ? detail->favorInfo->sex : 0;
    SetText(limit, Str(GetUnlockCondition(index, sex)));
    SpriteShown(suo, true);
    // Status 2 hides the lock, the background and the condition, and through isClose also turns
    // the press panel off. Status 0 and the remaining values differ only in the lock sprite.
    const bool received = val->status == 2;
    if (!received)
        SetSprite(suo, val->status == 0 ? "ui_com_suo" : "ui_com_suo1");
    SpriteShown(suo, !received);
    SpriteShown(bg, !received);
    if (ui::Label* l = limit.Get())
        l->gameObject().SetActive(!received);
    isClose = received;
    // Slots beyond the end of the reward list are bound to null, which puts them in their empty
    // form; rewards beyond the number of slots are not shown.
    for (size_t i = 0; i < rewards.size(); ++i)
        if (BiographyRewardItem* slot = rewards[i].Get())
            slot->ZevDoBindValue(val->rewards && i < val->rewards.Count() ? val->rewards[i] : nullptr);
    // Closes a panel that was open when the row was bound again.
    ShowPanel(detailPanel, false);
}

void BiographyItem::OnPress(bool isDown)
{
    // Ignores the release as well as the press. Nothing stays open, since the bind that set
    // isClose also hid the panel.
    if (isClose)
        return;
    // One step above the prestige card's panel: without a controller this is 3 + 1 = 4. The value
    // is kept after the first use.
    if (depth == -1)
        depth = DepthOffset() + 1;
    ShowPanel(detailPanel, isDown, depth);
}

Component& BiographyList::EnsureItem(GameObject& row)
{
    if (BiographyItem* item = row.GetComponent<BiographyItem>())
        return *item;
    return row.AddComponent<BiographyItem>();
}

int32_t BiographyList::checkIndex(const Ref<BiographyInfo>& val) const
{
    // Walks the whole list in the worst case, and runs once for each row bound.
    int32_t i = 0;
    for (const Ref<BiographyInfo>& v : dataValues)
    {
        if (v == val)
            return i;
        ++i;
    }
    return -1;
}

void BiographyList::ZevBindValue(const Ref<BiographyInfo>& val, GameObject& row)
{
    // Both fields must be set before the base call, since the item's bind reads them for its
    // condition text. The item has to be on the row by now; without it this step is skipped.
    if (BiographyItem* item = row.GetComponent<BiographyItem>())
    {
        item->index = checkIndex(val);
        item->detail = detail;
    }
    ZevCheckedListBase<Ref<BiographyInfo>>::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(SwornHeadItem);
ZEV_REGISTER_TYPE(SwornWujiangItem);
ZEV_REGISTER_TYPE(SwornWuJiangList);
ZEV_REGISTER_TYPE(AdditionItem);
ZEV_REGISTER_TYPE(PropertyItem);
ZEV_REGISTER_TYPE(PropertyList);
ZEV_REGISTER_TYPE(PrestigeInfoProp);
ZEV_REGISTER_TYPE(BiographyRewardItem);
ZEV_REGISTER_TYPE(BiographyItem);
ZEV_REGISTER_TYPE(BiographyList);
} // namespace zev
