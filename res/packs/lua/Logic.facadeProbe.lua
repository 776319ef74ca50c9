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

-- The next battle's end, as the battle screen hands it back through BattleEndLuaAction.
function facadeProbe.awaitEnd()
    HttpAdapter.instance().BattleEndLuaAction = function(result)
        note("end " .. tostring(result[1].isWin) .. " " .. tostring(result[2]) .. " " .. #result[3])
    end
end

-- stageBytes: an encoded ZevStartPVEPB; the battle's end comes back through BattleEndLuaAction.
function facadeProbe.fight(stageBytes)
    facadeProbe.awaitEnd()
    HttpAdapter.instance():startLevel("PVEBattle", stageBytes)
end

-- rawName and rawBytes: an encoded request of a battle outside the typed table, sent as it is.
function facadeProbe.fightRaw(rawName, rawBytes)
    HttpAdapter.instance():startLevel(rawName, rawBytes)
end
