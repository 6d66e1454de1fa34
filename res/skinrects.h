#ifndef SKINRECTS_H
#define SKINRECTS_H

#include "skinids.h"

// Where every pixmap lies in the skin image "img_res.png".  Shared by the
// skin object, which cuts the image, and the generator that draws it.

struct SkinRect {
    short x, y, w, h;
};

// Size of the skin image.
enum { SKIN_IMAGE_W = 1864, SKIN_IMAGE_H = 4904 };

// Row i belongs to pixmap id i + PIX_FIRST.
extern const SkinRect styleRects[PIX_COUNT - PIX_FIRST];

// The output picture of edition 11, which replaces the row of
// PIX_OUTPUT_PICTURE there.
extern const SkinRect styleRectOutputWide;

// The swatch pixmap whose pixel (10, 10) gives colour i, for i < CLR_SAMPLED.
extern const unsigned char skinColorSwatch[CLR_SAMPLED];

// Height in image pixels of the title band across the top of a window
// background (the window's title goes there, no control); 0 for a pixmap
// without one.
int skinTitleBand(int pixId);

#endif
