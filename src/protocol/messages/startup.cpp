#include "protocol/messages/startup.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& SavedFileInfo::Info()
{
    using M = SavedFileInfo;
    static const MessageInfo info = Describe<M>("SavedFileInfo", {
        {1, &M::filePath},
        {2, &M::md5},
        {3, &M::size},
    });
    return info;
}

const MessageInfo& UrlInfo::Info()
{
    using M = UrlInfo;
    static const MessageInfo info = Describe<M>("UrlInfo", {
        {1, &M::url},
        {2, &M::size},
    });
    return info;
}

const MessageInfo& CheckResourceReq::Info()
{
    using M = CheckResourceReq;
    static const MessageInfo info = Describe<M>("CheckResourceReq", {
        {1, &M::version},
        {2, &M::udid},
        {3, &M::zoneTag},
        {4, &M::channel},
        {5, &M::platform},
        {6, &M::idfa},
        {7, &M::imei},
        {8, &M::androidid},
        {9, &M::hasBackUpdated},
        {10, &M::installVersion},
        {11, &M::fileInfos, field::Absent},
    });
    return info;
}

const MessageInfo& CheckResourceResp::Info()
{
    using M = CheckResourceResp;
    static const MessageInfo info = Describe<M>("CheckResourceResp", {
        {1, &M::status},
        {2, &M::updateFiles},
        {3, &M::backUpdateFiles},
        {4, &M::storeUrl},
        {5, &M::version},
        {6, &M::noHintSize},
        {7, &M::bundleUrl},
        {9, &M::updateSavedFiles},
        {10, &M::backUpdateSavedFiles},
    });
    return info;
}

const MessageInfo& CheckDownloadReq::Info()
{
    using M = CheckDownloadReq;
    static const MessageInfo info = Describe<M>("CheckDownloadReq", {
        {1, &M::majorVersion},
        {2, &M::subVersion},
        {3, &M::macroVersion},
        {4, &M::backMajorVersion},
        {5, &M::backSubVersion},
        {6, &M::backMacroVersion},
    });
    return info;
}

const MessageInfo& CheckDownloadResp::Info()
{
    using M = CheckDownloadResp;
    static const MessageInfo info = Describe<M>("CheckDownloadResp", {
        {1, &M::updateType},
        {2, &M::size},
        {3, &M::mainVersion},
        {4, &M::subVersion},
        {5, &M::macroVersion},
        {6, &M::url},
    });
    return info;
}

const MessageInfo& CheckDownloadBackReq::Info()
{
    using M = CheckDownloadBackReq;
    static const MessageInfo info = Describe<M>("CheckDownloadBackReq", {
        {1, &M::majorVersion},
        {2, &M::subVersion},
        {3, &M::macroVersion},
    });
    return info;
}

const MessageInfo& CheckDownloadBackResp::Info()
{
    using M = CheckDownloadBackResp;
    static const MessageInfo info = Describe<M>("CheckDownloadBackResp", {
        {1, &M::update},
        {2, &M::size},
        {3, &M::majorVersion},
        {4, &M::subVersion},
        {5, &M::macroVersion},
        {6, &M::url},
    });
    return info;
}

const MessageInfo& ZevLoadTimeResp::Info()
{
    using M = ZevLoadTimeResp;
    static const MessageInfo info = Describe<M>("ZevLoadTimeResp", {
        {1, &M::refreshTime},
        {2, &M::nextFreeTime},
        {3, &M::nextSilverFreeTime},
        {4, &M::payGiftStartTime},
        {5, &M::payGiftEndTime},
        {6, &M::dayTime},
        {7, &M::freePowerTimes},
        {8, &M::playerInfo},
        {9, &M::hasMail},
        {10, &M::mails},
        {11, &M::lookForGiftStartTime},
        {12, &M::lookForGiftEndTime},
        {13, &M::payDayGiftStartTime},
        {14, &M::payDayGiftEndTime},
        {15, &M::dailyPayGiftStartTime},
        {16, &M::dailyPayGiftEndTime},
        {17, &M::spendGoldGiftStartTime},
        {18, &M::spendGoldGiftEndTime},
        {19, &M::huntSoulGiftStartTime},
        {20, &M::huntSoulGiftEndTime},
        {21, &M::secretStoreStartTime},
        {22, &M::secretStoreEndTime},
        {23, &M::serverTime},
        {24, &M::monthCardPersonCount},
    });
    return info;
}

const MessageInfo& SubmitTypeInfo::Info()
{
    using M = SubmitTypeInfo;
    static const MessageInfo info = Describe<M>("SubmitTypeInfo", {
        {1, &M::oldId},
        {2, &M::newId},
    });
    return info;
}

const MessageInfo& ZevSysNotice::Info()
{
    using M = ZevSysNotice;
    static const MessageInfo info = Describe<M>("ZevSysNotice", {
        {1, &M::noticeList, field::Absent},
        {2, &M::time},
    });
    return info;
}

const MessageInfo& ZevSysNoticeEx::Info()
{
    using M = ZevSysNoticeEx;
    static const MessageInfo info = Describe<M>("ZevSysNoticeEx", {
        {1, &M::notice},
        {2, &M::time},
        {3, &M::playerInfo},
        {4, &M::success},
    });
    return info;
}

const MessageInfo& ZevCenterNoticeItem::Info()
{
    using M = ZevCenterNoticeItem;
    static const MessageInfo info = Describe<M>("ZevCenterNoticeItem", {
        {1, &M::content},
        {2, &M::seconds},
    });
    return info;
}

const MessageInfo& ZevCenterNotice::Info()
{
    using M = ZevCenterNotice;
    static const MessageInfo info = Describe<M>("ZevCenterNotice", {
        {1, &M::noticeList, field::Absent},
    });
    return info;
}

const MessageInfo& UpdateBugReq::Info()
{
    using M = UpdateBugReq;
    static const MessageInfo info = Describe<M>("UpdateBugReq", {
        {1, &M::title},
        {2, &M::text},
        {3, &M::playerId},
        {4, &M::nickName},
    });
    return info;
}

const MessageInfo& UpdateBugRes::Info()
{
    using M = UpdateBugRes;
    static const MessageInfo info = Describe<M>("UpdateBugRes", {
        {1, &M::result},
    });
    return info;
}

const MessageInfo& UpdataCacheResp::Info()
{
    using M = UpdataCacheResp;
    static const MessageInfo info = Describe<M>("UpdataCacheResp", {
        {1, &M::alwaysAttackInfo},
        {2, &M::tongTianInfo},
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{
    &SavedFileInfo::Info, &UrlInfo::Info, &CheckResourceReq::Info, &CheckResourceResp::Info, &CheckDownloadReq::Info,
    &CheckDownloadResp::Info, &CheckDownloadBackReq::Info, &CheckDownloadBackResp::Info, &ZevLoadTimeResp::Info,
    &SubmitTypeInfo::Info, &ZevSysNotice::Info, &ZevSysNoticeEx::Info, &ZevCenterNoticeItem::Info,
    &ZevCenterNotice::Info, &UpdateBugReq::Info, &UpdateBugRes::Info, &UpdataCacheResp::Info};
} // namespace
} // namespace zev
