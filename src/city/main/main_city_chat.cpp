#include "api/city/city_services_api.h"
#include "api/social/mail_chat_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/requests.h"

#include <algorithm>

namespace zev
{
namespace
{
constexpr float ChatPollSeconds = 30;
constexpr float ChatShowSeconds = 5;

void Write(const Handle<GameObject>& row, const std::string& first, const std::string& second)
{
    const std::vector<ui::Label*> labels = row->GetComponentsInChildren<ui::Label>(true);
    if (!labels.empty())
        labels[0]->SetText(first);
    if (labels.size() > 1)
        labels[1]->SetText(second);
}
} // namespace

void mainZevUIManager::OnLiaotianZevClick(const Variant&)
{
    ZevLiaoTianClick(Text(""), 0);
}

void mainZevUIManager::ZevLiaoTianClick(const Text& content, int32_t)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (facade->PlayerFields().ChatType == 0)
        return;
    Pars pars = Pars::New();
    pars.Add(ActionPar(Weak(*this, &mainZevUIManager::ZevUpdatePlayer)));
    pars.Add(Variant(content.str()));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_chat"), pars, false, nullptr);
}

bool mainZevUIManager::ZevCheckChatItems() const
{
    if (!gameObject().activeInHierarchy() || chatItems.empty())
        return false;
    return std::all_of(chatItems.begin(), chatItems.end(),
                       [](const Handle<GameObject>& row) { return row && !row->IsPendingDestroy(); });
}

void mainZevUIManager::StartChatSync()
{
    StopRoutine("syncChatDetail");
    StartRoutine("syncChatDetail", SyncChatDetail(Handle<mainZevUIManager>(*this)));
}

void mainZevUIManager::StartChatDisplay()
{
    StopRoutine("syncChatFinished");
    StartRoutine("syncChatFinished", SyncChatFinished(Handle<mainZevUIManager>(*this)));
}

Routine mainZevUIManager::SyncChatDetail(Handle<mainZevUIManager> self)
{
    for (;;)
    {
        mainZevUIManager* window = self.Get();
        ZevHttpWrapper* facade = kit::Facade();
        if (!window)
            co_return;
        if (facade)
        {
            ZevsyncMainChatInfo(
                *facade, window->initChat,
                [self](const List<Ref<ZevMainChatDetail>>& lines)
                {
                    if (mainZevUIManager* main = self.Get())
                        main->OnChatLines(lines);
                },
                nullptr);
        }
        co_await WaitSeconds(ChatPollSeconds);
    }
}

void mainZevUIManager::OnChatLines(const List<Ref<ZevMainChatDetail>>& lines)
{
    initChat = false;
    if (!ZevCheckChatItems())
        return;
    for (const Ref<ZevMainChatDetail>& line : lines)
        if (line)
            chatList.push_back(line);
    // Ordinal on the text: the server writes its times with fixed-width fields; equal texts keep arrival order.
    std::stable_sort(chatList.begin(), chatList.end(),
                     [](const Ref<ZevMainChatDetail>& a, const Ref<ZevMainChatDetail>& b)
                     { return a->time.str() < b->time.str(); });
}

// Rows fill in order while lines remain; a row without a line is cleared.
Routine mainZevUIManager::SyncChatFinished(Handle<mainZevUIManager> self)
{
    for (;;)
    {
        mainZevUIManager* window = self.Get();
        if (!window || !window->ZevCheckChatItems() || window->chatList.empty())
            co_return;
        for (const Handle<GameObject>& row : window->chatItems)
        {
            if (window->chatList.empty())
            {
                Write(row, "", "");
                continue;
            }
            const Ref<ZevMainChatDetail> line = window->chatList.front();
            window->chatList.erase(window->chatList.begin());
            Write(row, line->sender.str() + ":", line->context.str());
        }
        co_await WaitSeconds(ChatShowSeconds);
    }
}

void mainZevUIManager::OnLegionZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitLegion(*facade, WhileAlive(*this,
                                      [this](const Ref<ZevInitLegionResp>& reply)
                                      {
                                          if (!reply)
                                              return;
                                          const Handle<GameObject> sender(gameObject());
                                          Pars pars = Pars::New();
                                          if (reply->isLegion)
                                          {
                                              pars.Add(Variant::Shared(reply->legionInfo));
                                              pars.Add(Variant());
                                              ZevChangeWindow(sender, Text("ui_win_legion"), pars, false, nullptr);
                                              return;
                                          }
                                          pars.Add(Variant::Shared(reply->addLegion));
                                          pars.Add(Variant(static_cast<int64_t>(reply->remainingTime)));
                                          pars.Add(Variant());
                                          ZevChangeWindow(sender, Text("ui_win_addLegion"), pars, false, nullptr);
                                      }));
}

void mainZevUIManager::ZevRestartLegion(const Variant&)
{
    OnLegionZevClick(Variant(ObjectHandle(gameObject())));
}

void mainZevUIManager::SubscribeLegionRestart(bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus)
        return;
    const MsgAction action(Handle<mainZevUIManager>(*this), &mainZevUIManager::ZevRestartLegion);
    if (on)
        bus->Subscribe(ZevWorkMsg::Notify_RestartLegion, action);
    else
        bus->Unsubscribe(ZevWorkMsg::Notify_RestartLegion, action);
}
} // namespace zev
