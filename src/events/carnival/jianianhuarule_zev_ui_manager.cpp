/*
 * Fills the rules window from up to two text parameters and closes it on a click. ZevInitOther
 * looks the labels up by index in the template, and ZevDoInitShow writes into them, so the lookup
 * has to come first.
 */
#include "events/carnival/jianianhuarule_zev_ui_manager.h"

#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"

namespace zev
{
using namespace events;

void jianianhuaruleZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    title = services::LabelAt(root, 0);
    content = services::LabelAt(root, 1);
}

void jianianhuaruleZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Both parameters are optional and checked one by one: with only a title passed, the content
    // label keeps its template text.
    if (pars && pars.Count() > 0)
        SetText(title, pars[0].AsString());
    if (pars && pars.Count() > 1)
        SetText(content, pars[1].AsString());
    GameObject& root = gameObject();
    // Click slots 0 and 1 share one handler, tied to the window's lifetime because it captures
    // `this`.
    for (std::size_t i = 0; i < 2; ++i)
        jiangli::OnClick(ClickAt(root, i), WhileAlive(*this, [this] { OnCloseBtnZevClick(Variant()); }));
    if (onFinished)
        onFinished();
}

void jianianhuaruleZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(jianianhuaruleZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &jianianhuaruleZevUIManager::OnCloseBtnZevClick);
} // namespace zev
