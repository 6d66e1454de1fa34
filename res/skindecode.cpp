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

// A part of the rect's size (a rect of no size gives a null image, as
// QImage::copy does), transparent only where it reaches past the image: the
// rest is written row by row.
QImage emptyPart(const SkinRect &r, const QRect &image)
{
    QImage part(qMax(0, int(r.w)), qMax(0, int(r.h)), QImage::Format_ARGB32);
    if (!image.contains(rectOf(r)))
        part.fill(0);
    return part;
}

// The part in its final form: opaque parts are RGB32 as they stand (the
// alpha bytes are all 0xff), the others premultiplied in place.
void finishPart(QImage *part, bool opaque)
{
    if (part->isNull())
        return;
    if (opaque)
        part->reinterpretAsFormat(QImage::Format_RGB32);
    else
        part->convertTo(QImage::Format_ARGB32_Premultiplied);
}

// Whether every pixel of a run of ARGB32 pixels is opaque.
bool allOpaque(const uchar *pixels, int count)
{
    quint32 all = 0xffffffffu;
    const quint32 *p = reinterpret_cast<const quint32 *>(pixels);
    for (int i = 0; i < count; ++i)
        all &= p[i];
    return (all >> 24) == 0xff;
}

bool partOpaque(const QImage &part)
{
    for (int y = 0; y < part.height(); ++y) {
        if (!allOpaque(part.constScanLine(y), part.width()))
            return false;
    }
    return true;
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
    for (int i = 0; i < count; ++i) {
        QImage part = whole.copy(rectOf(rects[i]));
        finishPart(&part, partOpaque(part));
        out.parts.push_back(std::move(part));
    }
    return out;
}

void pngError(png_structp png, png_const_charp msg)
{
    qDebug("decodeSkinParts png error:%s", msg);
    longjmp(png_jmpbuf(png), 1);
}

void pngWarning(png_structp, png_const_charp) {}

// What a row of the image gives to the parts: the rect of part `index`
// clipped to the image, and whether every pixel given so far was opaque.
struct Span {
    int index;
    QRect clip;
    bool opaque;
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
    out->parts.clear();
    out->parts.reserve(size_t(count));
    spans->clear();
    for (int i = 0; i < count; ++i) {
        out->parts.push_back(emptyPart(rects[i], image));
        const QRect clip = rectOf(rects[i]) & image;
        // A part that reaches past the image has transparent pixels.
        if (!clip.isEmpty())
            spans->push_back({i, clip, clip == rectOf(rects[i])});
    }
    row->resize(size_t(width) * 4);

    for (int y = 0; y < int(height); ++y) {
        png_read_row(png, row->data(), nullptr);
        for (Span &s : *spans) {
            if (y < s.clip.top() || y > s.clip.bottom())
                continue;
            const SkinRect &r = rects[s.index];
            QImage &part = out->parts[size_t(s.index)];
            const uchar *from = row->data() + 4 * s.clip.left();
            memcpy(part.scanLine(y - r.y) + 4 * (s.clip.left() - r.x), from, size_t(s.clip.width()) * 4);
            s.opaque = s.opaque && allOpaque(from, s.clip.width());
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    // Parts wholly outside the image stay transparent.
    std::vector<bool> opaque(size_t(count), false);
    for (const Span &s : *spans)
        opaque[size_t(s.index)] = s.opaque;
    for (int i = 0; i < count; ++i)
        finishPart(&out->parts[size_t(i)], opaque[size_t(i)]);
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
