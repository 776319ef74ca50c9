/*
 * Decides which gift buttons the activity popup shows and leads each working button back through
 * the main window. Opening reads the rules and the player's level once and reports finished
 * straight away. The close, month card and login handlers go through ZevBackToMain, which acts
 * only after the return and only if the main window is then current. The login gift goes on from
 * there to the reward centre.
 */
#include "events/tasks/huodong_zev_ui_manager.h"

#include "api/shop/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/tasks/huodong_steps.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <utility>

namespace zev
{
using namespace events;

namespace
{
constexpr const char* RewardTabHandler = "ZevOnJiangLiItemZevClick";
} // namespace

void ZevBackToMain(UIManager& window, std::function<void(UIManager& main)> action)
{
    // The callback looks up the current window anew and does not touch `window`, which may be gone
    // by then. If another window is current, the action is dropped.
    window.ZevReturnBack(Handle<GameObject>(window.gameObject()),
                         [action = std::move(action)]
                         {
                             UIController* controller = UIController::instance();
                             auto* main = controller ? dynamic_cast<mainZevUIManager*>(controller->uiManager.Get())
                                                     : nullptr;
                             if (main && action)
                                 action(*main);
                         });
}

void ZevOpenRewardTab(int32_t tab)
{
    ChangeTo("ui_win_jiangli", true,
             [tab]
             {
                 // The tab can only be selected once the centre is there, so this runs as the
                 // shown callback. The handler is called by name, so RewardTabHandler has to match
                 // the name that window registers.
                 UIController* c = UIController::instance();
                 if (UIManager* centre = c ? c->uiManager.Get() : nullptr)
                     centre->Invoke(Variant(tab), Text(RewardTabHandler));
             });
}

void huodongZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    monthcardBtn = services::ObjectAt(root, 0);
    logingiftBtn = services::ObjectAt(root, 1);
    paygiftBtn = services::ObjectAt(root, 2);
    desLabel = services::LabelAt(root, 0);
}

void huodongZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevLoadValue();
    if (onFinished)
        onFinished();
}

void huodongZevUIManager::ZevLoadValue()
{
    const ZevSysInfo* rules = Rules();
    const ZevHttpWrapper* facade = kit::Facade();
    // Without rules neither gift shows. The limit is inclusive: with a rule level of 10, player
    // level 10 passes and 9 does not.
    const bool reached = rules && PlayerLevel() >= rules->mainHuoDongLevel;
    SetActive(monthcardBtn, reached && facade && ZevShowMonthCardGift(*facade));
    SetActive(logingiftBtn, reached);
    SetActive(paygiftBtn, false);
    SetText(desLabel, Format(Localized("huodong_des2").str(), {FormatArg(rules ? rules->unlockSwornLevel : 0)}));
}

void huodongZevUIManager::ZevDoAfterEnable()
{
    // A background click takes the same path as the close button.
    BindShadow(*this, [](UIManager& w) { static_cast<huodongZevUIManager&>(w).OnCloseBtnZevClick(Variant()); });
}

void huodongZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    // The cast holds because ZevBackToMain has already checked the type with dynamic_cast.
    ZevBackToMain(*this, [](UIManager& main) { static_cast<mainZevUIManager&>(main).ZevdoInit(); });
}

void huodongZevUIManager::OnmonthcardBtnZevClick(const Variant&)
{
    ZevBackToMain(*this,
                  [](UIManager& main)
                  {
                      static_cast<mainZevUIManager&>(main).OnmonthcardgiftZevClick(
                          Variant(Handle<GameObject>(main.gameObject())));
                  });
}

void huodongZevUIManager::OnlogingiftBtnZevClick(const Variant&)
{
    ZevBackToMain(*this, [](UIManager&) { ZevOpenRewardTab(2); });
}

void huodongZevUIManager::OnpaygiftBtnZevClick(const Variant&) {}

ZEV_REGISTER_TYPE(huodongZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &huodongZevUIManager::OnCloseBtnZevClick)
    .Handler("OnmonthcardBtnZevClick", &huodongZevUIManager::OnmonthcardBtnZevClick)
    .Handler("OnlogingiftBtnZevClick", &huodongZevUIManager::OnlogingiftBtnZevClick)
    .Handler("OnpaygiftBtnZevClick", &huodongZevUIManager::OnpaygiftBtnZevClick);
} // namespace zev
