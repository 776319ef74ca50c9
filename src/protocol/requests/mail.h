/*
 * Names the mail calls for reading, deleting, refreshing and taking attachments, all with retry
 * off. Single-mail calls send ZevMailReq and the all-mail ones ZevAllMailReq.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ServerAccept;
struct ZevAllMailReq;
struct ZevClickMailAttachementResp;
struct ZevGetAllMailItemResp;
struct ZevListPlayerMail;
struct ZevMailReq;
struct ZevPlayerMailDetail;
struct ZevPlayerMailInfo;

namespace Requests
{
ZEV_REQUEST(ClickMailAttachement, "clickMailAttachement", ZevMailReq, ZevClickMailAttachementResp, .retry = false);
ZEV_REQUEST(DeleteAllMail, "deleteAllMail", ZevAllMailReq, ZevListPlayerMail, .retry = false);
// Answers with the same ZevPlayerMailDetail as ReadMail, whereas DeleteAllMail returns a
// ZevListPlayerMail.
ZEV_REQUEST(DeleteMail, "deleteMail", ZevMailReq, ZevPlayerMailDetail, .retry = false);
ZEV_REQUEST(GetAllMailAttachement, "getAllMailAttachement", ZevAllMailReq, ZevGetAllMailItemResp, .retry = false);
ZEV_REQUEST(ReadMail, "readMail", ZevMailReq, ZevPlayerMailDetail, .retry = false);
ZEV_REQUEST(RefreshMail, "RefreshMail", ServerAccept, ZevPlayerMailInfo, .retry = false);
} // namespace Requests
} // namespace zev
