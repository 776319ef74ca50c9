#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"

#include <string>

namespace zev
{

/// Record in ZevHorseDetailPB, ZevHorseTalentCustom, ZevHorseTalentRefreshResult.
struct ZevHorseTalentInfo final : MessageBase
{
    int32_t talentId = 0;
    Text talentName;
    Text attributeNum;
    int32_t talentLevel = 0;
    bool isInit = false;
    bool isGet = false;
    bool isRecommend = false;
    int32_t pos = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevHorseTalentInfo>& sou);
};

/// One refresh result of horse talents.
struct ZevHorseTalentRefreshResult final : MessageBase
{
    int32_t talentResultId = 0;
    List<Ref<ZevHorseTalentInfo>> talentInfos = List<Ref<ZevHorseTalentInfo>>::New();

    static const MessageInfo& Info();
};

/// Request of "sureTalent": keeps one candidate set of a talent refresh.
struct ZevHorseTalentRefreshSureReq final : MessageBase
{
    int32_t talentResultId = 0;
    Text wuJiang;

    static const MessageInfo& Info();
};

/// Reply of "sureTalent".
struct ZevHorseTalentRefreshSureResp final : MessageBase
{
    bool success = false;
    Ref<ZevWuJiang> wuJiang; // the general after the change

    static const MessageInfo& Info();
};

/// Record in ZevChangeHorseResp, ZevCheckHorseResp, ZevEquipHorseResp, ZevHorseBreakupResp, ZevHorseCompoundResp,
/// ZevHorseDecomposeResp, ZevHorseTalentCustomGetResp, ZevInitHorseResp, ZevMeleePVPEquipInfo,
/// ZevMeleePVPRefreshWuJiangResp, ZevUnloadHorseResp.
struct ZevHorseBase final : MessageBase
{
    int32_t horseId = 0;
    Text horseName;
    int32_t star = 0;
    int32_t level = 0;
    bool isAwake = false;
    int32_t lifeAptitude = 0;
    int32_t phyHurtAptitude = 0;
    int32_t magHurtAptitude = 0;
    int32_t critAptitude = 0;
    int32_t curExp = 0;
    Text owner;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevHorseBase>& sou);
};

/// Reply of "horseDetail"; record in ZevHorseConciseResp, ZevWuJiang.
struct ZevHorseDetailPB final : MessageBase
{
    int32_t id = 0;
    Text horseName;
    int32_t star = 0;
    int32_t level = 0;
    int32_t life = 0;
    int32_t phyHurt = 0;
    int32_t magHurt = 0;
    int32_t crit = 0;
    int32_t lifeAptitude = 0;
    int32_t phyHurtAptitude = 0;
    int32_t magHurtAptitude = 0;
    int32_t critAptitude = 0;
    int32_t lifeMaxAptitude = 0;
    int32_t phyHurtMaxAptitude = 0;
    int32_t magHurtMaxAptitude = 0;
    int32_t critMaxAptitude = 0;
    bool isAwake = false;
    int32_t curExp = 0;
    int32_t nextExp = 0;
    Text breakMaterialItem;
    int32_t breakMaterialCount = 0;
    bool canBreakup = false;
    int32_t breakLevel = 0;
    List<Ref<ZevHorseTalentInfo>> horseTalent = List<Ref<ZevHorseTalentInfo>>::New();
    int32_t dodge = 0;
    int32_t hit = 0;
    float phyHurtRate = 0;
    float magHurtRate = 0;
    float lifeRate = 0;
    float atkShu = 0;
    float defShu = 0;
    float atkWei = 0;
    float defWei = 0;
    float atkWu = 0;
    float defWu = 0;
    float atkQun = 0;
    float defQun = 0;
    int32_t defBao = 0;
    int32_t talentAddLifeAptitude = 0;
    int32_t talentAddPhyHurtAptitude = 0;
    int32_t talentAddMagHurtAptitude = 0;
    int32_t talentAddCritAptitude = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevHorseDetailPB>& sou);
    /// True for a general without a horse.
    [[nodiscard]] bool isEmpty() const;
};

