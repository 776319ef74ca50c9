// The random events of the conquest visit window: the event list with its refresh countdown, the chests and the
// questions.
#include "api/city/inventory_api.h"
#include "api/nationwar/conquer_api.h"
#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/debuger.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquer_look_for_zev_ui_manager.h"
#include "nationwar/conquest/zev_look_for_answer_item.h"
#include "nationwar/conquest/zev_random_event_manager.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"

#include <string>

namespace zev
{
using ConquerLookForWindow = ConquerLookForZevUIManager;

namespace
{
// Values of an event's type as the server sends them. Question is also sent back with an answer; a
// type that is neither opens nothing and sends nothing.
constexpr int32_t Chest = 1;
constexpr int32_t Question = 2;
// Length of the prefix cut off to get the speaker's name: "jiangling_wujiang_guanyu" becomes
// "wujiang_guanyu". It must change together with the literal tested in OnRandomEventZevClick.
constexpr std::size_t JianglingPrefix = 10; // "jiangling_"

// Rows are keyed by the question's number written as text, so question 3 is looked up under "3".
Text QuestionCell(int32_t questionID, const std::string& column)
{
    return ResTableFullNameWrapper::GetItem(Text(ConquerLookForWindow::QuestionTable), Text(std::to_string(questionID)),
                                            Text(column));
}
} // namespace

void ConquerLookForWindow::GetRandomEvent()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevZlzyRandomEvent(*facade, Weak(*this, &ConquerLookForWindow::OnRandomEvents), nullptr);
}

void ConquerLookForWindow::OnRandomEvents(const Ref<ZevRespRandomEventItem>& reply)
{
    // Without a reply the old list stays on show and a countdown already running goes on.
    if (!reply)
        return;
    // Stored before the countdown starts, because the routine reads its time from here.
    randomEventInfo = reply;
    if (ZevRandomEventManager* markers = randomEventList.Get())
        markers->ZevBindValue(reply->randomEventList, Weak(*this, &ConquerLookForWindow::OnRandomEventZevClick));
    // Every chest or answer fetches the list again, so an earlier countdown may still be running.
    // Stopping it by name keeps one countdown per window; two would each ask the server.
    StopRoutine("ShowRandomEventTime");
    StartRoutine("ShowRandomEventTime", ShowRandomEventTime(Handle<ConquerLookForWindow>(*this)));
}

// Takes a handle instead of using the window directly, so that it can notice after each wait that
// the window is gone. A list without a positive time gets no countdown and so no refresh.
Routine ConquerLookForWindow::ShowRandomEventTime(Handle<ConquerLookForWindow> self)
{
    if (!self || !self->randomEventInfo || self->randomEventInfo->nextTime <= 0)
        co_return;
    // Holds the record it began with, so a newer reply replacing randomEventInfo cannot change the
    // time under this loop.
    const Ref<ZevRespRandomEventItem> info = self->randomEventInfo;
    while (true)
    {
        // Milliseconds, taken off before the wait. With 5000 the fifth wait ends at 0 and fetches;
        // 2500 goes 1500, 500, -500 and takes three waits.
        info->nextTime -= 1000;
        co_await WaitRealSeconds(1.0f);
        if (!self)
            co_return;
        if (info->nextTime <= 0)
        {
            // The reply starts the next countdown, so this one ends here and asks just once.
            self->GetRandomEvent();
            co_return;
        }
    }
}

void ConquerLookForWindow::OnRandomEventZevClick(const Ref<ZevRandomEventItem>& val)
{
    if (!val)
        return;
    // Remembered before the type and the table are checked, since OnAnswerZevClick takes the
    // position and question from it.
    curEventItem = val;
    if (val->type == Question)
    {
        const Text question = QuestionCell(val->questionID, "questionDes");
        if (question.IsNullOrEmpty())
        {
            Debuger::Log(FormatArg("题库未找到该题目"), LogLevel::Warning);
            return;
        }
        if (GameObject* panel = querstionPanel.Get())
            panel->SetActive(true);
        SetLabel(questionlabel, question);
        // The first reward carrying the prefix names the speaker; other rewards and null entries
        // are passed over.
        for (const Ref<ZevRewardItem>& reward : val->rewards)
            if (reward && reward->itemName.str().starts_with("jiangling_"))
            {
                ZevAtlasHelper::ZevBindDropSprite(questioner.Get(),
                                                  Text(reward->itemName.str().substr(JianglingPrefix)), false);
                break;
            }
        for (std::size_t i = 0; i < answerItems.size(); ++i)
            if (ZevLookForAnswerItem* row = answerItems[i].Get())
            {
                // Answers count from 1: the row at index 2 shows column answerID_3 and reports 3.
                const int32_t id = static_cast<int32_t>(i) + 1;
                row->ZevBindValue(id, QuestionCell(val->questionID, "answerID_" + std::to_string(id)),
                                  Weak(*this, &ConquerLookForWindow::OnAnswerZevClick));
            }
        return;
    }
    if (val->type != Chest)
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Taken before the request, so that a general granted by this very reward is not yet among the
    // owned names.
    allWuJiangs = GetAllWuJiangNames(*facade);
    ZevGetRandomEventReward(*facade, val->posID, val->type,
                            WhileAlive(*this,
                                       [this](const Ref<ZevRespRandomEventReward>& reply)
                                       {
                                           if (!reply)
                                               return;
                                           if (reply->success)
                                               ShowEventRewards(reply->rewards);
                                           else
                                               kit::Toast("conquerReward_failure");
                                           // Runs after success and failure alike, so the markers
                                           // follow the server's list and not a local guess.
                                           GetRandomEvent();
                                       }),
                            nullptr);
}

void ConquerLookForWindow::OnAnswerZevClick(int32_t answerID)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!curEventItem)
        return;
    allWuJiangs = GetAllWuJiangNames(*facade);
    ZevGetRandomEventQuestionReward(*facade, curEventItem->posID, curEventItem->questionID, Question, answerID,
                                    WhileAlive(*this,
                                               [this](const Ref<ZevRespRandomEventQuestion>& reply)
                                               {
                                                   if (!reply)
                                                       return;
                                                   // A right and a wrong answer both close the panel,
                                                   // before the popup or toast appears.
                                                   if (GameObject* panel = querstionPanel.Get())
                                                       panel->SetActive(false);
                                                   if (reply->isCorrect)
                                                       ShowEventRewards(reply->rewards);
                                                   else
                                                       kit::Toast("conquerVisit_randomQuestionFalse");
                                                   GetRandomEvent();
                                               }),
                                    nullptr);
}

void ConquerLookForWindow::ShowEventRewards(const List<Ref<ZevRewardItem>>& rewards)
{
    // A null reward list becomes an empty one. The popup's object is kept in viewObj and handed in
    // again with the next rewards.
    ShowReceivedItems(Self(), viewObj, rewards.IsNull() ? List<Ref<ZevRewardItem>>::New() : rewards, allWuJiangs,
                      WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), false);
}

void ConquerLookForWindow::OnCloseQuestionZevClick(const Variant&)
{
    // Hides the panel only; curEventItem stays as it was.
    if (GameObject* panel = querstionPanel.Get())
        panel->SetActive(false);
}

void ConquerLookForWindow::ZevCloesQuestionPanel(Handle<GameObject>)
{
    if (GameObject* panel = querstionPanel.Get())
        panel->SetActive(false);
}
} // namespace zev
