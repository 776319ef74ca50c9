/*
 * Fills one row of the robbery list from a record, in a held or a lost variant. Awake looks up the
 * widgets and splits the outcome text once; ZevDoBindValue then indexes that result directly, so
 * Awake has to run before the first bind.
 */
#include "nationwar/escort/zev_hu_bao_rob_record_item.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/escort/escort_widgets.h"
#include "protocol/messages/nation_war_escort.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>
#include <vector>

namespace zev
{
namespace
{
using escort_widgets::SetActive;
} // namespace

// Cuts at each underscore and keeps empty pieces: "Won_Lost" gives {"Won", "Lost"}, "Won_" gives
// {"Won", ""} and "Won" gives {"Won", "Won"}. Callers can therefore read indexes 0 and 1 without a
// size check.
std::vector<std::string> ZevHuBaoRobRecordItem::SplitResults(const std::string& text)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find('_'); at != std::string::npos; at = text.find('_', from))
    {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The rest after the last underscore, or the whole text when there was none.
    parts.push_back(text.substr(from));
    if (parts.size() < 2)
        return {text, text};
    return parts;
}

void ZevHuBaoRobRecordItem::Awake()
{
    const GameObject& o = gameObject();
    nickName = At(o, &UILabelContainer::labels, 0);
    level = At(o, &UILabelContainer::labels, 1);
    desp = At(o, &UILabelContainer::labels, 2);
    val = At(o, &UILabelContainer::labels, 3);
    gold = At(o, &UILabelContainer::labels, 4);
    battleResult = At(o, &UILabelContainer::labels, 5);
    winObj = At(o, &ObjectListContainer::pars, 0);
    loseObj = At(o, &ObjectListContainer::pars, 1);
    valIcon = At(o, &UISpriteContainer::sprites, 0);
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    // The button's own object is what gets hidden later, so it needs no slot in the object list.
    if (OnClickWrapper* click = onBtnZevClick.Get())
        revengeObj = Handle<GameObject>(click->gameObject());
    resultBattle = SplitResults(kit::Loc("PVP_resultBattle"));
}

void ZevHuBaoRobRecordItem::ZevDoBindValue(const Ref<ZevRobRecord>& record)
{
    if (!record)
        return;
    if (record->isWin)
    {
        SetText(battleResult, resultBattle[0]);
        SetActive(winObj, true);
        SetActive(loseObj, false);
    }
    else
    {
        SetText(battleResult, resultBattle[1]);
        SetActive(winObj, false);
        SetActive(loseObj, true);
        // Losses are written only for a lost convoy; a held one leaves these two labels and the
        // icon untouched.
        SetText(gold, std::to_string(record->gold));
        SetText(val, std::to_string(record->val));
        if (ui::Sprite* s = valIcon.Get())
            ZevAtlasHelper::ZevBindSprite(s, Text("atlas_hdlt"), ZevHuBaoTbl::GetIcon(record->type), true);
    }
    // Comes after the outcome text is set, so the label is fitted to the new text.
    if (ui::Label* l = battleResult.Get())
        l->MakePixelPerfect();
    SetText(nickName, record->nickName.str());
    SetText(level, ZevStarHelper::ZevLevelFormat(record->level).str());
    const Text name = ResTableFullNameWrapper::GetItem(
        Text(ZevHuBaoTbl::HuBao_tbl), ZevHuBaoTbl::GetKey(record->type, record->grade), Text(ZevHuBaoTbl::HuBao_name));
    SetText(desp, Format(kit::Loc("hubaorobdesp"), {FormatArg(record->time), FormatArg(name)}));
    // A robbery already avenged offers no second revenge.
    SetActive(revengeObj, !record->revenged);
}

ZEV_REGISTER_TYPE(ZevHuBaoRobRecordItem);
} // namespace zev
