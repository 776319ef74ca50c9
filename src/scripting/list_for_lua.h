#pragma once

#include "engine/base/variant.h"
#include "scripting/lua_view.h"
#include "ui/lists/zev_checked_list_base.h"

#include <functional>
#include <string>
#include <vector>

namespace zev::Client::Library
{
/// A list row driven by the script named like its object without "ui_item_" (chunk name + ".lua"):
/// a bound value goes to the view's "SetItemData"; the first click wrapper of the row's click
/// container is its detail click, the second its button click.
class ListItemForLua final : public ZevCheckedItemBase<Variant>
{
public:
    LuaView view;
    bool CanClickBtn = true;
    bool CanClickDetail = true;

    /// The object name with every "ui_item_" removed.
    [[nodiscard]] static std::string ScriptName(std::string_view objectName);

    bool ZevCanClickDetail() override { return CanClickDetail; }
    bool ZevCanClickBtn() override { return CanClickBtn; }
    void ZevDoBindValue(const Variant& value) override;
    void Refresh() { ZevRefresh(); }

    void Awake() override;
    void OnDestroy() override;
};

/// A checked recycling list of script values whose rows are ListItemForLua: the row template, the
/// empty fill and the row clicks (`btnClick`, `detailClick`) are set by a script. Row and action
/// indices are 0-based.
class ListUIForLua final : public ZevCheckedListBase<Variant>
{
public:
    std::function<void(Variant)> btnClick;
    std::function<void(Variant)> detailClick;
    std::string _prefabName;
    bool _addEmptyIfNotFull = false;

    void DetailClick(const Variant& val);
    void BtnClick(const Variant& val);
    void SetPrefabName(const std::string& objName) { _prefabName = objName; }
    void SetEmptyIfNotFull(bool needFullEmpty) { _addEmptyIfNotFull = needFullEmpty; }
    // Hides the list's own InitUpdateList() on purpose: the script binding takes this one's address.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    // NOLINTNEXTLINE(clang-diagnostic-overloaded-virtual)
    void InitUpdateList(const std::vector<Variant>& datas, int32_t index);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    void UpdateValue(const Variant& data) { ZevUpdateValue(data); }
    void Refresh() { ZevRefresh(); }
    void RepositionList() { Reposition(); }
    void SetBtnTitle(const Text& title) { SetZevBtnTitle(title); }
    /// The checked value becomes the value of row `index` (display order); nothing without that row.
    void SetChecked(int32_t index);
    void DoActionForItem(int32_t index, int32_t actionIndex);
    void DoAction(int32_t index);
    void DoActions(const std::vector<int32_t>& indexs);

    Variant CreateEmptyItem() override;
    [[nodiscard]] Text TemplateName() const override { return Text(_prefabName); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return _addEmptyIfNotFull; }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Variant& val, GameObject& row) override;

    void Awake() override;
    void OnDestroy() override;

private:
    /// The checked row component of each current row, in display order (null where there is none).
    [[nodiscard]] std::vector<ZevCheckedItemBase<Variant>*> Rows() const;
};
} // namespace zev::Client::Library
