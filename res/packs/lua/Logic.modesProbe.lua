-- A probe of the modes side of the script facade: the tower's run started and its floor read, a floor's battle
-- ended, and an escort started, each answered once the facade has folded its reply into the caches.
modesProbe = {log = {}}

local function note(line)
    table.insert(modesProbe.log, line)
end

function modesProbe.loadTower()
    local facade = HttpAdapter.instance()
    facade:resetTongTian(function()
        note("tower floor " .. tostring(facade:GetTongTianInfo().currentFloor))
    end, function()
        note("tower failed")
    end)
end

-- generals and deads: the line-up and each general's fall; the floor's guards all fell.
function modesProbe.winFloor(generals, deads)
    local facade = HttpAdapter.instance()
    facade:tongTianBattleEnd(true, generals, deads, {}, {}, function(reply)
        note("floor won " .. tostring(reply.resp.isWin) .. " next " .. tostring(facade:GetTongTianInfo().currentFloor))
    end, function()
        note("floor failed")
    end)
end

function modesProbe.escort(generals, pos, kind, grade)
    HttpAdapter.instance():startHuSong(generals, pos, kind, grade, {}, function(started)
        note("escort " .. tostring(started))
    end, function()
        note("escort failed")
    end)
end
