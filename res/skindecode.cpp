#include "skindecode.h"

#include <QFile>
#include <QImageReader>
#include <QRect>
#include <QtEndian>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace {

QRect rectOf(const SkinRect &r)
{
    return QRect(r.x, r.y, r.w, r.h);
}

// Transparent parts of the rects' sizes (a rect of no size gives a null
// image, as QImage::copy does).
void makeEmptyParts(SkinCuts *out, const SkinRect *rects, int count)
{
    out->parts.clear();
    out->parts.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        QImage part(qMax(0, int(rects[i].w)), qMax(0, int(rects[i].h)), QImage::Format_ARGB32);
        part.fill(0);
        out->parts.push_back(part);
    }
}

// Any image Qt reads, whole, then cut.
SkinCuts cutWholeImage(const QString &path, const SkinRect *rects, int count)
{
    SkinCuts out;
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QImage whole = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (whole.isNull())
        return out;
    out.ok = true;
    out.width = whole.width();
    out.height = whole.height();
    out.parts.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        out.parts.push_back(whole.copy(rectOf(rects[i])));
    return out;
}

void pngError(png_structp png, png_const_charp msg)
{
    qDebug("decodeSkinParts png error:%s", msg);
    longjmp(png_jmpbuf(png), 1);
}

void pngWarning(png_structp, png_const_charp) {}

// What a row of the image gives to the parts: the rect of part `index`
// clipped to the image.
struct Span {
    int index;
    QRect clip;
};

enum class PngResult { Done, Failed, NotHandled };

// Reads a non-interlaced PNG row by row into the parts.  Everything the
// function changes after setjmp lives in `out`, `row` and `spans`, which
// are not locals of this frame.
PngResult readPng(FILE *fp, SkinCuts *out, std::vector<png_byte> *row,
                  std::vector<Span> *spans, const SkinRect *rects, int count)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png)
        return PngResult::Failed;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return PngResult::Failed;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return PngResult::Failed;
    }

    png_init_io(png, fp);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || width > 0x7fff
        || height > 0x7fff) {
        png_destroy_read_struct(&png, &info, nullptr);
        return PngResult::NotHandled;
    }

    // Every form becomes 8-bit RGBA in the byte order of QImage::Format_ARGB32.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
#else
    png_set_swap_alpha(png);
    png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
#endif
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        return PngResult::NotHandled;
    }

    out->width = int(width);
    out->height = int(height);
    const QRect image(0, 0, int(width), int(height));
    spans->clear();
    for (int i = 0; i < count; ++i) {
        const QRect clip = rectOf(rects[i]) & image;
        if (!clip.isEmpty())
            spans->push_back({i, clip});
    }
    row->resize(size_t(width) * 4);

    for (int y = 0; y < int(height); ++y) {
        png_read_row(png, row->data(), nullptr);
        for (const Span &s : *spans) {
            if (y < s.clip.top() || y > s.clip.bottom())
                continue;
            const SkinRect &r = rects[s.index];
            QImage &part = out->parts[size_t(s.index)];
            memcpy(part.scanLine(y - r.y) + 4 * (s.clip.left() - r.x),
                   row->data() + 4 * s.clip.left(), size_t(s.clip.width()) * 4);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return PngResult::Done;
}

} // namespace

SkinCuts decodeSkinParts(const QString &path, const SkinRect *rects, int count)
{
    SkinCuts out;
    FILE *fp = fopen(QFile::encodeName(path).constData(), "rbe");
    if (!fp)
        return out;

    png_byte sig[8];
    const bool isPng = fread(sig, 1, sizeof sig, fp) == sizeof sig && png_sig_cmp(sig, 0, sizeof sig) == 0;
    PngResult result = PngResult::NotHandled;
    if (isPng && fseek(fp, 0, SEEK_SET) == 0) {
        makeEmptyParts(&out, rects, count);
        std::vector<png_byte> row;
        std::vector<Span> spans;
        result = readPng(fp, &out, &row, &spans, rects, count);
    }
    fclose(fp);

    switch (result) {
    case PngResult::Done:
        out.ok = true;
        return out;
    case PngResult::Failed:
        return SkinCuts();
    case PngResult::NotHandled:
        break;
    }
    return cutWholeImage(path, rects, count);
}
