/*
 * Lets the player edit a private copy of a legion's settings and sends the result in one request.
 * ZevBindValue makes the copy and shows it; the arrow handlers write into the copy, while the
 * chosen flag waits in flagName and the declaration in the input field. Edits pass through
 * SetChanged, which enables the button, and OnSureBtnZevClick checks and sends everything. A
 * successful reply is handed to the callback given at binding.
 */
#include "legion/legionset_zev_ui_manager.h"

#include "api/social/legion_api.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/utf16.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "gamedata/tables/zev_word_filter.h"
#include "legion/legion_common.h"
#include "legion/zev_legion_flag.h"
#include "legion/zev_legion_flag_list.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/legion.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{
using Panel = legionsetZevUIManager;
using namespace legion;

// Lengths are in UTF-16 units: 7 is refused, 8 to 54 are accepted and 55 is refused. A character
// outside the basic plane counts as two.
constexpr std::size_t SetDeclarationMin = 8;
constexpr std::size_t SetDeclarationLimit = 55; // this many units or more is too long

// Gives 0 while the facade or its system info is missing; the right level arrow then raises
// nothing.
int32_t MaxWuJiangLevel()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->maxWuJiangLevel : 0;
}
} // namespace

// Runs its body once. ZevBindValue may call it before the engine does, and the later call must not
// look up the widgets and wire the clicks again.
void Panel::Awake()
{
    if (awake)
        return;
    awake = true;
    const GameObject& root = gameObject();
    decInput = InputAt(root, 0);
    condLabel = LabelAt(root, 0);
    levelCondLabel = LabelAt(root, 1);
    decLabel = LabelAt(root, 2);
    condLeft = ObjectAt(root, 0);
    condRight = ObjectAt(root, 1);
    levelLeft = ObjectAt(root, 2);
    levelRight = ObjectAt(root, 3);
    changeBtn = ObjectAt(root, 4);
    legionList = Ensure<ZevLegionFlagList>(ObjectAt(root, 5));
    const auto wire = [&](std::size_t i, void (Panel::*handler)())
    {
        if (OnClickWrapper* click = ClickAt(root, i).Get())
            click->onClick = WhileAlive(*this, [this, handler](Handle<GameObject>) { (this->*handler)(); });
    };
    wire(0, &Panel::OnSureBtnZevClick);
    wire(1, &Panel::OnCondLeftZevClick);
    wire(2, &Panel::OnCondRightZevClick);
    wire(3, &Panel::OnLevelCondLeftZevClick);
    wire(4, &Panel::OnLevelCondRightZevClick);
}

void Panel::ZevBindValue(const Ref<ZevLegionInfo>& info, UpdateAction updateAction)
{
    Awake(); // bound in the frame the page is first shown, before the engine wakes a new component
    // A null info leaves a default record, so the handlers still have something to edit. With a
    // copy, unsent edits do not reach the caller's record.
    legionInfo = MakeRef<ZevLegionInfo>();
    if (info)
        legionInfo->CopyFrom(info);
    doUpdate = std::move(updateAction);
    const List<Ref<ZevLegionFlag>> flags = ZevLegionFlags();
    if (ZevLegionFlagList* list = legionList.Get())
    {
        // The rows must exist before one can be checked. The flag is matched by name and the first
        // match wins; with no match nothing is checked, yet flagName below still keeps the
        // legion's flag.
        list->UpdateList(flags, 0, false);
        for (const Ref<ZevLegionFlag>& flag : flags)
            if (flag->name == legionInfo->flag)
            {
                list->SetZevCheckedValue(flag);
                break;
            }
    }
    flagName = legionInfo->flag;
    SetPlayerText(decLabel, legionInfo->declaration.str());
    if (ui::Input* input = decInput.Get())
    {
        // Cleared before SetValue and filled after it, so the text set here does not count as
        // typing and a second bind does not add the handler twice.
        input->onChange.Clear();
        input->SetValue(legionInfo->declaration.str());
        input->onChange.Add({*this, &Panel::OnInputChangeEvent});
    }
    if (ZevLegionFlagList* list = legionList.Get())
    {
        list->SetOnDetailZevClick(Weak(*this, &Panel::OnSelectFlagZevClick));
    }
    BindValue();
    ZevButtonHelper::ZevSetButtonEnabledOrange(changeBtn.Get(), changed, false);
}

void Panel::BindValue()
{
    BindCond();
    BindLevelCond();
}

