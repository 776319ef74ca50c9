#pragma once

#include "core/hook_registry.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class UI3DFX;
struct FifthActivity;
struct FirstActivity;
struct FourthActivity;
struct LeftData;
struct LeftSingledata;
struct SecondActivity;
struct SixthActivity;
struct ThirdActivity;
struct TotalDataResp;
/// The carnival's class-wide state, which the hub and its panels share and which outlives the hub window: the
/// stored "getActivityList" reply, the list's depth, the selected type, the stale-exchange flag, the currency
/// snapshot and each panel class's record of its latest showing. Reset with the Engine and at logout.
struct JiaNianHuaState
{
    inline static Ref<TotalDataResp> totaldataresp;
    inline static int32_t depth = 0;
    inline static int32_t activityType = 0;
    inline static bool isSocket = false;
    inline static int32_t playInfo_gold = 0;
    inline static int64_t playInfo_silver = 0;

    inline static Ref<FirstActivity> dachongzhiItems, daixiaofeiItems, leijixiaofeiItems, leijichongzhiItems,
        leijidengluItems, lianxuchongzhiItems;
    inline static Ref<ThirdActivity> leijiduihuanItems;
    inline static Ref<FourthActivity> xianshiItems, dayxianshiItems, dayqianggouItems;
    inline static Ref<SecondActivity> xiaofeirankItems, zhanlirankrankItems;
    inline static Ref<FifthActivity> taskItems;
    inline static int32_t taskActivityType = 0;
    // The bulletin (22), the zone flash sale (17) and the exchange (11).
    inline static Ref<SixthActivity> contentData;
    inline static Ref<FourthActivity> qianggouItems;
    inline static Ref<ThirdActivity> duihuanItems;
    inline static int32_t duihuanActivityId = 0;

    /// The stored reply, an empty one until the first is stored.
    static TotalDataResp& Total();
    static void Clear();

    static auto Members()
    {
        return ZEV_HOOKS(totaldataresp, depth, activityType, isSocket, playInfo_gold, playInfo_silver,
                         dachongzhiItems, daixiaofeiItems, leijixiaofeiItems, leijichongzhiItems, leijidengluItems,
                         lianxuchongzhiItems, leijiduihuanItems, xianshiItems, dayxianshiItems, dayqianggouItems,
                         xiaofeirankItems, zhanlirankrankItems, taskItems, taskActivityType, contentData,
                         qianggouItems, duihuanItems, duihuanActivityId);
    }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

/// Look-ups of the activity list: the first record in list order, or none.
namespace LeftDataFind
{
[[nodiscard]] Ref<LeftSingledata> FindLeftSingledataId(const Ref<LeftData>& data, int32_t activityId);
[[nodiscard]] Ref<LeftSingledata> FindLeftSingledataType(const Ref<LeftData>& data, int32_t activityType);
} // namespace LeftDataFind

/// The base of every carnival panel: its own UI panels (raised above the hub's list when shown), its 3D
/// effects (restarted on every load), the hub's refresh action and the received-items popup kept between claims.
class JiaNianHuaUIBase : public Behaviour
{
public:
    static constexpr const char* Group = "jianianhua";

    std::vector<Handle<ui::Panel>> panels;
    std::vector<Handle<UI3DFX>> fxs;
    std::function<void()> onUpdate;
    Handle<GameObject> viewObj;

    void Awake() override;
    virtual void LoadValue();
    virtual void UpdateValue();
    virtual void OnCloseBtnClick(const Variant& sender);
    void OnDestroy() override;

    /// Activates the panel, raises its panels above the hub's list, takes the hub's refresh action and the top
    /// bar's update-other action, then loads its values.
    void Show(std::function<void()> update);

    /// Re-activates obj, or loads the window template and the others into the group "jianianhua" and creates the
    /// panel under parent with the class named typeName; then hands the panel object on.
    static void Show(GameObject* parent, GameObject* obj, const Text& windowTemplate, const std::string& typeName,
                     std::function<void(GameObject&)> onFinished, std::vector<std::string> otherTemplates);

    /// Shows a panel class's object with the hub's refresh and gives the object to cacheObj.
    static void Finish(GameObject& object, const std::function<void()>& update,
                       const std::function<void(GameObject*)>& cacheObj);

    static void SetPositionX(GameObject* obj, float x);
    static void EnableButton(GameObject* btn);
    static void DisableButton(GameObject* btn);
    [[nodiscard]] static std::string CompleteZero(int64_t num);

protected:
    /// The top bar's update-other action is released only by the panel that holds it.
    bool releasesTopBar = true;
};
} // namespace zev
