#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/popups/zev_show_wujiang_item.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <vector>

namespace zev
{
class OnClickWrapper;
class SkeletonPlayer;
class UI3DFX;
class ZevLookForAnswerItem;
class ZevRandomEventManager;
class ZevReceivedItemScrollList;
struct ZevInitConquerLookFor;
struct ZevRandomEventItem;
struct ZevRespRandomEventItem;
struct ZevRewardItem;
struct ZevSpendMat;
/// The conquest visits "ui_win_ConquerLookFor": the gold visit (rewards at once, revealed one by one, with the
/// showcase of new generals), the silver patrol between two states (a countdown, speed-ups with tokens or gold,
/// the collection at its end), and the map's random events: chests and questions. The patrol's state is the
/// server's: the window only counts its time down between replies. Parameters: [0] the visit state.
class ConquerLookForZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "ConquerLookFor";
    static constexpr int32_t LookForTotalTime = 24; // hours of a full patrol
    static constexpr const char* StateTable = "ConquerPve_State";
    static constexpr const char* QuestionTable = "ConquerRandomQuestion";

    Ref<ZevInitConquerLookFor> initLookFor;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();
    List<Text> allWuJiangs = List<Text>::New();
    bool isShowFx = true;
    bool isStopItemFx = false;
    int32_t curSpendGoldCount = 0;
    Handle<GameObject> viewObj;

    // Random events.
    Ref<ZevRespRandomEventItem> randomEventInfo;
    Ref<ZevRandomEventItem> curEventItem;
    Handle<ZevRandomEventManager> randomEventList;
    std::vector<Handle<ZevLookForAnswerItem>> answerItems;

    // Widgets, by their roles in the template.
    Handle<GameObject> silverLookForBtn;
    Handle<GameObject> LookForObj;
    Handle<GameObject> timeObj;
    Handle<GameObject> rewardPanel;
    Handle<ZevReceivedItemScrollList> itemList;
    Handle<ZevReceivedItemScrollList> fightSoulList;
    Handle<GameObject> routeObj;
    Handle<GameObject> restTimeObj;
    Handle<GameObject> randomEventObj;
    Handle<GameObject> querstionPanel;
    Handle<GameObject> silverObj;
    Handle<SkeletonPlayer> silverLookForFx;
    Handle<SkeletonPlayer> GoldRewardFx;
    Handle<GameObject> reloadBtn;
    std::vector<Handle<OnClickWrapper>> clicks;
    std::vector<Handle<ui::Label>> labels;
    Handle<ui::Sprite> questioner;
    Handle<UI3DFX> tenglong;

    // Label places.
    enum LabelPlace : std::size_t
    {
        leaveCount = 0,
        goldCount,
        silverLookForLabel,
        silverCount,
        leaveTime,
        lookForLable,
        upToTime,
        lingpai5,
        lingpai10,
        curSpendGold,
        randomEventTime,
        questionlabel,
        reGold,
        reLevelCount,
        LabelCount
    };

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDeActive() override;
    void ZevdoHide() override;
    void ZevDoAfterEnable() override {}

    // Buttons.
    void OnGoldLookForBtnZevClick(const Variant& sender);
    void OnSliverLookForBtnZevClick(const Variant& sender);
    void OnLookForZevClick(const Variant& sender);
    void OnCloseLookForZevClick(const Variant& sender);
    void OnCloseRestTimeZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void ZevCloseRestTimePanel(Handle<GameObject> sender);
    void ZevCloseReward(Handle<GameObject> sender);
    void ReLoadLookForClick(Handle<GameObject> sender);
    void UpSpeedFive(Handle<GameObject> sender);
    void UpSpeedTen(Handle<GameObject> sender);
    void UpSpeedNow(Handle<GameObject> sender);

    // The visits.
    void ZevBindGoldLookforValue();
    void ZevBindSliverLookforValue();
    void StartGoldLookFor();
    void StartSilverLookFor();
    void RewardSilverLookFor();
    /// Without a material the gold speed-up.
    void UptoSpeed(const Ref<ZevSpendMat>& mat);
    void ShowLookForAnimation(int32_t startStateID, int32_t endStateID, int64_t leaveTime);
    void ShowReward(const List<Ref<ZevRewardItem>>& items, bool isCanReload);
    /// The gold price of finishing a patrol with that many whole minutes left: 200 a full day, never under 10.
    [[nodiscard]] static int32_t ZevCalculateSpendGold(int32_t minutes);
    /// The showcase of a reward list: each general in it, new when not owned before and not listed earlier.
    [[nodiscard]] static ZevShowWuJiangItems ZevShowcase(const List<Ref<ZevRewardItem>>& items,
                                                         const List<Text>& owned);
    /// "{0}:{1}:{2}" with the whole hours (past 23 too), minutes and seconds, two digits at least.
    [[nodiscard]] static Text ZevTimeText(int64_t milliseconds);

    // Random events.
    void GetRandomEvent();
    void OnRandomEventZevClick(const Ref<ZevRandomEventItem>& val);
    void OnAnswerZevClick(int32_t answerID);
    void OnCloseQuestionZevClick(const Variant& sender);
    void ZevCloesQuestionPanel(Handle<GameObject> sender);

    [[nodiscard]] Handle<ui::Label> LabelAt(std::size_t index) const;
    [[nodiscard]] Handle<GameObject> Self();

private:
    Routine ShowLookForTime(Handle<ConquerLookForZevUIManager> self);
    Routine ShowGlodLookForFx(Handle<ConquerLookForZevUIManager> self);
    Routine showItemFx(Handle<ConquerLookForZevUIManager> self, std::vector<Handle<GameObject>> items);
    Routine ShowFx(Handle<ConquerLookForZevUIManager> self, bool isFightSoul);
    Routine ShowRandomEventTime(Handle<ConquerLookForZevUIManager> self);

    void SetLabel(std::size_t index, const Text& text) const;
    void StartLookForTime();
    void OnRandomEvents(const Ref<ZevRespRandomEventItem>& reply);
    void ShowEventRewards(const List<Ref<ZevRewardItem>>& rewards);
    void ShowWuJiangs(const List<Ref<ZevRewardItem>>& items);
    [[nodiscard]] List<Text> OwnedNames() const;
};
} // namespace zev
