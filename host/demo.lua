-- The demo of the xpSideMenu control: run by scripts/demo.sh as
--   tavrin-host host/demo.lua OUT_FOLDER
-- against a registry in which the library is registered.

local out = ... or "out"

local ok, err = pcall(host.CreateObject, "TavrinSideMenu.xpSideMenu")
if not ok then
    print("The side menu control cannot be created yet (" .. tostring(err) .. ").")
    print("This version of the library does not register it, so the demo has nothing to show.")
    return
end
