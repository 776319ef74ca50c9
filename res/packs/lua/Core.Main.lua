-- The main script: runs once when the Lua host wakes, before the API facade and any window exist.
local pb = require "pb"
local DataManager = require "Core.DataManager"

local ok, pos = pb.load(LuaHelper.loadPbFile("proto/main.pb"))
if not ok then
    error("proto/main.pb does not load (at byte " .. tostring(pos) .. ")")
end

_G.DataManager = DataManager
