-- The sample carnival activity: its payload names the activity's type, which the panel's label shows.
local pb = require "pb"

activity4 = {}
activity4.__index = activity4

function activity4.new()
    return setmetatable({ loaded = 0, type = nil }, activity4)
end

function activity4:InitOther()
    local labels = self.sceneObject:GetComponent("UILabelContainer").labels
    self.label = labels[1]
end

function activity4:LoadValue(info)
    local bytes = info:GetByteData() or ""
    assert(pb.load(LuaHelper.loadPbFile("proto/carnival.pb")))
    local data = pb.decode("carnival.SigleActivityReq", bytes)
    self.loaded = self.loaded + 1
    self.type = data and data.type or -1
    if self.label then
        self.label.text = "activity " .. tostring(self.type)
    end
end