/// Record in ZevCheckHorseResp, ZevCheckHorseSoulResp, ZevHorseCompoundResp.
struct ZevHorseSoul final : MessageBase
{
    Text horseName;
    int32_t count = 0;
    int32_t needCount = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevHorseSoul>& sou);
};

/// Record in ZevAutoEatFodderResp, ZevBatchHorseDecomposeResp, ZevEatFodderResp, ZevHorseDecomposeResp,
/// ZevInitHorseResp.
struct ZevFodder final : MessageBase
{
    Text fodderName;
    int32_t star = 0;
    int32_t count = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevFodder>& sou);
};

/// Reply of "initHorse"; record in UpdatelHorsesResp.
struct ZevInitHorseResp final : MessageBase
{
    List<Ref<ZevFodder>> fodders = List<Ref<ZevFodder>>::New();
    List<Ref<ZevHorseBase>> horses = List<Ref<ZevHorseBase>>::New();
    Text horseConcise;
    int32_t conciseMoney = 0;
    int32_t maxLevel = 0;
    Text talentRefreshUseMat;

    static const MessageInfo& Info();
};

/// Reply of "UpdateHorses".
struct UpdatelHorsesResp final : MessageBase
{
    Ref<ZevInitHorseResp> horse;

    static const MessageInfo& Info();
};

/// Request of "horseDetail".
struct ZevHorseDetailReq final : MessageBase
{
    int32_t horseId = 0;

    static const MessageInfo& Info();
};

/// Request of "eatFodder".
struct ZevEatFodderReq final : MessageBase
{
    Text wuJiang;
    Text fodderName;

    static const MessageInfo& Info();
};

/// Reply of "eatFodder".
struct ZevEatFodderResp final : MessageBase
{
    int32_t status = 0;
    bool isLevelup = false;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevFodder> fodder;

    static const MessageInfo& Info();
};

/// Request of "autoEatFodder".
struct ZevAutoEatFodderReq final : MessageBase
{
    Text wuJiang;
    bool isLevelUpMax = false;

    static const MessageInfo& Info();
};

/// Reply of "autoEatFodder".
struct ZevAutoEatFodderResp final : MessageBase
{
    int32_t status = 0;
    bool isLevelup = false;
    Ref<ZevWuJiang> wuJiang;
    List<Ref<ZevFodder>> fodders = List<Ref<ZevFodder>>::New();

    static const MessageInfo& Info();
};

/// Request of "horseBreakup".
struct ZevHorseBreakupReq final : MessageBase
{
    Text wuJiang;
    List<int32_t> horseIds = List<int32_t>::New();

    static const MessageInfo& Info();
};

/// Reply of "horseBreakup".
struct ZevHorseBreakupResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;
    List<Ref<ZevHorseBase>> horses; // absent until a read or the sender fills it

    static const MessageInfo& Info();
};

/// Request of "horseConcise".
struct ZevHorseConciseReq final : MessageBase
{
    Text wuJiang;

    static const MessageInfo& Info();
};

/// Reply of "horseConcise", "quickHorseConcise".
struct ZevHorseConciseResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevPackageItemInfo> item;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevHorseDetailPB> horse;

    static const MessageInfo& Info();
};

/// Request of "quickHorseConcise".
struct ZevQuickHorseConciseReq final : MessageBase
{
    Text wuJiangName;
    int32_t expectLife = 0;
    int32_t expectPhyhurt = 0;
    int32_t expectMaghurt = 0;
    int32_t expectCrit = 0;
    bool isAutoAwake = false;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Request of "saveConcise".
struct SaveConciseReq final : MessageBase
{
    Text wuJiang;

    static const MessageInfo& Info();
};

/// Reply of "saveConcise".
struct SaveConciseResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;

    static const MessageInfo& Info();
};

/// Reply of "equipHorse".
struct ZevEquipHorseResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevHorseBase> horse;
    Ref<ZevWuJiang> anotherWuJiang;

    static const MessageInfo& Info();
    [[nodiscard]] std::string ToString() const;
};

