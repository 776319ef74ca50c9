#include "protocol/messages/startup.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& SavedFileInfo::Info()
{
    using M = SavedFileInfo;
    static const MessageInfo info = Describe<M>("SavedFileInfo", {
        {1, ZEV_MEMBER(filePath)},
        {2, ZEV_MEMBER(md5)},
        {3, ZEV_MEMBER(size)},
    });
    return info;
}

const MessageInfo& UrlInfo::Info()
{
    using M = UrlInfo;
    static const MessageInfo info = Describe<M>("UrlInfo", {
        {1, ZEV_MEMBER(url)},
        {2, ZEV_MEMBER(size)},
    });
    return info;
}

const MessageInfo& CheckResourceReq::Info()
{
    using M = CheckResourceReq;
    static const MessageInfo info = Describe<M>("CheckResourceReq", {
        {1, ZEV_MEMBER(version)},
        {2, ZEV_MEMBER(udid)},
        {3, ZEV_MEMBER(zoneTag)},
        {4, ZEV_MEMBER(channel)},
        {5, ZEV_MEMBER(platform)},
        {6, ZEV_MEMBER(idfa)},
        {7, ZEV_MEMBER(imei)},
        {8, ZEV_MEMBER(androidid)},
        {9, ZEV_MEMBER(hasBackUpdated)},
        {10, ZEV_MEMBER(installVersion)},
        {11, ZEV_MEMBER(fileInfos), field::Absent},
    });
    return info;
}

const MessageInfo& CheckResourceResp::Info()
{
    using M = CheckResourceResp;
    static const MessageInfo info = Describe<M>("CheckResourceResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(updateFiles)},
        {3, ZEV_MEMBER(backUpdateFiles)},
        {4, ZEV_MEMBER(storeUrl)},
        {5, ZEV_MEMBER(version)},
        {6, ZEV_MEMBER(noHintSize)},
        {7, ZEV_MEMBER(bundleUrl)},
        {9, ZEV_MEMBER(updateSavedFiles)},
        {10, ZEV_MEMBER(backUpdateSavedFiles)},
    });
    return info;
}

const MessageInfo& CheckDownloadReq::Info()
{
    using M = CheckDownloadReq;
    static const MessageInfo info = Describe<M>("CheckDownloadReq", {
        {1, ZEV_MEMBER(majorVersion)},
        {2, ZEV_MEMBER(subVersion)},
        {3, ZEV_MEMBER(macroVersion)},
        {4, ZEV_MEMBER(backMajorVersion)},
        {5, ZEV_MEMBER(backSubVersion)},
        {6, ZEV_MEMBER(backMacroVersion)},
    });
    return info;
}

const MessageInfo& CheckDownloadResp::Info()
{
    using M = CheckDownloadResp;
    static const MessageInfo info = Describe<M>("CheckDownloadResp", {
        {1, ZEV_MEMBER(updateType)},
        {2, ZEV_MEMBER(size)},
        {3, ZEV_MEMBER(mainVersion)},
        {4, ZEV_MEMBER(subVersion)},
        {5, ZEV_MEMBER(macroVersion)},
        {6, ZEV_MEMBER(url)},
    });
    return info;
}

const MessageInfo& CheckDownloadBackReq::Info()
{
    using M = CheckDownloadBackReq;
    static const MessageInfo info = Describe<M>("CheckDownloadBackReq", {
        {1, ZEV_MEMBER(majorVersion)},
        {2, ZEV_MEMBER(subVersion)},
        {3, ZEV_MEMBER(macroVersion)},
    });
    return info;
}

const MessageInfo& CheckDownloadBackResp::Info()
{
    using M = CheckDownloadBackResp;
    static const MessageInfo info = Describe<M>("CheckDownloadBackResp", {
        {1, ZEV_MEMBER(update)},
        {2, ZEV_MEMBER(size)},
        {3, ZEV_MEMBER(majorVersion)},
        {4, ZEV_MEMBER(subVersion)},
        {5, ZEV_MEMBER(macroVersion)},
        {6, ZEV_MEMBER(url)},
    });
    return info;
}

