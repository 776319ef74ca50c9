#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/ordered_map.h"

#include <cstdint>
#include <string_view>

namespace zev
{
struct BuyResp;
struct CreateRoleRewardResp;
struct LifeTimeCardResp;
struct ZevBuySilver;
struct ZevCaiShenResp;
struct ZevCallOutGiftResp;
struct ZevDailyPayGiftResp;
struct ZevDayPayLittleResp;
struct ZevFightRewardItem;
struct ZevFightRewardResp;
struct ZevFirstPayGiftResp;
struct ZevGiftItem;
struct ZevGrowthFundResp;
struct ZevHuntHorseInitResp;
struct ZevHuntSoulGiftResp;
struct ZevHuntSoulInitResp;
struct ZevHuoDongGift;
struct ZevJuBaoPenResp;
struct ZevLeiJiLoginGiftResp;
struct ZevLevelGiftItem;
struct ZevLevelGiftResp;
struct ZevLoginGiftItem;
struct ZevLoginGiftResp;
struct ZevLookForGiftResp;
struct ZevMonthCardResp;
struct ZevOnlineGiftResp;
struct ZevPayDayGiftResp;
struct ZevPayGiftResp;
struct ZevSpendGoldGiftResp;
struct ZevVIPGiftResp;
struct ZevVIPLevelGiftItem;
struct ZevVIPLevelGiftResp;

/// The pay and gift cache: recharge goods, gifts, cards, funds, the timed gift events, purchases, hunts and
/// the map from pay identifiers to goods identifiers. Made once by the player state; main thread only.
class ZevPayCache final
{
public:
    List<Ref<ZevGiftItem>> gifts = List<Ref<ZevGiftItem>>::New();
    Ref<ZevPayGiftResp> payGiftResp;
    Ref<ZevBuySilver> buySilver;
    Ref<BuyResp> buyPower;
    Ref<ZevMonthCardResp> monthCard;
    Ref<LifeTimeCardResp> lifeTimeCard;
    Ref<ZevFirstPayGiftResp> firstPayGift;
    Ref<ZevVIPGiftResp> vipGiftResp;
    Ref<ZevVIPLevelGiftResp> vipLevelGiftResp;
    List<Ref<ZevGrowthFundResp>> growthFundResps = List<Ref<ZevGrowthFundResp>>::New();
    Ref<ZevGrowthFundResp> growthFundResp;
    Ref<ZevLevelGiftResp> levelGiftResp;
    Ref<ZevLoginGiftResp> loginGiftResp;
    Ref<ZevLookForGiftResp> lookForGiftResp;
    Ref<ZevPayDayGiftResp> payDayGiftResp;
    Ref<ZevOnlineGiftResp> onlineGiftResp;
    Ref<ZevCaiShenResp> caiShenResp;
    Ref<ZevJuBaoPenResp> juBaoPenResp;
    Ref<ZevFightRewardResp> fightRewardResp;
    Ref<ZevDailyPayGiftResp> dailyPayGiftResp;
    Ref<ZevSpendGoldGiftResp> spendgoldGiftResp;
    Ref<ZevHuntSoulGiftResp> huntSoulGiftResp;
    Ref<ZevCallOutGiftResp> callOutGiftResp;
    Ref<CreateRoleRewardResp> createRoleRewardResp;
    Ref<ZevDayPayLittleResp> dayPayLittleResp;
    Ref<ZevHuntHorseInitResp> huntHorseInitResp;
    Ref<ZevHuntSoulInitResp> huntSoulInitResp;
    Ref<ZevLeiJiLoginGiftResp> leiJiLoginGiftResp;
    OrderedMap<Text, Text> goodIdMap; ///< pay identifier to goods identifier
    int32_t microsoftPayMoneyLimit = 0;

    /// The open-payment switch. It stays false whatever is written, so the common order check always runs;
    /// a write also reaches the SDK bridge's flag through the state hooks.
    [[nodiscard]] bool isOpenPayment() const { return _isOpenPayment; }
    void SetIsOpenPayment(bool value);

