/*
 * Hands the finished battle's record to the window's script and shows the answer that comes back
 * through LoadValue. ZevDoInitShow stores the parameters first, since both ways on need them: the
 * script path waits for LoadValue, and without a script function LoadValue is called at once with
 * an answer built from the record. Both end in the base's LoadBattleEndValue.
 */
#include "battle/view/end/battle_end_lua_ui.h"

#include "api/city/inventory_api.h"
#include "api/facade.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "engine/base/log.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "protocol/messages/battle.h"
#include "ui/script_view.h"

#include <memory>
#include <utility>

namespace zev
{
namespace
{
// Blank names are kept here; GetBattleEndResp leaves them out later.
List<Text> OwnNames(const BattleEndInfo* record)
{
    auto names = List<Text>::New();
    if (record)
        for (const PlayerInfoOnBattleEnd& line : record->playerInfo)
            names.Add(Text(line.name));
    return names;
}
} // namespace

void BattleEndLuaUI::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    if (ScriptView* view = scriptView())
        view->Set(ViewEntry, Variant(ObjectHandle(this)));
}

void BattleEndLuaUI::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.IsNull() ? 0 : pars.Count();
    info = count > 0 ? pars[0].AsShared<BattleEndInfo>() : nullptr;
    // The damage records sit at index 2, behind record and duration, so at least three parameters
    // are needed.
    hurtRecords = count > 2 ? HurtRecordsOf(pars[2]) : List<Ref<ZevHurtRecord>>::New();
    const ZevHttpWrapper* facade = kit::Facade();
    allWuJiangNames = facade ? GetAllWuJiangNames(*facade) : List<Text>::New();
    ScriptView* view = scriptView();
    if (view && view->Has("LoadValue"))
    {
        const Variant record = count > 0 ? pars[0] : Variant();
        // onFinished is moved into a shared Action that the script can hold; until it is run, the
        // window change stays open.
        view->Call("LoadValue", {record, Variant::Shared(std::make_shared<Action>(std::move(onFinished)))});
        return;
    }
    // Waiting for a script that is not there would leave the finished battle on screen.
    LogWarning("BattleEndLuaUI: " + gameObject().name + " has no script LoadValue; the local answer is shown");
    LoadValue(GetBattleEndResp(info && info->isWin, OwnNames(info.get())), std::move(onFinished));
}

void BattleEndLuaUI::LoadValue(const Ref<ZevBattleEndResp>& resp, Action onFinshed)
{
    Ref<ZevBattleEndResp> shown = resp;
    if (!shown)
    {
        LogWarning("BattleEndLuaUI: the script gave no answer; the local one is shown");
        // A missing record counts as a defeat with no generals.
        shown = GetBattleEndResp(info && info->isWin, OwnNames(info.get()));
    }
    battleEndRespInfo = shown;
    LoadBattleEndValue(shown, std::move(onFinshed), nullptr);
}

void BattleEndLuaUI::ShowHurtNumber(ui::Label* label, int64_t hurt)
{
    // A null label becomes an empty handle, which AddCount checks before each write.
    StartRoutine(AddCount(label ? Handle<ui::Label>(*label) : Handle<ui::Label>(), hurt));
}

void BattleEndLuaUI::LuaShowLevelUp()
{
    StartRoutine(ShowLevelUp(Handle<BattleEndManager>(*this)));
}

ZEV_REGISTER_TYPE(BattleEndLuaUI).Base<BattleEndManager>();
} // namespace zev
