-- The demo of the xpSideMenu control, run by scripts/demo.sh as
--   tavrin-host host/demo.lua OUT_FOLDER ICON_FOLDER
-- against a registry in which the library is registered. It fills menus as an
-- application would, saves and loads them with their form, takes screenshots and drives one
-- menu with the mouse. Screenshots go to OUT_FOLDER; their paths are printed. ICON_FOLDER
-- holds the icons of the menus' entries (<name>.ico, painted at build time by
-- tavrin-demo-icons into build/<kind>/demo-icons).

local out, iconFolder = ...
out = out or "out"
local progId = "TavrinSideMenu.xpSideMenu"

local created, problem = pcall(host.CreateObject, progId)
if not created then
    error("the side menu control cannot be created (" .. tostring(problem) .. "); register "
          .. "the library first: tavrin-host --register libTavrinSideMenu.so", 0)
end

local function shot(name, object)
    local path = host.Screenshot(out .. "/" .. name, object)
    print("screenshot: " .. path)
end

-- Each scheme's colours as an application sets them. The background and the special header
-- ramp of blue and olive are the scheme's members of XP_SideMenu_Constants. The normal
-- header ramp fades from white to a light tone of the scheme (the palette has the blue one
-- only), and silver's special header is a darker metal than the palette's, so that the
-- white caption stands out on it as on the other two. Captions: the special group's white,
-- the others' in a dark tone of the scheme, all bold; when hovered, the light tone of the
-- header buttons' hovered chevrons.
local styles = {
    {name = "blue", style = 0, back = 0xE39976, headerFrom = 0xFFFFFF, headerTo = 0xF0D2C5,
     specialFrom = 0xB24801, specialTo = 0xBC5215,
     caption = 0xC65D21, captionHover = 0xFF8E42, specialHover = 0xFFD2B8},
    {name = "silver", style = 1, back = 0xD3C7C3, headerFrom = 0xFFFFFF, headerTo = 0xE0D7D6,
     specialFrom = 0x927777, specialTo = 0xC7B6B4,
     caption = 0x4F3D3D, captionHover = 0x9C7C7E, specialHover = 0xEADCDD},
    {name = "olive", style = 2, back = 0x9FCFBE, headerFrom = 0xFFFFFF, headerTo = 0xC0E6E0,
     specialFrom = 0x68A38A, specialTo = 0x74AC93,
     caption = 0x2D6656, captionHover = 0x50A88C, specialHover = 0xC5EDE4},
}

-- The icons of groups and items, by the names they are listed under.
if not iconFolder then
    error("the demo needs the folder of its icons as its second argument (build/<kind>/demo-icons, "
          .. "written by the build's target tavrin-demo-icons-files)", 0)
end
local iconNames = {"computer", "documents", "folder", "help", "info", "mail", "network",
                   "newfolder", "picture", "printer", "programs", "settings", "web"}
local pictures = {}
for _, name in ipairs(iconNames) do
    local path = iconFolder .. "/" .. name .. ".ico"
    local loaded, picture = pcall(host.LoadPicture, path)
    if not loaded then
        error("the demo's icon " .. path .. " cannot be loaded (" .. tostring(picture) .. "); "
              .. "build the target tavrin-demo-icons-files", 0)
    end
    pictures[name] = picture
end
local icons = host.NewImageList(pictures)

-- Applies a scheme to a menu: its background and both header ramps.
local function colour(menu, s)
    menu.ColorStyle = s.style
    menu.BackColor = s.back
    menu.GroupsHeaderFrom = s.headerFrom
    menu.GroupsHeaderTo = s.headerTo
    menu.GroupsHeaderSpecialFrom = s.specialFrom
    menu.GroupsHeaderSpecialTo = s.specialTo
end

