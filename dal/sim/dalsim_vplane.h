// Simulated device library: what the parts of the video plane's picture
// share.
#pragma once

#include <QFont>
#include <QImage>

namespace dalsim {

// The plain font of the video plane's texts, `pixelSize` high: drawn alike
// on a picture and straight on a window, whatever the window's own font.
QFont planeFont(int pixelSize, bool bold = false);

// The whole picture of output `out` at the output's own size, its moving
// parts at the present moment (or where a held picture holds them), as the
// board grabs it.
QImage outputPicture(int out);

} // namespace dalsim