    // Reply records, replace-into: each answers the cached record (none when none is cached or given).
    Ref<ZevPayGiftResp> ZevUpdatePayGiftResp(const Ref<ZevPayGiftResp>& val);
    Ref<ZevLookForGiftResp> ZevUpdateLookForGiftResp(const Ref<ZevLookForGiftResp>& val);
    Ref<ZevHuntSoulGiftResp> ZevUpdateHuntSoulGiftResp(const Ref<ZevHuntSoulGiftResp>& val);
    Ref<ZevPayDayGiftResp> ZevUpdatePayDayGiftResp(const Ref<ZevPayDayGiftResp>& val);
    Ref<ZevOnlineGiftResp> ZevUpdateOnlineGiftResp(const Ref<ZevOnlineGiftResp>& val);
    Ref<ZevCaiShenResp> ZevUpdateCaiShenResp(const Ref<ZevCaiShenResp>& val);
    Ref<ZevJuBaoPenResp> ZevUpdateJuBaoPenResp(const Ref<ZevJuBaoPenResp>& val);
    Ref<ZevBuySilver> ZevUpdateBuySilver(const Ref<ZevBuySilver>& val);
    Ref<BuyResp> ZevUpdateBuyPower(const Ref<BuyResp>& val);
    Ref<ZevMonthCardResp> ZevUpdateMonthCard(const Ref<ZevMonthCardResp>& val);
    Ref<ZevCallOutGiftResp> ZevUpdateCallOutGift(const Ref<ZevCallOutGiftResp>& val);
    Ref<ZevFirstPayGiftResp> ZevUpdateFirstPayGift(const Ref<ZevFirstPayGiftResp>& val);
    Ref<ZevVIPGiftResp> ZevUpdateVIPGiftResp(const Ref<ZevVIPGiftResp>& val);
    Ref<ZevLevelGiftResp> ZevUpdateLevelGiftResp(const Ref<ZevLevelGiftResp>& val);
    Ref<ZevLoginGiftResp> ZevUpdateLoginGiftResp(const Ref<ZevLoginGiftResp>& val);
    Ref<ZevFightRewardResp> ZevUpdateFightRewardResp(const Ref<ZevFightRewardResp>& val);
    Ref<ZevVIPLevelGiftResp> ZevUpdateVIPLevelGiftResp(const Ref<ZevVIPLevelGiftResp>& val);
    Ref<ZevDailyPayGiftResp> ZevUpdateDailyPayGiftResp(const Ref<ZevDailyPayGiftResp>& val);
    Ref<ZevSpendGoldGiftResp> ZevUpdateSpendGoldGiftResp(const Ref<ZevSpendGoldGiftResp>& val);
    void ZevUpdateDayPayLittleResp(const Ref<ZevDayPayLittleResp>& resp);
    void ZevUpdateLeiJiLoginGiftResp(const Ref<ZevLeiJiLoginGiftResp>& resp);
    void ZevUpdateHuntHorseResp(const Ref<ZevHuntHorseInitResp>& resp);
    void ZevUpdateHuntSoulResp(const Ref<ZevHuntSoulInitResp>& resp);
    Ref<CreateRoleRewardResp> UpdateCreateRoleGift(const Ref<CreateRoleRewardResp>& val);
    Ref<LifeTimeCardResp> UpdateLifeTimeCard(const Ref<LifeTimeCardResp>& val);

    // Getters: the cached record, possibly absent.
    [[nodiscard]] const Ref<ZevBuySilver>& ZevGetBuySilver() const { return buySilver; }
    [[nodiscard]] const Ref<BuyResp>& ZevGetBuyPower() const { return buyPower; }
    [[nodiscard]] const Ref<ZevMonthCardResp>& ZevGetMonthCard() const { return monthCard; }
    [[nodiscard]] const Ref<LifeTimeCardResp>& getLifeTimeCard() const { return lifeTimeCard; }
    [[nodiscard]] const Ref<ZevCallOutGiftResp>& GetCallOutGift() const { return callOutGiftResp; }
    [[nodiscard]] const Ref<ZevFirstPayGiftResp>& ZevGetFirstPayGift() const { return firstPayGift; }
    [[nodiscard]] const Ref<ZevVIPGiftResp>& ZevGetVIPGiftResp() const { return vipGiftResp; }

