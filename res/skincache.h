#ifndef SKINCACHE_H
#define SKINCACHE_H

#include <QString>

#include "skindecode.h"

// The cut parts of the skin image kept in a file beside it
// ("img_res.png.cache"), so that a start needs no inflating of the image.
// The file holds, after a header, the table of rects and every part's
// pixels in their final form, and ends in a CRC-32 of all that comes
// before.  It is used only when its header names the image's size,
// modification time and CRC-32 and the same rects, and its own CRC-32
// holds; anything else is decoded from the image again.  It is written
// whole or not at all (a temporary file beside it, fsync'ed, renamed over
// it, the folder fsync'ed).  Safe to run on any thread.
namespace SkinCache {

QString cachePath(const QString &imagePath);

// The parts from a valid cache; `ok` false when there is none.
SkinCuts load(const QString &imagePath, const SkinRect *rects, int count);

// Writes the cache of parts decoded from the image.  False when it could
// not be written (the old cache, if any, stays as it was).
bool save(const QString &imagePath, const SkinRect *rects, int count, const SkinCuts &cuts);

} // namespace SkinCache

#endif
