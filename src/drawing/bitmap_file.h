// Saving a picture as a BMP file.
#pragma once

#include <windows.h>

#include <string>

#include "model/geometry.h"

namespace velk {

// Saves the top left part of what the device context holds, in its own colour depth. The file is
// left alone when there is no picture to put into it.
void ExportBitmap(HDC dc, Size size, const std::string& filename);

}  // namespace velk