    // Entries of the timed gift events, by `id`; nothing while the event's record is absent.
    [[nodiscard]] Ref<ZevHuoDongGift> ZevFindPayGift(int32_t id) const;
    Ref<ZevHuoDongGift> ZevUpdatePayGift(const Ref<ZevHuoDongGift>& item);
    [[nodiscard]] Ref<ZevHuoDongGift> ZevFindLookForGift(int32_t id) const;
    Ref<ZevHuoDongGift> ZevUpdateLookForGift(const Ref<ZevHuoDongGift>& item);
    [[nodiscard]] Ref<ZevHuoDongGift> ZevFindHuntSoulGift(int32_t id) const;
    Ref<ZevHuoDongGift> ZevUpdateHuntSoulGift(const Ref<ZevHuoDongGift>& item);
    [[nodiscard]] Ref<ZevHuoDongGift> ZevFindPayDayGift(int32_t id) const;
    Ref<ZevHuoDongGift> ZevUpdatePayDayGift(const Ref<ZevHuoDongGift>& item);
    [[nodiscard]] Ref<ZevHuoDongGift> ZevFindDailyPayGift(int32_t id) const;
    Ref<ZevHuoDongGift> ZevUpdateDailyPayGift(const Ref<ZevHuoDongGift>& item);
    [[nodiscard]] Ref<ZevHuoDongGift> ZevFindSpendGoldGift(int32_t id) const;
    Ref<ZevHuoDongGift> ZevUpdateSpendGoldGift(const Ref<ZevHuoDongGift>& item);
    void ZevUpdatePayDayTotalGift(const Ref<ZevHuoDongGift>& item);

    // Gift entries with other keys.
    void ZevUpdateVIPLevelGiftItem(const Ref<ZevVIPLevelGiftItem>& val);
    void ZevUpdateLevelGiftItem(const Ref<ZevLevelGiftItem>& val);
    void ZevUpdateLoginGiftItem(const Ref<ZevLoginGiftItem>& val);
    void ZevUpdateFightRewardItem(const Ref<ZevFightRewardItem>& val);

    // Recharge goods.
    [[nodiscard]] Ref<ZevGiftItem> ZevFindGiftItem(int32_t id) const;
    void ZevUpdateGift(const Ref<ZevGiftItem>& item);
    const List<Ref<ZevGiftItem>>& ZevUpdateGifts(const List<Ref<ZevGiftItem>>& items);
    void ZevReSetGift(const List<Ref<ZevGiftItem>>& items);

    // Growth funds.
    [[nodiscard]] Ref<ZevGrowthFundResp> ZevFindGrowthFundResp(const Text& id) const;
    void UpdateGrowthFund(const Ref<ZevGrowthFundResp>& val);
    /// Into an empty cache the given list object itself becomes the cache's list.
    void ZevUpdateGrowthFunds(const List<Ref<ZevGrowthFundResp>>& resps);

    /// A JSON object of text pairs replaces the map whole; an absent or empty text, or one that is not such an
    /// object (logged), keeps it.
    void ZevGetgoodIdMap(const Text& json);
    /// Sets `allRecieved` of the cached create-role gift; none when none is cached.
    Ref<CreateRoleRewardResp> UpdateCreateRoleGift(bool isRecived);
    void ZevUpdateLookForCount(int32_t goldLookForCount);
    void ZevUpdateHuntSoulCount(int32_t goldHuntSoulCount);

    /// Empties the goods, the funds and the map and makes every reply record absent; the open-payment switch
    /// and the payment money limit remain.
    void ZevClear();

    /// What ZevClear leaves, moved out so that another account starts without it.
    struct Kept
    {
        bool isOpenPayment = false;
        int32_t microsoftPayMoneyLimit = 0;
    };
    [[nodiscard]] Kept TakeKept();
    void RestoreKept(const Kept& kept);

private:
    bool _isOpenPayment = false;
};
} // namespace zev
