// Sizes in hundredths of a millimetre, as OLE and printers give them, and in screen pixels.
#pragma once

#include <windows.h>

namespace velk {

SIZEL PixelsToExtent(SIZE pixels);
SIZE ExtentToPixels(SIZEL extent);

}  // namespace velk
