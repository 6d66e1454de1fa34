// Simulated device library: what the parts of the video plane's picture
// share.
#pragma once

#include <QFont>

namespace dalsim {

// The plain font of the video plane's texts, `pixelSize` high: drawn alike
// on a picture and straight on a window, whatever the window's own font.
QFont planeFont(int pixelSize, bool bold = false);

} // namespace dalsim
