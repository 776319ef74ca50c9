#pragma once

#include "boot/start/zev_choose_first_wujiang_content.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
namespace ui
{
class Label;
} // namespace ui
struct FirstWuJiangList;
struct WujiangInfo;

/// The first-general choice of a new role: three offered generals stand in the 3D scene "xrjm"; the one chosen
/// is reported to the server ("confirmFirstWujiang") before the prologue opens. Its slots are the window's
/// ZevChooseFirstWujiangContent components in order. A window behaviour on the template's instance; main thread
/// only.
class ChooseFirstWujiang final : public UIManager
{
public:
    static constexpr const char* Scene = "xrjm";
    static constexpr const char* CameraName = "cfwLookForCam";

    std::vector<Handle<ZevChooseFirstWujiangContent>> chooseWuJiangs;
    int32_t chooseIndex = -1;
    List<Ref<WujiangInfo>> wujiangs;
    Text nickName;
    Handle<GameObject> cfwCam;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ChooseFirst"); }
    /// Asks for the offered generals, caches their models and the scene, then loads them; a failed request is
    /// logged and leaves the window unfinished.
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoEnable() override;
    void ZevDoShow3D() override;
    void OnDisable() override;

    void Onwujiang1ZevClick(const Variant& sender);
    void Onwujiang2ZevClick(const Variant& sender);
    void Onwujiang3ZevClick(const Variant& sender);
    void OnConfirmNickNameZevClick(const Variant& sender);
    /// Shows the marker of that slot only.
    void Choose(int32_t index);

private:
    void ZevAfterList(const Ref<FirstWuJiangList>& list, Action onFinished);
    void ZevAfterCached(const Action& onFinished);
    void ZevAfterConfirm(const Text& error, const Text& accStr);
};
} // namespace zev