const MessageInfo& ZevLoadTimeResp::Info()
{
    using M = ZevLoadTimeResp;
    static const MessageInfo info = Describe<M>("ZevLoadTimeResp", {
        {1, ZEV_MEMBER(refreshTime)},
        {2, ZEV_MEMBER(nextFreeTime)},
        {3, ZEV_MEMBER(nextSilverFreeTime)},
        {4, ZEV_MEMBER(payGiftStartTime)},
        {5, ZEV_MEMBER(payGiftEndTime)},
        {6, ZEV_MEMBER(dayTime)},
        {7, ZEV_MEMBER(freePowerTimes)},
        {8, ZEV_MEMBER(playerInfo)},
        {9, ZEV_MEMBER(hasMail)},
        {10, ZEV_MEMBER(mails)},
        {11, ZEV_MEMBER(lookForGiftStartTime)},
        {12, ZEV_MEMBER(lookForGiftEndTime)},
        {13, ZEV_MEMBER(payDayGiftStartTime)},
        {14, ZEV_MEMBER(payDayGiftEndTime)},
        {15, ZEV_MEMBER(dailyPayGiftStartTime)},
        {16, ZEV_MEMBER(dailyPayGiftEndTime)},
        {17, ZEV_MEMBER(spendGoldGiftStartTime)},
        {18, ZEV_MEMBER(spendGoldGiftEndTime)},
        {19, ZEV_MEMBER(huntSoulGiftStartTime)},
        {20, ZEV_MEMBER(huntSoulGiftEndTime)},
        {21, ZEV_MEMBER(secretStoreStartTime)},
        {22, ZEV_MEMBER(secretStoreEndTime)},
        {23, ZEV_MEMBER(serverTime)},
        {24, ZEV_MEMBER(monthCardPersonCount)},
    });
    return info;
}

const MessageInfo& SubmitTypeInfo::Info()
{
    using M = SubmitTypeInfo;
    static const MessageInfo info = Describe<M>("SubmitTypeInfo", {
        {1, ZEV_MEMBER(oldId)},
        {2, ZEV_MEMBER(newId)},
    });
    return info;
}

const MessageInfo& ZevSysNotice::Info()
{
    using M = ZevSysNotice;
    static const MessageInfo info = Describe<M>("ZevSysNotice", {
        {1, ZEV_MEMBER(noticeList), field::Absent},
        {2, ZEV_MEMBER(time)},
    });
    return info;
}

const MessageInfo& ZevSysNoticeEx::Info()
{
    using M = ZevSysNoticeEx;
    static const MessageInfo info = Describe<M>("ZevSysNoticeEx", {
        {1, ZEV_MEMBER(notice)},
        {2, ZEV_MEMBER(time)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(success)},
    });
    return info;
}

const MessageInfo& ZevCenterNoticeItem::Info()
{
    using M = ZevCenterNoticeItem;
    static const MessageInfo info = Describe<M>("ZevCenterNoticeItem", {
        {1, ZEV_MEMBER(content)},
        {2, ZEV_MEMBER(seconds)},
    });
    return info;
}

const MessageInfo& ZevCenterNotice::Info()
{
    using M = ZevCenterNotice;
    static const MessageInfo info = Describe<M>("ZevCenterNotice", {
        {1, ZEV_MEMBER(noticeList), field::Absent},
    });
    return info;
}

const MessageInfo& UpdateBugReq::Info()
{
    using M = UpdateBugReq;
    static const MessageInfo info = Describe<M>("UpdateBugReq", {
        {1, ZEV_MEMBER(title)},
        {2, ZEV_MEMBER(text)},
        {3, ZEV_MEMBER(playerId)},
        {4, ZEV_MEMBER(nickName)},
    });
    return info;
}

const MessageInfo& UpdateBugRes::Info()
{
    using M = UpdateBugRes;
    static const MessageInfo info = Describe<M>("UpdateBugRes", {
        {1, ZEV_MEMBER(result)},
    });
    return info;
}

const MessageInfo& UpdataCacheResp::Info()
{
    using M = UpdataCacheResp;
    static const MessageInfo info = Describe<M>("UpdataCacheResp", {
        {1, ZEV_MEMBER(alwaysAttackInfo)},
        {2, ZEV_MEMBER(tongTianInfo)},
    });
    return info;
}

namespace startup_records
{
const MessageRegistrar registrar{
    &SavedFileInfo::Info,       &UrlInfo::Info,           &CheckResourceReq::Info,     &CheckResourceResp::Info,
    &CheckDownloadReq::Info,    &CheckDownloadResp::Info, &CheckDownloadBackReq::Info, &CheckDownloadBackResp::Info,
    &ZevLoadTimeResp::Info,     &SubmitTypeInfo::Info,    &ZevSysNotice::Info,         &ZevSysNoticeEx::Info,
    &ZevCenterNoticeItem::Info, &ZevCenterNotice::Info,   &UpdateBugReq::Info,         &UpdateBugRes::Info,
    &UpdataCacheResp::Info};
} // namespace startup_records
} // namespace zev