-- Adds a group with a bold caption in the scheme's caption colours.
local function add_group(groups, s, caption, key, icon, special)
    local fore = special and 0xFFFFFF or s.caption
    local group = groups:Add(caption, key, icon, nil, fore,
                             host.NewFont{Name = "Tahoma", Size = 8, Bold = true}, nil, nil, nil,
                             true, true, true, special or false)
    group.ForeColorHover = special and s.specialHover or s.captionHover
    return group
end

-- Fills a menu as an application does at start-up.
local function fill(menu, s)
    menu.ImageList = icons
    local groups = menu.Groups
    local tasks = add_group(groups, s, "System Tasks", "tasks", "computer", true)
    tasks.Items:Add("View system information", "info", "info")
    tasks.Items:Add("Add or remove programs", "programs", "programs")
    tasks.Items:Add("Change a setting", "setting", "settings")

    local files = add_group(groups, s, "File and Folder Tasks", "files", "folder")
    files.Items:Add("Make a new folder", "newfolder", "newfolder")
    files.Items:Add("Publish this folder", "publish", "web")
    files.Items:Add("Share this folder", "share", "mail")
    local disabled = files.Items:Add("Print this folder", "print", "printer")
    disabled.Enabled = false

    local places = add_group(groups, s, "Other Places", "places", "folder")
    places.Items:Add("My Documents", "docs", "documents")
    places.Items:Add("My Network Places", "network", "network")
    places.Expanded = false

    add_group(groups, s, "Preview", "preview", "picture")

    local details = add_group(groups, s, "Details", "details", "info")
    details.Items:Add("Local Disk (C:)", "disk")
    details.Items:Add("Free space: 12.4 GB", "free")
end

-- Hosts a child control in the "Preview" group. The group's body window exists once the
-- menu has drawn, so this comes after AutoRedraw is back on; SetContainer does not
-- recompute the heights, CheckScrollBar does, and Redraw shows the result.
local function host_preview(menu, form, tag)
    local child = host.NewChild(form, "preview_" .. tag, 0, 0, 200, 60)
    child.BackColor = 0xFFFFFF
    menu:SetContainer("preview", child)
    menu:CheckScrollBar()
    menu:Redraw()
end

-- Fills a menu without redrawing after every step, then draws it once.
local function fill_menu(menu, form, tag, s)
    menu.AutoRedraw = false
    fill(menu, s)
    menu.AutoRedraw = true
    host_preview(menu, form, tag)
end

-- On a live display (tavrin-host --display): the three colour schemes side by side as a
-- real window, for a person to use. Link items show the hand pointer, headers and items
-- their tool tips; collapsing "File and Folder Tasks" is cancelled by the handler; the
-- "About xpSideMenu" item opens the About dialog. The loop runs until the window is closed.
if host.Display then
    local liveWidth, liveHeight = 258, 420
    local window = host.Form{Left = 40, Top = 40, Width = 3 * (liveWidth + 10) + 10,
                             Height = liveHeight + 20, FontName = "Tahoma", FontSize = 8,
                             Caption = "xpSideMenu demo"}
    for i, s in ipairs(styles) do
        local menu = window:Add(progId, "menu_" .. s.name, 10 + (i - 1) * (liveWidth + 10), 10,
                                liveWidth, liveHeight)
        menu.AutoRedraw = false
        colour(menu, s)
        fill(menu, s)
        local groups = menu.Groups
        groups("tasks").ToolTip = "What you can do with this computer"
        groups("files").ToolTip = "Collapsing this group is cancelled by the demo"
        local about = groups("places").Items:Add("About xpSideMenu", "about", "help")
        about.ToolTip = "Opens the About dialog"
        for g = 1, groups:Count() do
            local items = groups(g).Items
            for k = 1, items:Count() do items(k).LinkCursor = true end
        end
        groups("places").Expanded = true
        menu.AutoRedraw = true
        host_preview(menu, window, s.name)
        host.On(menu, "GroupCollapse", function(index, key, cancel)
            return key == "files"
        end)
        host.On(menu, "ItemClick", function(group, groupKey, item, itemKey)
            if itemKey == "about" then menu:About() end
        end)
    end
    print("live: the demo runs in its window; close the window to end it")
    host.Run()
    return
