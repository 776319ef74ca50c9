/*
 * Lets the player pick a legion flag and passes its name to a callback given as the first
 * parameter. ZevInitOther sets up the list and its click handler, then ZevDoInitShow stores the
 * callback and shows the flags. Choosing a flag leaves the window and runs the callback
 * afterwards; closing leaves without calling it.
 */
#include "legion/choose_legion_flag_zev_ui_manager.h"

#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "legion/flag_window_steps.h"
#include "legion/legion_common.h"
#include "legion/zev_legion_flag.h"
#include "legion/zev_legion_flag_list.h"

#include <utility>

namespace zev
{
using namespace legion;

void ChooseLegionFlagZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    scrollView = ObjectAt(gameObject(), 0);
    legionList = Ensure<ZevLegionFlagList>(scrollView);
    if (ZevLegionFlagList* list = legionList.Get())
        list->SetOnDetailZevClick(Weak(*this, &ChooseLegionFlagZevUIManager::OnSelectFlagZevClick));
}

void ChooseLegionFlagZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // With no parameters the callback is null, and choosing a flag then just returns.
    chooseFlagAction = pars && pars.Count() > 0 ? ParFunction<void(const Text&)>(pars[0]) : nullptr;
    ShowFlagsCached(Group, legionList, std::move(onFinished));
    BindShade();
}

void ChooseLegionFlagZevUIManager::ZevAfterReloadValue()
{
    BindShade();
}

void ChooseLegionFlagZevUIManager::BindShade()
{
    BindShadeTo(*this, Weak(*this, &ChooseLegionFlagZevUIManager::OnCloseZevClick));
}

void ChooseLegionFlagZevUIManager::OnSelectFlagZevClick(const Ref<ZevLegionFlag>& flag)
{
    if (!flag)
        return;
    const Text name = flag->name;
    // Name and callback are copied into locals so that the lambda needs neither this window nor
    // the flag when it runs.
    const auto action = chooseFlagAction;
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [action, name]
                  {
                      if (action)
                          action(name);
                  });
}

void ChooseLegionFlagZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(ChooseLegionFlagZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseZevClick", &ChooseLegionFlagZevUIManager::OnCloseZevClick);
} // namespace zev
