#ifndef SKINDECODE_H
#define SKINDECODE_H

#include <QImage>
#include <QString>

#include <vector>

#include "skinrects.h"

// The parts of the skin image that become pixmaps, decoded without ever
// holding the whole image: a PNG is read row by row and each row is copied
// into the parts that cover it.  Any other image format, or an interlaced
// PNG, is read whole by Qt and cut.  Safe to run on any thread.
struct SkinCuts {
    bool ok = false;        // the image was read
    int width = 0;          // its size; 0 x 0 when it could not be read
    int height = 0;
    // One image per rect: the part of the skin image under the rect,
    // transparent where the rect lies outside it, in the form a pixmap keeps
    // it: RGB32 when every pixel is opaque, else premultiplied ARGB32.
    std::vector<QImage> parts;
};

// Cuts `count` rects out of the image file `path` (a real path).
SkinCuts decodeSkinParts(const QString &path, const SkinRect *rects, int count);

#endif