end

-- One form with a menu in each colour scheme, side by side.
local width, height = 258, 560
local form = host.Form{Left = 0, Top = 0, Width = 3 * (width + 10) + 10, Height = height + 20,
                       FontName = "Tahoma", FontSize = 8, Caption = "xpSideMenu demo"}
local menus = {}
for i, s in ipairs(styles) do
    local menu = form:Add(progId, "menu_" .. s.name, 10 + (i - 1) * (width + 10), 10, width, height)
    colour(menu, s)
    fill_menu(menu, form, s.name, s)
    menus[s.name] = menu
end
shot("menus.png", form)
for _, s in ipairs(styles) do shot("menu-" .. s.name .. ".png", menus[s.name]) end

-- The form file keeps the menus' properties (their content is the application's to fill).
-- A form file can refer only to controls of its form, and the image list is an object of
-- this script, so the menus let go of it before the form is saved.
for _, menu in pairs(menus) do menu.ImageList = host.Nothing end
local formFile = out .. "/demo-form.txt"
form:Save(formFile)
print("form file: " .. formFile)
form:Close()

local loaded = host.LoadForm(formFile, {Left = 0, Top = 0})
local olive = loaded:Control("menu_olive")
assert(olive.ColorStyle == 2 and olive.BackColor == 0x9FCFBE, "the stored properties come back")
fill_menu(olive, loaded, "loaded", styles[3])
shot("loaded-olive.png", olive)

-- A short interaction with the blue menu at (10, 10) of the loaded form: hover over the
-- first header, click an item, try to collapse "File and Folder Tasks" (the handler cancels
-- it through the by-reference Cancel) and expand "Other Places".
local blue = loaded:Control("menu_blue")
fill_menu(blue, loaded, "interaction", styles[1])
host.On(blue, "ItemClick", function(group, groupKey, item, itemKey)
    print(string.format("  handler: ItemClick on %s / %s", groupKey, itemKey))
end)
host.On(blue, "GroupCollapse", function(index, key, cancel)
    print(string.format("  handler: GroupCollapse of %s, cancelled", key))
    return true
end)
host.On(blue, "GroupExpand", function(index, key, cancel)
    print(string.format("  handler: GroupExpand of %s", key))
end)
host.ClearEvents()
print("interaction:")
host.MouseMove(130, 40)             -- over the "System Tasks" header
host.Wait(20)
host.Click(100, 185)                -- the item "Make a new folder"
host.Wait(20)
host.Click(130, 157)                -- the "File and Folder Tasks" header
host.Wait(1000)
host.Click(130, 293)                -- the "Other Places" header
host.Wait(1000)
host.MouseMove(1000, 700)           -- away from the menu
host.Wait(20)
local events = host.Events()
if #events == 0 then
    print("  the control raised no events (its mouse handling is not in this version)")
else
    print("  events in order:")
    for _, e in ipairs(events) do
        if not e:find("^MouseMove") then print("    " .. e) end
    end
end
print(string.format("  \"File and Folder Tasks\" expanded: %s; \"Other Places\" expanded: %s",
                    tostring(blue.Groups("files").Expanded), tostring(blue.Groups("places").Expanded)))
shot("interaction.png", blue)

-- A shorter menu shows its scroll bar; the wheel scrolls it (24 pixels a notch).
blue:Move(10, 10, 258, 300)
shot("scrollbar.png", blue)
host.MouseMove(130, 150)
for _ = 1, 3 do host.Wheel(-120) end
host.Wait(20)
shot("scrolled.png", blue)

local boxes = host.MessageBoxes()
if #boxes > 0 then print(#boxes .. " error report(s) of the library were shown (see above)") end
