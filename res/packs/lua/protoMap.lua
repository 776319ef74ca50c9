-- The proto map: the descriptor file (without ".pb") that describes a message class; its package
-- is the file's base name, so "ZevMailReq" is "mail.ZevMailReq" of proto/mail.pb.
local files = {
    ZevMailReq = "proto/mail",
    ZevAllMailReq = "proto/mail",
    ServerAccept = "proto/requests",
    ZevPackageItemInfo = "proto/inventory",
    ZevPackagePlayerItems = "proto/inventory",
    ZevPlayerInfo = "proto/player_info",
    WuJiangBase = "proto/generals",
}

function checkProtoFile(clsName)
    return files[clsName]
end
