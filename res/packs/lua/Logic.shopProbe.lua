-- A probe of the shop side of the script facade: the mail list, today's sign-in and a silver purchase, each
-- answered once the facade has folded its reply into the caches.
shopProbe = {log = {}}

local function note(line)
    table.insert(shopProbe.log, line)
end

function shopProbe.listMail()
    HttpAdapter.instance():GetMailList(function(info)
        note("mail " .. #info.mails)
    end, function()
        note("mail failed")
    end)
end

function shopProbe.sign(day)
    HttpAdapter.instance():signToday(day, function(signed)
        note("signed " .. tostring(signed))
    end, function()
        note("sign failed")
    end)
end

function shopProbe.buySilver(count)
    HttpAdapter.instance():buySilver(count, function(reply)
        note("silver +" .. tostring(reply.addSilver))
    end, function()
        note("silver failed")
    end)
end
