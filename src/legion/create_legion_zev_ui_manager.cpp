/*
 * Runs the window that founds a legion, from opening to the server's answer. Opening stores the
 * price and the update action, sets a default flag and fills the flag list, whose clicks replace
 * that flag. Confirming passes the typed name and declaration through CreateRefusal, then the gold
 * check, then a dialog; Send runs once that dialog is accepted. The reply's status decides whether
 * the window stays for another name or closes together with the one beneath it.
 */
#include "legion/create_legion_zev_ui_manager.h"

#include "api/social/legion_api.h"
#include "boot/gen_sdk_helper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/utf16.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "gamedata/tables/zev_word_filter.h"
#include "legion/add_legion_zev_ui_manager.h"
#include "legion/flag_window_steps.h"
#include "legion/legion_common.h"
#include "legion/legion_hooks.h"
#include "legion/zev_legion_flag_list.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/player_info.h"
#include "protocol/requests/legion.h"

#include <utility>

namespace zev
{
namespace
{
using namespace legion;

constexpr int32_t NameMinWidth = 4;
constexpr int32_t NameMaxWidth = 16;
// Eight units are accepted, while the limit below is itself refused, so a declaration may hold 8
// to 54 units.
constexpr std::size_t DeclarationMin = 8;
constexpr std::size_t DeclarationLimit = 55; // this many units or more is too long
} // namespace

namespace legion
{
// Steps through the UTF-8 bytes one character at a time, reading each character's length from its
// lead byte, so the text must be well-formed UTF-8. An empty name has width 0.
int32_t NameWidth(const std::string& name)
{
    int32_t width = 0;
    for (std::size_t i = 0; i < name.size();)
    {
        const auto lead = static_cast<unsigned char>(name[i]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character = name.substr(i, bytes);
        const auto units = static_cast<int32_t>(Utf16Length(character));
        // A code above 255 counts twice; a pair of surrogates is two units, each above 255.
        const bool wide = bytes > 2 || (bytes == 2 && lead >= 0xC4);
        // Lead 0xC4 splits the two-byte characters: U+00FF is C3 BF and adds 1, U+0100 is C4 80
        // and adds 2. A four-byte character is two units and adds 4.
        width += wide ? 2 * units : units;
        i += bytes;
    }
    return width;
}

// Stops at the first rule broken, so a bad name hides a bad declaration. The caller passes the
// returned key on for localisation and takes an empty one as acceptance.
Text CreateRefusal(const std::string& name, const std::string& declaration)
{
    const int32_t width = NameWidth(name);
    // Both bounds are inclusive: four ASCII letters or two wide characters are enough, and sixteen
    // letters or eight wide characters still fit.
    if (width < NameMinWidth)
        return Text("warning_LegionNameTooShort");
    if (width > NameMaxWidth)
        return Text("warning_LegionNameTooLong");
    // Blanks count towards the width, so a lone space is reported as too short before this test is
    // reached.
    if (name.find(' ') != std::string::npos || name.find('\t') != std::string::npos)
        return Text("warning_LegionName_no_blank");
    if (!ZevWordFilter::IsValid(Text(name)))
        return Text("warning_legionName_invalid");
    // The declaration is measured in plain UTF-16 units; wide characters don't count double as
    // they do in the name.
    const std::size_t length = Utf16Length(declaration);
    if (length < DeclarationMin)
        return Text("Legion_decMin");
    if (length >= DeclarationLimit)
        return Text("Legion_decMax");
    return Text("");
}
} // namespace legion

// Creation

void createLegionZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    const GameObject& root = gameObject();
    gold = LabelAt(root, 0);
    nameInput = InputAt(root, 0);
    decInput = InputAt(root, 1);
    legionList = Ensure<ZevLegionFlagList>(ObjectAt(root, 0));
    if (ZevLegionFlagList* list = legionList.Get())
        list->SetOnDetailZevClick(Weak(*this, &createLegionZevUIManager::OnSelectFlagZevClick));
}

void createLegionZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // With no parameters the price is 0, and updateAction keeps the value it had.
    const size_t n = pars ? pars.Count() : 0;
    goldCount = n > 0 ? pars[0].AsInt() : 0;
    if (n > 1)
        updateAction = pars[1];
    SetText(gold, std::to_string(goldCount));
    if (ui::Input* input = decInput.Get())
        input->SetValue(kit::Loc("declaration_legion"));
    // Set again on each opening, so a flag picked earlier doesn't carry over.
    flagName = Text("ui_skill_sunjian0");
    // The base version isn't called here; the shared step takes onFinished over and runs it.
    ShowFlagsCached(Group, legionList, std::move(onFinished));
}

