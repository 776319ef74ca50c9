/*
 * Sends the facade's queued requests one at a time and folds what their replies carry into the
 * player's caches. Enqueue starts a DoHttpRequest routine for each request, which waits for its
 * turn, takes the guard (holder) and hands the request to the transport. The reply passes a
 * session check and reaches OnReply, which frees the guard before it delivers the envelope or
 * reports the error. While an envelope is delivered, the sink methods change the task list and
 * keep a copy of the earlier one for a sync that turns out to belong to another player.
 */
#include "api/zev_http_wrapper.h"

#include "api/facade.h"
#include "api/facade_warning_hooks.h"
#include "api/generals/facade_wujiang_source.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/social.h"
#include "protocol/messages/tower.h"
#include "protocol/transport/http_hooks.h"
#include "ui/zev_loading.h"

namespace zev
{
namespace
{
// Waiting requests carry this name, so that the logout reset finds them.
constexpr const char* WaitingRoutine = "DoHttpRequest";
constexpr const char* SilentDrop = "942";
} // namespace

// Owned by the routine and by holder; the response callback has just a weak reference to it.
struct ZevHttpWrapper::Pending
{
    ApiRequest request;
    HttpRequestHandle handle;
    bool sent = false;   ///< handle holds the transport's answer to Send
    int64_t session = 0; ///< the session the request was made in
};

// These records start blank, not null, so they can be read before the first reply. Other Refs,
// such as SnowmanHint and info, stay null until something sets them.
FacadePlayerFields::FacadePlayerFields()
    : lookForInit(MakeRef<ZevLookForInitResp>()), freePowerInit(MakeRef<ZevFreePowerResp>()),
      limitBossResp(MakeRef<ZevLimitBossResp>()), rewardWuJiangInit(MakeRef<ZevRewardWuJiangInitResp>()),
      wiseSkillResp(MakeRef<ZevInitWiseSkillResp>()), dailyTaskBoxCache(MakeRef<ZevInitTaskVitalityBox>()),
      therionBossHintInfo(MakeRef<ZevTherionBossHintInfo>()), initDescendant(MakeRef<InitDescendant>())
{
}

ZevHttpWrapper::ZevHttpWrapper()
    : transport(std::make_unique<HttpRequestTransport>()), wuJiangSource(std::make_unique<FacadeWuJiangSource>(*this))
{
    // The cache gets a plain pointer and wuJiangSource keeps the ownership, so replacing the
    // source means setting this again.
    state.wuJCache->fightSource = wuJiangSource.get();
}

const WuJiangStateSource& ZevHttpWrapper::WuJiangSource() const
{
    return *wuJiangSource;
}

// Defined here because the header only forward-declares FacadeWuJiangSource, and unique_ptr needs
// the complete type to delete it.
ZevHttpWrapper::~ZevHttpWrapper() = default;

void ZevHttpWrapper::AfterAwake()
{
    if (auto* bus = MsgCenter::instance())
        bus->Subscribe(SysMsgDef::Notify_SessionExpired,
                       MsgAction(Handle<ZevHttpWrapper>(*this), &ZevHttpWrapper::ZevonReConnect));
}

void ZevHttpWrapper::OnDestroy()
{
    if (auto* bus = MsgCenter::instance())
        bus->Unsubscribe(SysMsgDef::Notify_SessionExpired,
                         MsgAction(Handle<ZevHttpWrapper>(*this), &ZevHttpWrapper::ZevonReConnect));
    SingletonBehaviour<ZevHttpWrapper>::OnDestroy();
}

void ZevHttpWrapper::RegisterHooks()
{
    // The hook is static and may outlive the facade, hence the weak binding.
    HttpHooks::HitHttpTag = Weak(*this, &ZevHttpWrapper::SetReqTag);
}

void ZevHttpWrapper::SetTransport(std::unique_ptr<RequestTransport> t)
{
    // Null brings back the standard HTTP transport, so transport itself is never null and is used
    // unchecked.
    transport = t ? std::move(t) : std::make_unique<HttpRequestTransport>();
}

void ZevHttpWrapper::Enqueue(ApiRequest request)
{
    auto pending = std::make_shared<Pending>();
    pending->request = std::move(request);
    // Stamped when queued: a request made in session 3 whose reply comes after a logout finds
    // session 4 and is dropped.
    pending->session = session;
    StartRoutineAlongside(WaitingRoutine, DoHttpRequest(this, std::move(pending)));
}

Routine ZevHttpWrapper::DoHttpRequest(ZevHttpWrapper* self, std::shared_ptr<Pending> pending)
{
    const bool showLoading = pending->request.flags.showLoading;
    // A request handed to the transport while it replays another would be dropped without an answer.
    if (self->holder || self->transport->IsReplaying())
    {
        // Only a request that has to wait blocks input (shown and hidden in one step it would change nothing).
        if (showLoading)
            if (ZevLoading* loading = ZevLoading::instance())
                loading->ShowCollider();
        ++self->waiting;
        // Counts down in a destructor because a routine stopped during the wait never reaches the
        // code after co_await.
        struct Count
        {
            int32_t& n;
            ~Count() { --n; }
        } count{self->waiting};
        // Both conditions are tested again in each frame. When two waiting routines wake in the
        // same frame, the first takes the guard and the second finds it taken and goes on waiting;
        // nothing may suspend between this loop and the assignment to holder.
        while (self->holder || self->transport->IsReplaying())
            co_await NextFrame();
        if (showLoading)
            if (ZevLoading* loading = ZevLoading::instance())
                loading->HideCollider();
    }

    // Taken before Send, since the reply may come inside that call and OnReply must find the guard
    // in place to free it.
    self->holder = pending;
    Handle<ZevHttpWrapper> host(*self);
    // Once the guard is reset and the routine has ended, nothing keeps the request alive, and a
    // reply that still arrives finds no Pending and is ignored.
    std::weak_ptr<Pending> weak = pending;
    auto onResponse = [host, weak, url = pending->request.url,
                       sentIn = pending->session](const Text& httpErr, const detail::AnyReply& envelope)
    {
        ZevHttpWrapper* wrapper = host.Get();
        if (!wrapper)
            return;
        if (wrapper->session != sentIn)
        {
            // Its window and its player are gone: folding it would write the last player's data into this one's.
            LogInfo("ZevHttpWrapper: the reply to " + url.str() + " came after its session ended; dropped");
            // The guard is not freed on this path; that is left to SetReqTag.
            return;
        }
        if (std::shared_ptr<Pending> p = weak.lock())
            wrapper->OnReply(p, httpErr, envelope);
    };
    HttpRequestHandle handle = self->transport->Send(pending->request, std::move(onResponse));
    pending->handle = handle;
    // Set after the handle is stored, so a SetReqTag call during Send does not judge the request
    // by an empty handle.
    pending->sent = true;
    // A routine that ended inside Send (no reply to wait for) ran its end hook before its handle was known.
    if (self->holder == pending && handle.Ended())
        self->Release(pending.get());
}

// The owner is compared so that a late reply cannot free a guard which another request has taken
// since.
void ZevHttpWrapper::Release(const Pending* owner)
{
    if (holder.get() == owner)
        holder.reset();
}

void ZevHttpWrapper::OnReply(const std::shared_ptr<Pending>& pending, const Text& httpErr,
                             const detail::AnyReply& envelope)
{
    // Keeps the request alive through its handlers (the guard may drop its last reference).
    const std::shared_ptr<Pending> keep = pending;
    // Freed before the handlers run, so a request queued by a handler does not wait behind the one
    // that has just finished.
    Release(pending.get());
    const ApiRequest& request = keep->request;
    if (httpErr.IsNull())
    {
        // Cleared on both sides of the delivery: a copy left by a fold outside the queue must not
        // pass for this reply's, nor this one's for the next.
        tasksBeforeEnvelope.reset();
        request.deliver(envelope, *this);
        tasksBeforeEnvelope.reset();
        return;
    }
    if (httpErr == SilentDrop)
    {
        // Shown to nobody, but the caller still learns that its request ended: a window may be waiting on it.
        if (request.onError)
            request.onError();
        return;
    }
    // With showLoading the player gets a warning and onError runs when it is confirmed; without it
    // onError runs at once and nothing is shown.
    if (request.flags.showLoading)
        ZevShowError(httpErr, request.onError, false);
    else if (request.onError)
        request.onError();
}

void ZevHttpWrapper::ZevShowError(const Text& errorCode, Action onError, bool showHide)
{
    // Makes the next main load ask the server instead of answering from the caches.
    state.isInited = false;
    if (showHide)
        if (ZevLoading* loading = ZevLoading::instance())
            loading->HideAll();
    FacadeWarningHooks::ShowWarning(Localization::Localize("error"), Localization::Localize(errorCode),
                                    Localization::Localize("sure"),
                                    [onError]
                                    {
                                        if (onError)
                                            onError();
                                    });
}

void ZevHttpWrapper::SetReqTag()
{
    // The hook does not say which request ended, so the holder's own handle is asked; before sent
    // is set that handle means nothing.
    if (holder && holder->sent && holder->handle.Ended())
        holder.reset();
}

void ZevHttpWrapper::ZevonReConnect(const Variant&)
{
    holder.reset();
}

void ZevHttpWrapper::DropWaitingRequests()
{
    // Raised before EndSession, so that a reply delivered during that call already counts as
    // stale.
    ++session;
    transport->EndSession();
    if (waiting == 0)
        return;
    StopRoutine(WaitingRoutine);
    // The stopped routines no longer get to their own HideCollider.
    if (ZevLoading* loading = ZevLoading::instance())
        loading->HideCollider();
}

// Envelope side data.

namespace
{
// A new list over the same task records: adding to or clearing the original leaves it alone, but a
// change inside a task shows in both. A null list gives an empty one.
List<Ref<ZevTaskContent>> CopyOfTasks(const List<Ref<ZevTaskContent>>& tasks)
{
    auto copy = List<Ref<ZevTaskContent>>::New();
    if (!tasks.IsNull())
        for (const Ref<ZevTaskContent>& task : tasks)
            copy.Add(task);
    return copy;
}
} // namespace

void ZevHttpWrapper::KeepTasksBeforeEnvelope()
{
    // Only the first change of a delivery takes the copy. If the list is A, B and the envelope
    // clears it and then adds C, the copy stays A, B.
    if (!tasksBeforeEnvelope)
        tasksBeforeEnvelope = CopyOfTasks(state.taskCache->taskContents);
}

std::optional<List<Ref<ZevTaskContent>>> ZevHttpWrapper::TakeArrivingTasks()
{
    // No value means that the envelope left the tasks alone, which differs from an empty list,
    // where it cleared them.
    if (!tasksBeforeEnvelope)
        return std::nullopt;
    // Copied before the next line puts the earlier tasks back into the cache.
    List<Ref<ZevTaskContent>> arriving = CopyOfTasks(state.taskCache->taskContents);
    state.taskCache->ZevAddTaskContents(*tasksBeforeEnvelope);
    tasksBeforeEnvelope.reset();
    return arriving;
}

void ZevHttpWrapper::MergeTaskContents(const List<Ref<ZevTaskContent>>& contents)
{
    KeepTasksBeforeEnvelope();
    state.taskCache->ZevAddTaskContents(contents);
}

void ZevHttpWrapper::ClearTaskContents()
{
    KeepTasksBeforeEnvelope();
    state.taskCache->Clear();
}

void ZevHttpWrapper::SetCountryTaskHint(bool isDailyTaskHit, int32_t countryTaskStatus)
{
    ZevCountryDailyTaskHit = isDailyTaskHit;
    ZevCountryTaskStatus = countryTaskStatus;
}

void ZevHttpWrapper::AddConditionGifts(const List<Ref<ZevConditionGiftResp>>& gifts)
{
    ZevAddConditonGift(gifts);
}

void ZevHttpWrapper::SetTeamFightSum(float sum)
{
    teamFightSum = sum;
}

// Condition gifts and switches.

void ZevHttpWrapper::ZevAddConditonGift(const List<Ref<ZevConditionGiftResp>>& list)
{
    if (list.IsNull())
        return;
    if (conditionGiftRespsCache.IsNull())
        conditionGiftRespsCache = List<Ref<ZevConditionGiftResp>>::New();
    if (trrigerConditions.IsNull())
        trrigerConditions = List<Ref<ZevConditionGiftResp>>::New();
    for (const Ref<ZevConditionGiftResp>& gift : *list)
    {
        if (!gift)
            continue;
        bool known = false;
        // Gifts are matched by the text of giftID. New ones enter the cache at once, so repeats
        // within one list are caught too: with g1 cached, the list g1, g2, g2 adds a single g2.
        for (const Ref<ZevConditionGiftResp>& cached : *conditionGiftRespsCache)
            if (cached && cached->giftID.str() == gift->giftID.str())
            {
                known = true;
                break;
            }
        if (known)
            continue;
        // Copied so that the caches do not share the reply's record; both lists hold this one
        // copy, so a change through either shows in the other.
        auto copy = MakeRef<ZevConditionGiftResp>(*gift);
        conditionGiftRespsCache.Add(copy);
        trrigerConditions.Add(copy);
    }
}

bool ZevHttpWrapper::ZevShowWeekActivity(int32_t activityType) const
{
    // An index beyond the list counts as switched off: with 12 switches, 11 is read and 12 gives
    // false.
    if (activityType < 0 || activityType >= static_cast<int32_t>(weekActivities.Count()))
        return false;
    return (*weekActivities)[static_cast<std::size_t>(activityType)];
}

// Difficulty 2 reads switch 11 and 1 reads switch 10; every other value, negative ones included,
// falls back to switch 5.
bool ZevHttpWrapper::ZevShowPVEActivity(int32_t difficulty) const
{
    if (difficulty == 2)
        return ZevShowWeekActivity(static_cast<int32_t>(ZevEWeekActivities::PVE_Hell));
    if (difficulty == 1)
        return ZevShowWeekActivity(static_cast<int32_t>(ZevEWeekActivities::PVE_Hard));
    return ZevShowWeekActivity(static_cast<int32_t>(ZevEWeekActivities::PVE));
}

ZevHttpWrapper* kit::Facade()
{
    return ZevHttpWrapper::instance();
}
} // namespace zev
