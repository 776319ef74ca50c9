/*
 * Lets the player redeem a gift code typed into the panel. A click trims the text, notes the state
 * before the claim and sends the code; the reply then either toasts a refusal or reports the gain,
 * refreshes the top bar and shows the items. The note has to be taken before the request, because
 * the reply's player replaces the current one.
 */
#include "events/jiangli/giftcode_zev_ui_manager.h"

#include "api/events/events_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/signin.h"

#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;

namespace
{
std::string Trimmed(const std::string& text)
{
    const char* space = " \t\r\n\v\f";
    // For "  SPRING200 " the first kept character is at 2 and the last at 10, so 10 - 2 + 1 = 9
    // characters remain.
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}
} // namespace

void giftcodeZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                std::function<void(GameObject*)> cacheObj)
{
    ZevShow(parent, obj, Text(PanelTemplate),
            [update = std::move(update), cacheObj = std::move(cacheObj)](giftcodeZevUIManager& panel)
            {
                // Taken before ZevShow, so the argument for cacheObj does not rely on the panel
                // outliving that call.
                const Handle<GameObject> object(panel.gameObject());
                panel.ZevJiangLiUIBaseCore::ZevShow(update);
                if (cacheObj)
                    cacheObj(object.Get());
            },
            {});
}

void giftcodeZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    GameObject& root = gameObject();
    input = services::InputAt(root, 0);
    giftCodeBtn = events::ClickAt(root, 0);
    OnClick(giftCodeBtn, WhileAlive(*this, [this] { OnGiftCodeBtnZevClick(Variant()); }));
}

void giftcodeZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    if (ui::Input* field = input.Get())
        field->SetValue("");
}

void giftcodeZevUIManager::OnGiftCodeBtnZevClick(const Variant&)
{
    const ui::Input* field = input.Get();
    const std::string code = Trimmed(field ? field->value() : std::string());
    if (code.empty())
    {
        kit::Toast("giftcodenull");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // With 500 gold noted here and 600 after the reply, the reported gain is 100.
    const ClaimNote note = NoteClaim();
    auto show = WhileAlive(*this,
                           [this, note](const Ref<ZevGiftCodeResp>& resp)
                           {
                               // The opener's update may close the window.
                               const auto tellOpener = [this]
                               {
                                   if (onUpdate)
                                       onUpdate();
                               };
                               // Runs the opener's update and goes on to the popup only if the
                               // panel survived it, since gameObject() and viewObj belong to the
                               // panel.
                               if (StillAliveAfter(*this, tellOpener))
                                   ShowReceived(gameObject(), viewObj, resp->items, note.names, true);
                           });
    // The reply handler itself is not tied to the panel: the gain is reported and the bar
    // refreshed even when the player has left. Only show, which touches the panel, is guarded.
    ZevRewardGiftCode(
        *facade, Text(code),
        [note, code, show](const Ref<ZevGiftCodeResp>& resp)
        {
            if (!resp)
                return;
            if (resp->status != 0)
            {
                kit::ToastStatus("giftcode", resp->status);
                return;
            }
            ReportGain(note, Format("GiftCode_{0}", {FormatArg(code)}));
            if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                bar->UpdateValueWithOutOther();
            show(resp);
        },
        nullptr);
}

ZEV_REGISTER_TYPE(giftcodeZevUIManager);
} // namespace zev