void createLegionZevUIManager::ZevDoAfterEnable()
{
    BindShadeTo(*this, Weak(*this, &createLegionZevUIManager::OnCloseZevClick));
}

void createLegionZevUIManager::OnSelectFlagZevClick(const Ref<ZevLegionFlag>& flag)
{
    if (flag)
        flagName = flag->name;
}

void createLegionZevUIManager::OncreatelegionZevClick(const Variant&)
{
    const std::string name = InputText(nameInput);
    const std::string declaration = InputText(decInput);
    if (const Text refusal = CreateRefusal(name, declaration); !refusal.IsNullOrEmpty())
    {
        ZevShowWarning(kit::Loc("tip"), kit::Loc(refusal.str()), kit::Loc("sure"), nullptr, false);
        return;
    }
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    // A missing player record is treated like too little gold. Holding exactly the price is
    // enough: 200 gold passes at a price of 200.
    if (!player || player->gold < goldCount)
    {
        ZevShowAlertView(kit::Loc("BuyTitle"), kit::Loc("buy_gold"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                         WhileAlive(*this, [this] { RechargeRoute(*this, updateAction); }), false);
        return;
    }
    // The dialog keeps copies of the checked texts, so edits made in the boxes meanwhile aren't
    // sent unchecked. The flag is read later, in Send.
    ZevShowAlertView(kit::Loc("tip"), kit::Loc("Create_hint"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                     WhileAlive(*this, [this, name, declaration] { Send(name, declaration); }), false);
}

void createLegionZevUIManager::Send(const std::string& name, const std::string& declaration)
{
    auto request = MakeRef<ZevCreateLegionReq>();
    request->name = Text(name);
    request->flag = flagName;
    // Only the declaration is masked; a name the filter rejects was already refused in
    // CreateRefusal.
    request->decalaration = ZevWordFilter::FilterInvalid(Text(declaration));
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevCreateLegion(
        *facade, request,
        WhileAlive(*this,
                   [this, name](const Ref<ZevCreateLegionResp>& reply)
                   {
                       if (!reply)
                           return;
                       // A taken name leaves through its own branch, before the toast and the
                       // closing, so the declaration and flag stay for the next try.
                       if (reply->status == ZevCreateLegionStatus::status_sameName)
                       {
                           if (ui::Input* input = nameInput.Get())
                               input->SetValue("");
                           ZevShowWarning(kit::Loc("tip"), kit::Loc("warning_samelegionName"), kit::Loc("sure"),
                                          nullptr, false);
                           return;
                       }
                       kit::Toast(kit::StatusKey("createLegionStatus", reply->status));
                       const Handle<GameObject> sender(gameObject());
                       if (reply->status != ZevCreateLegionStatus::status_success)
                       {
                           ZevReturnBack(sender, 2, nullptr);
                           return;
                       }
                       if (GenSDKHelper* sdk = GenSDKHelper::instance())
                           sdk->LogCreateGroupEvent(Text(name), flagName);
                       LegionHooks::resetLegionChat(Text(std::to_string(reply->legionId)));
                       // The closing callback captures just the player record and not this window,
                       // which is being closed. Copying the record comes first there, so the top
                       // bar update and the broadcast follow with the new gold in place.
                       const Ref<ZevPlayerInfo> playerInfo = reply->playerInfo;
                       ZevReturnBack(sender, 2,
                                     [playerInfo]
                                     {
                                         if (ZevHttpWrapper* facade = Facade(); facade && facade->ZevPlayerInfo())
                                             facade->ZevPlayerInfo()->CopyFrom(playerInfo);
                                         if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                             top->UpdateValue();
                                         if (auto* bus = MsgCenter::instance())
                                             bus->Broadcast(ZevWorkMsg::Notify_RestartLegion, Variant());
                                     });
                   }));
}

void createLegionZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The click handlers are registered under string names, which must change along with the methods.
// The flag click isn't listed because ZevInitOther connects it directly.
ZEV_REGISTER_TYPE(createLegionZevUIManager)
    .Base<UIManager>()
    .Handler("OncreatelegionZevClick", &createLegionZevUIManager::OncreatelegionZevClick)
    .Handler("OnCloseZevClick", &createLegionZevUIManager::OnCloseZevClick);
} // namespace zev
