#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <map>

namespace zev
{
class JiaNiaHuaList;
class TextureLoader;
class UI3DFX;
class ZevHttpWrapper;
struct LeftSingledata;
struct TotalDataResp;
namespace ui
{
class Label;
}

/// The carnival "ui_win_jianianhua": the server's running activities on the left, the selected one's title,
/// description, background and countdown above, and its panel (chosen by the activity type) in the panel area.
/// Parameters: 1 a "getActivityList" reply (none: the window asks itself), 2 the activity type to select.
/// Template: labels 0 title, 1 time, 2 content, 3 day count, 4 time caption, 5 day caption; objects 0 the list,
/// 1 the panel area, 2 the rule button; effect 0 the lantern; texture 0 the top background.
class jianianhuaZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "jianianhua";
    static constexpr const char* RowTemplate = "ui_item_jianianhua";

    /// The list of the hub shown last (none once it is gone).
    inline static Handle<JiaNiaHuaList> jianianhuaList;

    Handle<ui::Label> title, time, content, dayLabel, timeDesp, dayDesp;
    Handle<TextureLoader> topBackGround;
    Handle<UI3DFX> denglong;
    Handle<GameObject> window, checkBtn;
    Ref<LeftSingledata> curLeftSingledata;
    Text activityRule = Text(""), activityTitle = Text("");
    Handle<GameObject> currentObj;
    Handle<GameObject> daychongzhiObj, dayxiaofeiObj, leijixiaofeiObj, leijichongzhiObj, leijidengluObj,
        lianxuchongzhiObj, xiaofeirankObj, zhanlirankObj, duihuanObj, leijiduihuanObj, xianshiObj, dayxianshiObj,
        dayqianggouObj, qianggouObj, taskObj, bulletinBoardObj;
    std::map<int32_t, Handle<GameObject>> luaUIObjs;

    // The class-wide operations the panels use.
    static void updateplayerdata();
    static void addJiaNianHuaList(const Ref<TotalDataResp>& reply);
    /// Refetches the activities when gold or silver differ from the snapshot.
    static void UpdateAll();
    /// Refetches the activities and only stores the reply.
    static void UpdateDuiHuan();
    /// The request the hub, the main city's button and the script bridge send.
    static void SendActivityList(ZevHttpWrapper& facade, std::function<void(const Ref<TotalDataResp>&)> onReply);

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoAfterEnable() override;
    void ZevDeActive() override;
    void ZevdoUnhide() override;
    void ZevDoShowUI() override;
    void ZevDoShow3D() override;
    void ZevAfterReloadValue() override;
    void OnDestroy() override;

    void LoadValue();
    /// Rebinds the rows of every stored record that shows.
    void UpdateValue();
    void OnJiaNianHuaItemZevClick(const Ref<LeftSingledata>& val);
    void ChangeWindow();
    void HideObj(const Handle<GameObject>& obj);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnCheckBtnZevClick(const Variant& sender);

    /// The panel class a type opens ("" for the types whose panels come later).
    [[nodiscard]] static const char* PanelClassOf(int32_t activityType);

private:
    void ShowViewData(const Ref<LeftSingledata>& selected, Action onFinished);
    void BindList();
    void ShowPanel(const LeftSingledata& val);
    static Routine ReduceEndTime(Handle<jianianhuaZevUIManager> self);
    static Routine ShowTime(Handle<jianianhuaZevUIManager> self);
    static Routine ShowContentLater(Handle<jianianhuaZevUIManager> self);
    static void Select(const Ref<LeftSingledata>& record);
};
} // namespace zev