/// Reply of "unloadHorse".
struct ZevUnloadHorseResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevHorseBase> horse;

    static const MessageInfo& Info();
};

/// Reply of "changeHorse".
struct ZevChangeHorseResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevHorseBase> unLoadHorse;
    Ref<ZevHorseBase> loadHorse;
    Ref<ZevWuJiang> anotherWuJiang;

    static const MessageInfo& Info();
};

/// Reply of "checkHorse".
struct ZevCheckHorseResp final : MessageBase
{
    List<Ref<ZevHorseBase>> horses = List<Ref<ZevHorseBase>>::New();
    List<Ref<ZevHorseSoul>> horseSouls = List<Ref<ZevHorseSoul>>::New();

    static const MessageInfo& Info();
};

/// Reply of "checkHorseSoul".
struct ZevCheckHorseSoulResp final : MessageBase
{
    List<Ref<ZevHorseSoul>> horseSouls = List<Ref<ZevHorseSoul>>::New();

    static const MessageInfo& Info();
};

/// Request of "horseCompound".
struct ZevHorseCompoundReq final : MessageBase
{
    Text horseName;

    static const MessageInfo& Info();
};

/// Reply of "horseCompound".
struct ZevHorseCompoundResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevHorseBase> horse;
    Ref<ZevHorseSoul> horseSoul;

    static const MessageInfo& Info();
};

/// Request of "horseDecompose", "horseDecomposeReward".
struct ZevHorseDecomposeReq final : MessageBase
{
    int32_t horseId = 0;

    static const MessageInfo& Info();
};

/// Reply of "horseDecompose", "horseDecomposeReward".
struct ZevHorseDecomposeResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<ZevFodder>> fodders = List<Ref<ZevFodder>>::New();
    List<Ref<ZevFodder>> addFodders; // absent until a read or the sender fills it
    List<Ref<ZevHorseBase>> horse = List<Ref<ZevHorseBase>>::New();

    static const MessageInfo& Info();
};

/// Request of "horseDecomposeBatch".
struct ZevBatchHorseDecomposeReq final : MessageBase
{
    List<int32_t> horseType = List<int32_t>::New();

    static const MessageInfo& Info();
};

/// Reply of "horseDecomposeBatch".
struct ZevBatchHorseDecomposeResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<ZevFodder>> fodders = List<Ref<ZevFodder>>::New();
    List<Ref<ZevFodder>> addFodders = List<Ref<ZevFodder>>::New();
    List<int32_t> horseId = List<int32_t>::New();

    static const MessageInfo& Info();
};

/// Request of "refreshHorseTalent".
struct ZevHorseTalentRefreshReq final : MessageBase
{
    Text wuJiang;
    List<int32_t> lockTalentIds; // absent until a read or the sender fills it
    int32_t refreshCount = 0;

    static const MessageInfo& Info();
};

/// Reply of "refreshHorseTalent".
struct ZevHorseTalentRefreshResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<ZevPackageItemInfo>> packageItems; // absent until a read or the sender fills it
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevHorseTalentRefreshResult>> refreshResults = List<Ref<ZevHorseTalentRefreshResult>>::New();

    static const MessageInfo& Info();
};

/// Record in ZevHorseTalentCustomGetResp, ZevPackageResp.
struct ZevHorseTalentCustom final : MessageBase
{
    Text horseName;
    int32_t star = 0;
    List<Ref<ZevHorseTalentInfo>> horseTalentInfos = List<Ref<ZevHorseTalentInfo>>::New();

    static const MessageInfo& Info();
};

/// Request of "sureGiftHorse".
struct ZevHorseTalentCustomGetReq final : MessageBase
{
    Text horseCustomBoxId;

    static const MessageInfo& Info();
};

/// Reply of "sureGiftHorse".
struct ZevHorseTalentCustomGetResp final : MessageBase
{
    bool success = false;
    Ref<ZevHorseTalentCustom> horse;
    List<Ref<ZevPackageItemInfo>> packageItems; // absent until a read or the sender fills it
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevHorseBase> horseBase;

    static const MessageInfo& Info();
};

} // namespace zev
