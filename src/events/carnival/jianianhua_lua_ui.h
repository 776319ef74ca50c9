#pragma once

#include "events/carnival/jianianhua_ui_base.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zev
{
class ScriptView;
struct SigleActivityResp;

inline constexpr const char* jianianhuaLuaClassName = "JiaNianHuaLuaUI";

/// The panel of an activity type without a panel class: the script "activity" + type, run in its own
/// environment, draws it from the "getSigleActivity" payload. Without the script it shows its template.
class JiaNianHuaLuaUI final : public JiaNianHuaUIBase
{
public:
    std::unique_ptr<ScriptView> viewTable;
    bool hasLuaScript = false;
    std::string luaName;
    int32_t curActivityType = 0;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj, int32_t activityType);
    /// "activity23" for the object of activity type 23; the type is the number after "activity" (0 without one).
    static std::string ScriptNameOf(const std::string& objectName);
    static int32_t TypeOf(const std::string& scriptName);

    JiaNianHuaLuaUI();
    ~JiaNianHuaLuaUI() override;
    void Awake() override;
    void LoadValue() override;
    void OnDestroy() override;
    /// Hands a reply's payload to the script: decoded bytes only, never a partly decoded text.
    void OnReply(const Ref<SigleActivityResp>& reply);
};
} // namespace zev
