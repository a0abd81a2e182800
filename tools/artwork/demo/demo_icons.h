#pragma once
// The demo's pictures: small icons of the kind a task pane shows beside its entries (a
// folder, a printer, a letter, ...), painted like the library's own artwork so that every
// build draws the same pixels.

#include "../canvas.h"

#include <string>
#include <vector>

namespace artwork {

struct DemoIcon {
    std::string name; // the file's name without its extension, and the demo's image key
    Canvas canvas;    // 16 x 16, transparent around the drawing
};

// Every icon of the demo, in a fixed order.
std::vector<DemoIcon> PaintDemoIcons();

} // namespace artwork
