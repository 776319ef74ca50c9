/*
 * Fills, places and hides the one detail popup that item cells open while held. A press goes
 * through CompareName, which lets texts, icon and frame be rebuilt only when the identifier
 * changes, then through SetOtherInfo for height, depth and position, and ends in ShowPanel; a
 * release goes straight to ShowPanel. SetOtherInfo only records the description's height, and
 * LateUpdate applies it to the background. ZevItemBase starts this path from OnPress, by way of
 * BindDesc.
 */
#include "ui/popups/desc_prop.h"

#include "core/format.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/player_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/player_cache_hooks.h"
#include "ui/scale_manager.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <string>
#include <string_view>

namespace zev
{
using LocalUtils::Utils;

namespace
{
// Matches kinds by prefix, except the last test, which is a suffix: "money_vip" is hidden although
// other "money_" items show their amount.
bool HidesAmount(std::string_view name)
{
    for (std::string_view prefix : {"horse_", "chip_", "forage", "gift_", "fabao_"})
        if (name.starts_with(prefix))
            return true;
    return name.ends_with("vip");
}

} // namespace

void DescProp::AfterAwake()
{
    // The indices follow the order of the template's containers, so reordering a list there binds
    // the wrong part here. A missing container leaves its handles empty, which is why later code
    // tests them before use.
    GameObject& root = gameObject();
    if (auto* objects = root.GetComponent<ObjectListContainer>())
    {
        soul = At(objects->pars, 0);
        jiangling = At(objects->pars, 1);
    }
    if (auto* sprites = root.GetComponent<UISpriteContainer>())
    {
        bgSprite = At(sprites->sprites, 0);
        icon = At(sprites->sprites, 1);
        frame = At(sprites->sprites, 2);
    }
    if (auto* labels = root.GetComponent<UILabelContainer>())
    {
        lbName = At(labels->labels, 0);
        lbDesc = At(labels->labels, 1);
        haveCount = At(labels->labels, 2);
    }
    if (auto* panels = root.GetComponent<UIPanelContainer>())
        detailPanel = At(panels->panels, 0);
}

void DescProp::LateUpdate()
{
    // The same comparison as in LateUpdateIdle; the two must change together, or a new height
    // could be left unapplied.
    if (newLbHeight == oldLbHeight)
        return;
    oldLbHeight = newLbHeight;
    // A description 40 high gives 40 + 120 = 160, and an empty one gives the bare 120.
    if (bgSprite)
        bgSprite->SetHeight(newLbHeight + bgStartHeight);
}

bool DescProp::CompareName(const Text& itemName)
{
    // On false the previous identifier stays current, so BindHaveCount goes on counting the item
    // whose content is still displayed.
    if (itemName.IsNullOrEmpty() || itemName == _itemName)
        return false;
    _itemName = itemName;
    return true;
}

Text DescProp::BindHaveCount() const
{
    // The conditional yields a temporary string, which this reference keeps alive to the end of
    // the method. A null identifier reads as empty.
    const std::string& name = _itemName.IsNull() ? std::string() : _itemName.str();
    const Ref<ZevPlayerInfo> player = PlayerCacheHooks::getPlayerInfo();
    struct Field
    {
        const char* name;
        int64_t (*read)(const ZevPlayerInfo&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr. Reading as int64_t keeps amounts beyond the 32-bit range, such as 5000000000
    // silver.
    static constexpr Field fields[] = {
        {"money_gold", [](const ZevPlayerInfo& p) -> int64_t { return p.gold; }},
        {"money_silver", [](const ZevPlayerInfo& p) -> int64_t { return p.silver; }},
        {"money_jjc", [](const ZevPlayerInfo& p) -> int64_t { return p.honor; }},
        {"money_gcbz", [](const ZevPlayerInfo& p) -> int64_t { return p.popularity; }},
        {"money_wz", [](const ZevPlayerInfo& p) -> int64_t { return p.moneyWZ; }},
        {"money_jt", [](const ZevPlayerInfo& p) -> int64_t { return p.jt; }},
        {"money_hb", [](const ZevPlayerInfo& p) -> int64_t { return p.hb; }},
        {"money_jf", [](const ZevPlayerInfo& p) -> int64_t { return p.jf; }},
        {"money_zj", [](const ZevPlayerInfo& p) -> int64_t { return p.zj; }},
        {"money_zlzy", [](const ZevPlayerInfo& p) -> int64_t { return p.zl; }},
        {"money_hc", [](const ZevPlayerInfo& p) -> int64_t { return p.hc; }},
        {"money_jg", [](const ZevPlayerInfo& p) -> int64_t { return p.jg; }},
        {"money_sjbs", [](const ZevPlayerInfo& p) -> int64_t { return p.sjbs; }},
    };
    // Whole names are compared, so a "money_" name not in the table falls through to the package
    // count. Without a player record the amount is 0.
    for (const Field& f : fields)
        if (name == f.name)
            return Text(std::to_string(player ? f.read(*player) : 0));
    const std::string_view view = name;
    // 10 and 5 are the lengths of the two prefixes: "jiangling_wujiang_guanyu" asks for
    // "wujiang_guanyu". Changing a prefix means changing its number.
    if (view.starts_with("jiangling_"))
        return Text(std::to_string(PlayerCacheHooks::getJiangLingCount(Text(view.substr(10)))));
    if (view.starts_with("soul_"))
        return Text(std::to_string(PlayerCacheHooks::getJiangHunCount(Text(view.substr(5)))));
    return Text(std::to_string(PlayerCacheHooks::getPackageItemNum(_itemName)));
}

void DescProp::ShowDetail(Transform* trans, const Text& itemName, bool isDown, int32_t depth, bool isBiographies)
{
    if (isDown)
    {
        // isBiographies takes no part in the comparison, so pressing the same identifier again
        // keeps the description it was first built with.
        if (CompareName(itemName))
        {
            // Both badges go off first, since the branches below mostly switch on just their own
            // and would leave the previous item's badge showing.
            SetActive(soul, false);
            SetActive(jiangling, false);
            SetText(lbName, ZevDropHelper::ZevDropTitle(itemName));
            ZevAtlasHelper::ZevBindDropSprite(icon.Get(), itemName, false);
            SetText(lbDesc, isBiographies
                                ? ResTableFullNameWrapper::GetItem(Text("actor"), itemName, Text("biographies"))
                                : ZevDropHelper::ZevDropDescription(itemName));
            const std::string_view view = itemName.view();
            if (view.starts_with("soul_"))
            {
                SetActive(soul, true);
                ZevStarHelper::ZevBindHeadFrame(frame.Get(), 8, true);
            }
            else if (view.starts_with("wujiang_"))
                ZevStarHelper::ZevBindHeadFrame(frame.Get(), 0, true);
            else if (view.starts_with("jiangling_"))
            {
                ZevStarHelper::ZevBindHeadFrame(frame.Get(), 14, true);
                SetActive(jiangling, true);
            }
            else
            {
                // Chips share the soul badge but take an item frame coloured by ZevDropColor, not
                // a head frame.
                SetActive(soul, view.starts_with("chip_"));
                ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(itemName), true);
            }
        }
        if (haveCount)
        {
            // Outside the rebuild, so the amount is fresh on each press. It uses _itemName, not
            // the argument, because an empty argument leaves the former item on display.
            const bool shown = !HidesAmount(_itemName.view()) && !isBiographies;
            haveCount->gameObject().SetActive(shown);
            if (shown)
                SetText(haveCount, Text(Format(Localization::Localize(Text("package_haveCount")), {BindHaveCount()})));
        }
        SetOtherInfo(trans ? trans->position() : Vector3{}, depth);
    }
    ShowPanel(isDown);
}

void DescProp::ShowEuqipDetail(Transform* trans, const Text& equipName, bool isDown, int32_t depth, int32_t breakLevel)
{
    if (isDown)
    {
        // The same flow as ShowDetail, with texts from the equip table, breakLevel choosing the
        // frame, and no owned amount.
        if (CompareName(equipName))
        {
            SetText(lbName, ResTableFullNameWrapper::GetItem(Text("equip"), equipName, Text("title")));
            SetText(lbDesc, ResTableFullNameWrapper::GetItem(Text("equip"), equipName, Text("desp")));
            ZevAtlasHelper::ZevBindEquipSprite(icon.Get(), equipName, true);
            ZevStarHelper::ZevBindHeadFrame(frame.Get(), breakLevel, true);
            if (haveCount)
                haveCount->gameObject().SetActive(false);
            SetActive(soul, false);
            SetActive(jiangling, false);
        }
        SetOtherInfo(trans ? trans->position() : Vector3{}, depth);
    }
    ShowPanel(isDown);
}

void DescProp::ShowPanel(bool isDown)
{
    if (detailPanel)
        Utils::SetActive(Handle<GameObject>(detailPanel->gameObject()), isDown);
}

void DescProp::SetOtherInfo(Vector3 pos, int32_t depth)
{
    // Must run after the description is set, because it measures that label. Empty text counts as
    // 0 whatever height the label reports.
    newLbHeight = lbDesc && !lbDesc->text().empty() ? lbDesc->height() : 0;
    if (!detailPanel)
        return;
    detailPanel->depth = depth;
    detailPanel->transform().SetLocalPosition(SetPosition(pos));
}

Vector3 DescProp::SetPosition(Vector3 pos) const
{
    const ScaleManager* scaling = ScaleManager::instance();
    const float xOffset = scaling ? scaling->XOffset() : 1.0f;
    const float scale = scaling ? scaling->Scale() : 1.0f;
    // At most one correction applies, with the right edge tested first. At scale and offset 1, x
    // 500 becomes 445, x -500 becomes -400, and y 200 becomes 100 only if x needed no change.
    if (pos.x > xOffset * 445)
        pos.x = xOffset * 445;
    else if (pos.x < scale * -470)
        pos.x += scale * 100;
    else if (pos.y > scale * 170)
        pos.y -= scale * 100;
    return pos;
}

void ZevItemBase::OnPress(bool isDown)
{
    if (isNull)
        return;
    // A negative depth means not yet fixed. Without a controller it becomes 3 + 1 = 4, and later
    // presses reuse the value.
    if (depth < 0)
    {
        UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 3) + 1;
    }
    BindDesc(isDown);
}

// Derived cells can override this to show other details; when OnPress calls it, depth is already
// fixed.
void ZevItemBase::BindDesc(bool isDown)
{
    if (DescProp* popup = DescProp::instance())
        popup->ShowDetail(&transform(), itemName, isDown, depth, false);
}

ZEV_REGISTER_TYPE(DescProp);
ZEV_REGISTER_TYPE(ZevItemBase);
} // namespace zev
