// What a printed page has around the diagram: a frame, and a header band that names the page.
#pragma once

#include <windows.h>

#include <string>

#include "model/erdmodell.h"
#include "model/page_grid.h"

namespace velk {

// The diagram's name, with its version and view if it has them.
std::string PageTitle(const erdmodell& document);

// Goes over the diagram, which runs on under the band. `place` is the page's column and row from 0.
void DrawPageFrame(HDC dc, const PageSize& page, const std::string& title, Point place);

}  // namespace velk