// Hides the arrow that would lead past either end of the conditions; the click handlers keep the
// value within 0 to 2 on their own as well.
void Panel::BindCond()
{
    const int32_t c = legionInfo ? legionInfo->addLegionCond : 0;
    SetActive(condLeft, c != ZevAddLegionCond::cond_verification);
    SetActive(condRight, c != ZevAddLegionCond::cond_nobody);
    SetText(condLabel, kit::Loc("addLegionCond_" + std::to_string(c)));
}

void Panel::BindLevelCond()
{
    const int32_t n = legionInfo ? legionInfo->needLevel : 0;
    // Levels 0 and 1 count as the lower end. With a maximum of 50, level 1 shows only the right
    // arrow, 2 to 49 show both and 50 only the left.
    if (n < 2)
    {
        SetActive(levelLeft, false);
        SetActive(levelRight, true);
    }
    else
    {
        SetActive(levelLeft, true);
        SetActive(levelRight, n < MaxWuJiangLevel());
    }
    SetText(levelCondLabel, std::to_string(n));
}

void Panel::OnCondLeftZevClick()
{
    if (legionInfo && legionInfo->addLegionCond > 0)
        --legionInfo->addLegionCond;
    BindCond();
    SetChanged();
}

void Panel::OnCondRightZevClick()
{
    if (legionInfo && legionInfo->addLegionCond < 2)
        ++legionInfo->addLegionCond;
    BindCond();
    SetChanged();
}

void Panel::OnLevelCondLeftZevClick()
{
    if (legionInfo && legionInfo->needLevel > 1)
        --legionInfo->needLevel;
    BindLevelCond();
    SetChanged();
}

void Panel::OnLevelCondRightZevClick()
{
    if (legionInfo && legionInfo->needLevel < MaxWuJiangLevel())
        ++legionInfo->needLevel;
    BindLevelCond();
    SetChanged();
}

void Panel::OnSelectFlagZevClick(const Ref<ZevLegionFlag>& flag)
{
    if (!flag)
        return;
    // The choice stays out of legionInfo, whose flag remains the one to compare with. Picking the
    // flag already in use therefore marks no change.
    flagName = flag->name;
    if (legionInfo && flagName != legionInfo->flag)
        SetChanged();
}

void Panel::OnInputChangeEvent(ui::Input*)
{
    OnInputChange();
}

void Panel::OnInputChange()
{
    const std::string text = InputText(decInput);
    SetPlayerText(decLabel, text);
    // The label follows each edit, but an empty text or the unchanged declaration does not enable
    // the button.
    if (!text.empty() && legionInfo && text != legionInfo->declaration.str())
        SetChanged();
}

void Panel::SetChanged()
{
    changed = true;
    ZevButtonHelper::ZevSetButtonEnabled(changeBtn.Get(), true, Text("ui_com_anniu1"), Text("ui_com_anniu8"), true);
}

void Panel::OnSureBtnZevClick()
{
    // The checks run from cheapest to last: no change, too short, too long. Each shows its own
    // message and sends nothing.
    if (!changed)
    {
        Warning(kit::Loc("Legion_noChange"));
        return;
    }
    const std::string text = InputText(decInput);
    const std::size_t length = Utf16Length(text);
    if (length < SetDeclarationMin)
    {
        Warning(kit::Loc("Legion_decMin"));
        return;
    }
    if (length >= SetDeclarationLimit)
    {
        Warning(kit::Loc("Legion_decMax"));
        return;
    }
    if (!legionInfo)
        return;
    auto request = MakeRef<LegionSetReq>();
    request->playerId = PlayerId();
    request->armyId = legionInfo->id;
    // The flag comes from flagName because legionInfo still holds the old one; condition and level
    // were edited in legionInfo itself.
    request->flag = flagName;
    request->addCond = legionInfo->addLegionCond;
    request->needLevel = legionInfo->needLevel;
    // The length was measured on the text as typed, before this filter runs.
    request->declaration = ZevWordFilter::FilterInvalid(Text(text));
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevLegionSet(*facade, request, Weak(*this, &Panel::OnLegionSetReply));
}

void Panel::OnLegionSetReply(const Ref<LegionSetResp>& reply)
{
    if (!reply)
        return;
    if (reply->status == LegionSetStatus::status_success)
    {
        // The caller gets the legion as the server returned it; the panel's own copy is not
        // rewritten here.
        if (doUpdate)
            doUpdate(reply->legion);
        return;
    }
    Warning(kit::Loc(kit::StatusKey("LegionSetStatus", reply->status)));
}

ZEV_REGISTER_TYPE(legionsetZevUIManager);
} // namespace zev
