#pragma once

#include "protocol/message_fwd.h"

namespace zev
{
// Described with the bond messages; held here only through Ref.
struct AddProperty;
struct Aptitude;
struct BiographyInfo;
struct Partner;
struct PublishCost;
struct StageInfo;
struct ZevUseMaterial;

/// The marriage offer state of a descendant.
struct SearchingInfo final : MessageBase
{
    bool isSearching = false;
    List<int32_t> searchQuality = List<int32_t>::New(); // partner qualities the offer wants
    int32_t postTimeType = 0;
    int64_t leaveShowTime = 0;
    bool isShowID = false; // true: the offer hides the id

    static const MessageInfo& Info();
    /// Every member, `searchQuality` shared.
    void CopyFrom(const Ref<SearchingInfo>& other);
};

/// Who a descendant or a married partner is: the members both start with.
struct DescendantBasics : MessageBase
{
    Text id;
    int32_t sex = 0;
    Text name;
    Ref<StageInfo> stageInfo;
    int32_t qulity = 0;
    int32_t qulityValue = 0;
    Ref<Aptitude> aptitude;
};

/// A descendant of the player.
struct Descendant final : DescendantBasics
{
    Ref<SearchingInfo> searchingInfo;
    Ref<Partner> partner;
    Text monther;
    Text master;
    Text ownerName;
    bool isLeaveMaster = false;

    static const MessageInfo& Info();
    /// Every field; the stage and the search state are filled in place when both sides hold one, so a window
    /// holding them sees the change.
    void CopyFrom(const Ref<Descendant>& sou);

    /// The figure key "stage_sex_texture" of the child; a missing stage reads as stage and figure 0.
    [[nodiscard]] Text GetImageKey() const;
    /// The same of the partner; empty without a partner.
    [[nodiscard]] Text GetImagePartnerKey() const;
    /// Offered for marriage.
    [[nodiscard]] bool IsPostInfo() const;
    /// A partner with an id, and stage 4.
    [[nodiscard]] bool IsMarried() const;
};

/// The descendant a drink or a rest with a sworn general brought.
struct DescendantDetail final : MessageBase
{
    Text id;
    int32_t sex = 0;

    static const MessageInfo& Info();
};

/// A gift the player can give to a general.
struct GiftItem final : MessageBase
{
    Text giftId;
    int32_t count = 0;
    Text status;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<GiftItem>& other);
};

/// The preference codes a gift's status carries; the icon of code s is "ui_com_hgd0" with s + 1.
struct PerferConst
{
    static constexpr const char* GIFT_UNKNOWN = "-1";
    static constexpr const char* GIFT_HATE = "0";
    static constexpr const char* GIFT_NORMAL = "1";
    static constexpr const char* GIFT_LIKE = "2";
    static constexpr const char* GIFT_FAVOR = "3";
    static constexpr const char* GIFT_COMMON = "4";
};

/// The gold a marriage of one type costs for one quality.
struct MarriageInfo final : MessageBase
{
    int32_t marriageType = 0;
    int32_t childType = 0; // the quality the price applies to
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// The marriage market: search price, publishing prices and the offers.
struct MarriageGeneraldata final : MessageBase
{
    int32_t searchFloat = 0;
    List<Ref<PublishCost>> publishCostList = List<Ref<PublishCost>>::New();
    List<Ref<MarriageInfo>> marriageInfoList = List<Ref<MarriageInfo>>::New();

    static const MessageInfo& Info();
};

/// The player's prestige.
struct PrestigeInfo final : MessageBase
{
    int32_t prestige = 0;
    int32_t crit = 0;
    int32_t defCrit = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<PrestigeInfo>& sou);
};

/// One training book of the descendants and its price.
struct TrainBook final : MessageBase
{
    TrainBook();

    Text bookID;
    int32_t unlockVipLevel = 0;
    Ref<ZevUseMaterial> useMat; // made by the constructor
    int32_t needGold = 0;
    int32_t needSilver = 0;

    static const MessageInfo& Info();
};

/// The training state of the descendants.
struct TrainBookInfo final : MessageBase
{
    int32_t trainCount = 0;
    int32_t maxTrainCount = 0;
    int32_t buyTrainCount = 0;
    List<Ref<TrainBook>> trainBook = List<Ref<TrainBook>>::New();
    int64_t leaveRecoverTime = 0;

    static const MessageInfo& Info();
    /// The counts and the recovery time; the book list is shared with the source.
    void CopyFrom(const Ref<TrainBookInfo>& sou);
};

/// One gift preference of a general: a gift item or gift type, revealed or not.
struct Preference final : MessageBase
{
    Text itemOrTypeID;
    bool status = false; // revealed to the player

    static const MessageInfo& Info();
    void CopyFrom(const Ref<Preference>& other);
};

/// The gift preferences of a general.
struct PreferenceInfo final : MessageBase
{
    List<Ref<Preference>> likeItems = List<Ref<Preference>>::New();
    List<Ref<Preference>> likeTypes = List<Ref<Preference>>::New();
    List<Ref<Preference>> hateTypes = List<Ref<Preference>>::New();

    static const MessageInfo& Info();
    /// The three lists cloned into the record's own lists.
    void CopyFrom(const Ref<PreferenceInfo>& other);
};

/// A general's sworn-brother (or marriage) state.
struct AfterSwornInfo final : MessageBase
{
    int32_t curSwornLevel = 0;
    int32_t maxSwornLevel = 0;
    int32_t curSwornExp = 0;
    int32_t nextSwornExp = 0;
    List<Ref<AddProperty>> addProperties = List<Ref<AddProperty>>::New();
    int32_t maxDailyDrinkOrSleepCount = 0;
    int32_t curDailyDrinkOrSleepCount = 0;
    List<Ref<BiographyInfo>> biographies = List<Ref<BiographyInfo>>::New();
    Ref<PreferenceInfo> prefer = MakeRef<PreferenceInfo>();

    static const MessageInfo& Info();
    /// The lists cloned and `prefer` filled in place; an absent source is logged and changes nothing.
    void CopyFrom(const Ref<AfterSwornInfo>& val);
};

} // namespace zev
