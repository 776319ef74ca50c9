-- The data store's script: decodes the server's payloads with pb and stores them through "self".
local pb = require "pb"

-- The message class of each stored class name.
local classes = {
    hero = "WuJiangBase",
    player = "ZevPlayerInfo",
    item = "ZevPackageItemInfo",
}
local messages = {}

local function messageOf(className)
    local name = messages[className]
    if name == nil then
        local protos = ProtoManager.instance()
        local cls = classes[className]
        local file = protos and cls and protos:checkProtoFile(cls)
        assert(file, "no message class for \"" .. className .. "\"")
        assert(pb.load(LuaHelper.loadPbFile(file)), file .. " does not load")
        name = protos:checkProtoMessage(cls)
        messages[className] = name
    end
    return name
end

function doInit()
    initialised = true
end

function addSingleData(key, bytes)
    self:addData(key, pb.decode(messageOf(key), bytes))
end

function addItem(className, itemName, bytes)
    self:addDataItem(className, itemName, pb.decode(messageOf(className), bytes))
end
