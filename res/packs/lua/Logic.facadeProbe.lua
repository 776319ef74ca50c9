-- A probe of the script facade: main data through loadMain, a red dot and a mirrored value, then a campaign
-- stage started from its encoded request and a battle that goes out raw; the battle's end comes back here.
facadeProbe = {log = {}}

local function note(line)
    table.insert(facadeProbe.log, line)
end

function facadeProbe.loadMain()
    local facade = HttpAdapter.instance()
    facade:loadMain(function(main)
        note("main " .. tostring(main ~= nil))
        note("mail dot " .. tostring(facade:hasMail()))
        note("server " .. tostring(facade.serverName))
    end, function()
        note("main failed")
    end)
end

-- stageBytes: an encoded ZevStartPVEPB; rawBytes: an encoded request of a battle outside the typed table.
function facadeProbe.fight(stageBytes, rawName, rawBytes)
    local facade = HttpAdapter.instance()
    facade.BattleEndLuaAction = function(result)
        note("end " .. tostring(result[1].isWin) .. " " .. tostring(result[2]) .. " " .. #result[3])
    end
    facade:startLevel("PVEBattle", stageBytes)
    if rawName then
        facade:startLevel(rawName, rawBytes)
    end
end
