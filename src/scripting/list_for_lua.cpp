/*
 * Lets Lua scripts fill a recycling list and drive its rows. Values given to InitUpdateList go to
 * the base list; when a row is bound, ZevBindValue first makes sure it carries a ListItemForLua,
 * whose own script then receives the value through SetItemData. Clicks travel the other way,
 * through DetailClick and BtnClick to callbacks stored by a script. Row scripts can also publish
 * functions in actionListForLua, which the list runs by index. The bindings at the end expose both
 * types to Lua.
 */
#include "scripting/list_for_lua.h"

#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "scripting/lua_binding.h"
#include "scripting/lua_helper.h"
#include "scripting/lua_objects.h"
#include "ui/template_containers.h"

#include <lua.hpp>

namespace zev::Client::Library
{
// The search restarts from the beginning after each removal, since a removal can join the text
// around it into a new match: "ui_ui_item_item_bag" becomes "ui_item_bag", then "bag". The 8 is
// the length of "ui_item_".
std::string ListItemForLua::ScriptName(std::string_view objectName)
{
    std::string name(objectName);
    for (size_t at = name.find("ui_item_"); at != std::string::npos; at = name.find("ui_item_"))
        name.erase(at, 8);
    return name;
}

void ListItemForLua::Awake()
{
    // Without a LuaHelper no view is built, and the hasLuaScript() checks turn the later calls
    // into no-ops.
    if (LuaHelper* host = LuaHelper::instance())
    {
        const std::string script = ScriptName(name());
        view = LuaView::Build(*host, script, script + ".lua", gameObject());
    }
    if (view.hasLuaScript())
    {
        // Set before InitOther, so that the script can already reach its component there.
        view.Set("behavior", Variant(ObjectHandle(this)));
        view.Call("InitOther");
    }
    if (const auto* clicks = GetComponent<OnClickContainer>())
    {
        // A container with a single wrapper sets the detail click and leaves the button click as
        // it was.
        if (!clicks->onClickWrappers.empty())
            onDetailZevClick = clicks->onClickWrappers[0];
        if (clicks->onClickWrappers.size() > 1)
            onBtnZevClick = clicks->onClickWrappers[1];
    }
}

void ListItemForLua::ZevDoBindValue(const Variant& value)
{
    if (view.hasLuaScript())
        view.Call("SetItemData", {value});
}

void ListItemForLua::OnDestroy()
{
    // The script is told first, while its view still exists; Release() then gives the view up.
    if (view.hasLuaScript())
        view.Call("OnDestroy");
    view.Release();
}

// The base list is given these methods, not the script's callbacks, so a callback assigned or
// replaced later takes effect at the next click.
void ListUIForLua::Awake()
{
    SetOnDetailZevClick(Weak(*this, &ListUIForLua::DetailClick));
    SetOnBtnZevClick(Weak(*this, &ListUIForLua::BtnClick));
}

// Lets go of the script functions held by the list; a click arriving afterwards finds them empty
// and does nothing.
void ListUIForLua::OnDestroy()
{
    btnClick = {};
    detailClick = {};
}

void ListUIForLua::DetailClick(const Variant& val)
{
    if (detailClick)
        detailClick(val);
}

void ListUIForLua::BtnClick(const Variant& val)
{
    if (btnClick)
        btnClick(val);
}

// A new table for each empty row: it equals no other value.
Variant ListUIForLua::CreateEmptyItem()
{
    LuaHelper* host = LuaHelper::instance();
    if (!host)
        return Variant::Shared(std::make_shared<int>(0));
    lua_State* L = host->state();
    lua_newtable(L);
    // The value is taken from the top of the stack before the pop, which leaves the stack as it
    // was found.
    Variant empty = lua::ScriptValue(L, -1);
    lua_pop(L, 1);
    return empty;
}

// A recycled row keeps the component from its earlier use, so a second one is not added.
Component& ListUIForLua::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ListItemForLua>())
        return *item;
    return row.AddComponent<ListItemForLua>();
}

void ListUIForLua::ZevBindValue(const Variant& val, GameObject& row)
{
    // Has to come before the base call, which binds the value to the row's item component.
    EnsureItem(row);
    ZevCheckedListBase<Variant>::ZevBindValue(val, row);
}

void ListUIForLua::InitUpdateList(const std::vector<Variant>& datas, int32_t index)
{
    UpdateList(List<Variant>(datas), index, false);
}

std::vector<ZevCheckedItemBase<Variant>*> ListUIForLua::Rows() const
{
    std::vector<ZevCheckedItemBase<Variant>*> rows;
    // Rows that are gone or lack the component stay in as null, so positions still match display
    // indices and callers must check for null.
    for (const Handle<GameObject>& row : ZevItems())
        rows.push_back(row ? row->GetComponent<ZevCheckedItemBase<Variant>>() : nullptr);
    return rows;
}

