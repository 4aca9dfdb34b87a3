#include "win/extent.h"

#include "win/handle.h"

namespace velk {
namespace {

constexpr int kExtentPerInch = 2540;

SIZE PixelsPerInch() {
    const UniqueDc screen(CreateCompatibleDC(nullptr));
    return {GetDeviceCaps(screen.get(), LOGPIXELSX), GetDeviceCaps(screen.get(), LOGPIXELSY)};
}

}  // namespace

SIZEL PixelsToExtent(SIZE pixels) {
    const SIZE inch = PixelsPerInch();
    return {MulDiv(pixels.cx, kExtentPerInch, inch.cx), MulDiv(pixels.cy, kExtentPerInch, inch.cy)};
}

SIZE ExtentToPixels(SIZEL extent) {
    const SIZE inch = PixelsPerInch();
    return {MulDiv(extent.cx, inch.cx, kExtentPerInch), MulDiv(extent.cy, inch.cy, kExtentPerInch)};
}

}  // namespace velk