void ListUIForLua::SetChecked(int32_t index)
{
    const auto rows = Rows();
    if (index < 0 || index >= static_cast<int32_t>(rows.size()) || !rows[static_cast<size_t>(index)])
        return;
    // It is the row's value that gets checked, not its position.
    SetZevCheckedValue(rows[static_cast<size_t>(index)]->ZevValue());
}

// A bad row index, a bad action index or an empty function is ignored without an error.
void ListUIForLua::DoActionForItem(int32_t index, int32_t actionIndex)
{
    const auto rows = Rows();
    if (index < 0 || index >= static_cast<int32_t>(rows.size()) || !rows[static_cast<size_t>(index)])
        return;
    const auto& actions = rows[static_cast<size_t>(index)]->actionListForLua;
    if (actionIndex >= 0 && actionIndex < static_cast<int32_t>(actions.size()) &&
        actions[static_cast<size_t>(actionIndex)])
        actions[static_cast<size_t>(actionIndex)]();
}

void ListUIForLua::DoAction(int32_t index)
{
    if (index < 0)
        return;
    for (ZevCheckedItemBase<Variant>* row : Rows())
        if (row && static_cast<int32_t>(row->actionListForLua.size()) > index)
            if (const auto action = row->actionListForLua[static_cast<size_t>(index)])
                action();
}

// Works row by row in the order given: {2, 0} runs action 2 and then 0 on the first row before
// moving to the next. The size is tested again for each index, as an action may change the list.
void ListUIForLua::DoActions(const std::vector<int32_t>& indexs)
{
    for (ZevCheckedItemBase<Variant>* row : Rows())
    {
        if (!row || row->actionListForLua.empty())
            continue;
        for (const int32_t i : indexs)
            if (i >= 0 && i < static_cast<int32_t>(row->actionListForLua.size()))
                if (const auto action = row->actionListForLua[static_cast<size_t>(i)])
                    action();
    }
}

ZEV_REGISTER_TYPE(ListItemForLua);
ZEV_REGISTER_TYPE(ListUIForLua);

namespace
{
using Item = ListItemForLua;
// actionListForLua is read as a copy, so a script that changes the returned list must assign it
// back for the row to see it.
const auto listItemBinding =
    lua::Class<Item>("ListItemForLua")
        .Field("CanClickBtn", &Item::CanClickBtn)
        .Field("CanClickDetail", &Item::CanClickDetail)
        .Property<std::vector<std::function<void()>>>(
            "actionListForLua", [](Item& i) { return i.actionListForLua; },
            [](Item& i, std::vector<std::function<void()>> v) { i.actionListForLua = std::move(v); })
        .Property<bool>(
            "Checked", [](Item& i) { return i.ZevChecked(); }, [](Item& i, bool v) { i.SetZevChecked(v); })
        .Property<Variant>(
            "dataValue", [](Item& i) { return i.ZevValue(); }, [](Item& i, Variant v) { i.SetZevValue(v); })
        .Method("Refresh", &Item::Refresh);

using ListUI = ListUIForLua;
// Scripts depend on the quoted names, which can differ from the C++ ones: "Reposition" runs
// RepositionList.
const auto listUIBinding =
    lua::Class<ListUI>("ListUIForLua")
        .Field("btnClick", &ListUI::btnClick)
        .Field("detailClick", &ListUI::detailClick)
        .Property<Text>(
            "BtnTitle", [](ListUI& l) { return l.ZevBtnTitle(); }, [](ListUI& l, Text v) { l.SetBtnTitle(v); })
        .Property<Variant>(
            "CurCheckCheckedValue", [](ListUI& l) { return l.ZevCheckedValue(); },
            [](ListUI& l, Variant v) { l.SetZevCheckedValue(v); })
        .Method("DetailClick", &ListUI::DetailClick)
        .Method("BtnClick", &ListUI::BtnClick)
        .Method("SetPrefabName", &ListUI::SetPrefabName)
        .Method("SetEmptyIfNotFull", &ListUI::SetEmptyIfNotFull)
        .Method("InitUpdateList", &ListUI::InitUpdateList)
        .Method("UpdateValue", &ListUI::UpdateValue)
        .Method("Refresh", &ListUI::Refresh)
        .Method("SetChecked", &ListUI::SetChecked)
        .Method("DoActionForItem", &ListUI::DoActionForItem)
        .Method("DoAction", &ListUI::DoAction)
        .Method("DoActions", &ListUI::DoActions)
        .Method("Reposition", &ListUI::RepositionList);
} // namespace
} // namespace zev::Client::Library
