#include "texthelpers.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextCodec>
#include <QTextEncoder>

#include <cmath>
#include <cstring>

QRectF textInk(const QString &text, const QFont &font, const QPaintDevice *device)
{
    if (text.contains(QLatin1Char('\n')))
        return QRectF();
    QTextLayout layout(text, font, const_cast<QPaintDevice *>(device));
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    QRectF ink;
    if (!line.isValid())
        return ink;
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QRawFont raw = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> at = run.positions();
        for (int i = 0; i < glyphs.size() && i < at.size(); ++i) {
            const QRectF glyph = raw.boundingRect(glyphs.at(i));
            if (!glyph.isEmpty())
                ink = ink.united(glyph.translated(at.at(i)));
        }
    }
    return ink;
}

namespace {

const int MIB_UTF8 = 106;
const int STR_BUF_SIZE = 256;

// text encoded with codec, at most maxBytes long, cut between characters.
QByteArray encodeFitted(QTextCodec *codec, const QString &text, int maxBytes)
{
    if (codec->mibEnum() == MIB_UTF8) {
        QByteArray out = text.toUtf8();
        out.truncate(utf8PrefixLength(out.constData(), out.size(), maxBytes));
        return out;
    }
    QByteArray out = codec->fromUnicode(text);
    if (out.size() <= maxBytes)
        return out;
    // Too long: encode one character (one code point) at a time and stop
    // before the first that no longer fits.
    out.clear();
    QTextEncoder encoder(codec, QTextCodec::IgnoreHeader);
    for (int i = 0; i < text.size();) {
        const int n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray part = encoder.fromUnicode(text.mid(i, n));
        if (out.size() + part.size() > maxBytes)
            break;
        out += part;
        i += n;
    }
    return out;
}

// text encoded into a field of size bytes, the rest of the field zero (so
// that equal texts make equal records); returns 0.
int storeEncoded(QTextCodec *codec, char *dest, const QString &text, int size)
{
    if (!dest || size <= 0)
        return 0;
    const QByteArray bytes = encodeFitted(codec, text, size - 1);
    memcpy(dest, bytes.constData(), bytes.size());
    memset(dest + bytes.size(), 0, size_t(size - bytes.size()));
    return 0;
}

QTextCodec *utf8Codec()
{
    return QTextCodec::codecForMib(MIB_UTF8);
}

std::function<void(const DrawnText &)> &textRecorder()
{
    static std::function<void(const DrawnText &)> recorder;
    return recorder;
}

// How far (whole pixels) a span of ink from inkFrom to inkTo must move to
// lie inside the span from boxFrom to boxTo: 0 when it lies inside already
// or is longer than the box.
qreal shiftInside(qreal inkFrom, qreal inkTo, qreal boxFrom, qreal boxTo)
{
    if (inkTo - inkFrom > boxTo - boxFrom)
        return 0;
    if (inkFrom < boxFrom)
        return std::ceil(boxFrom - inkFrom);
    if (inkTo > boxTo)
        return -std::ceil(inkTo - boxTo);
    return 0;
}

// Draws text into area with the painter's font as it is, its letters' ink
// (ink, relative to the top left of its line) moved inside the area where
// the painter would place it partly outside.  Returns where the lines went.
QRectF drawInside(QPainter *painter, const QRectF &area, int flags, const QString &text, const QRectF &ink)
{
    QPointF shift;
    if (!ink.isNull()) {
        const QRectF line = painter->boundingRect(area, flags, text);
        const QRectF placed = ink.translated(line.topLeft());
        shift = QPointF(shiftInside(placed.left(), placed.right(), area.left(), area.right()),
                        shiftInside(placed.top(), placed.bottom(), area.top(), area.bottom()));
    }
    QRectF bounds;
    if (shift.isNull()) {
        painter->drawText(area, flags, text, &bounds);
        return bounds;
    }
    // Moved, the lines are still cut where they leave the box itself (as
    // the painter cuts a text larger than its box), not the moved box.
    painter->save();
    painter->setClipRect(area, Qt::IntersectClip);
    painter->drawText(area.translated(shift), flags | Qt::TextDontClip, text, &bounds);
    painter->restore();
    return bounds;
}

void drawText(QPainter *painter, const QRect &box, int flags, const QString &text, bool fitted,
              const QRectF *knownInk = nullptr)
{
    if (text.isEmpty())
        return;
    const QFont font = painter->font();
    const int stretch = font.stretch();
    QFont natural = font;
    natural.setStretch(100);
    const QRectF ink = knownInk ? *knownInk : textInk(text, natural, painter->device());
    QRectF bounds;
    qreal narrowing = 1.0;
    if (stretch <= 0 || stretch == 100) {
        bounds = drawInside(painter, QRectF(box), flags, text, ink);
    } else {
        // The box seen through the narrowing: as wide as the text may be at
        // its natural width, scaled about the box's left edge.
        narrowing = stretch / 100.0;
        painter->save();
        painter->setFont(natural);
        painter->translate(box.left(), 0);
        painter->scale(narrowing, 1.0);
        const QRectF wide(0, box.top(), box.width() / narrowing, box.height());
        bounds = drawInside(painter, wide, flags, text, ink);
        painter->restore();
        bounds = QRectF(box.left() + bounds.left() * narrowing, bounds.top(),
                        bounds.width() * narrowing, bounds.height());
    }
    const auto &recorder = textRecorder();
    if (!recorder)
        return;
    DrawnText t;
    t.device = painter->device();
    // The painter's own coordinates of the device, without the offset of
    // a redirection to a backing store or a grab.
    const QTransform toDevice = painter->combinedTransform();
    t.box = toDevice.mapRect(box);
    t.bounds = toDevice.mapRect(bounds);
    t.flags = flags;
    t.text = text;
    t.font = font;
    t.narrowing = narrowing;
    t.fitted = fitted;
    recorder(t);
}

} // namespace

void setTextRecorder(std::function<void(const DrawnText &)> recorder)
{
    textRecorder() = std::move(recorder);
}

void drawBoxText(QPainter *painter, const QRect &box, int flags, const QString &text)
{
    drawText(painter, box, flags, text, false);
}

void drawFittedText(QPainter *painter, const QRect &box, int flags, const QString &text)
{
    const int boxWidth = box.width();
    if (text.isEmpty() || boxWidth <= 0)
        return;
    // The width at the font's own stretch, the same in every script: the
    // advance, or the width the letters' ink takes where it reaches past
    // the advance (a vowel or a bearing before the first letter, a slanted
    // last one).
    const QFont &font = painter->font();
    QFont natural = font;
    natural.setStretch(100);
    const QRectF ink = textInk(text, natural, painter->device());
    int naturalWidth = QFontMetrics(natural, painter->device()).horizontalAdvance(text);
    if (!ink.isNull())
        naturalWidth = qMax(naturalWidth, int(std::ceil(ink.right()))) - qMin(0, int(std::floor(ink.left())));
    int textWidth = naturalWidth;
    if (font.stretch() > 0 && font.stretch() != 100)
        textWidth = textWidth * font.stretch() / 100;
    if (textWidth < boxWidth) {
        drawText(painter, box, flags, text, true, &ink);
        return;
    }
    // The new stretch is taken from the natural width: it replaces the
    // font's own.
    const QFont saved = font;
    QFont narrow = saved;
    narrow.setStretch(qMax(1, boxWidth * 90 / qMax(1, naturalWidth)));
    painter->setFont(narrow);
    drawText(painter, box, flags, text, true, &ink);
    painter->setFont(saved);
}

int textLineHeight(const QFont &font)
{
    // Capitals with marks above, letters reaching below the line.
    static const QString tallest = QString::fromUtf8("\u00c5\u0160\u00c9\u0130\u00c7gjy");
    const QRectF ink = textInk(tallest, font, nullptr);
    return qMax(QFontMetrics(font).height(), int(std::ceil(ink.height())));
}

QString formatDecimal(double value, int decimals)
{
    decimals = qBound(0, decimals, 9);
    qint64 p = 1;
    for (int i = 0; i < decimals; ++i)
        p *= 10;
    if (!std::isfinite(value))
        return QString::number(value);
    double scaled = value * p;
    // Beyond the range of the integer counter: the whole part alone, in
    // fixed notation, with its one sign.
    if (std::fabs(scaled) >= 9.0e18)
        return QString::number(std::trunc(value), 'f', 0);
    // A product such as 0.29 * 100 = 28.999999999999996 stands for 29; only
    // digits that the value really has beyond `decimals` are cut.
    const double nearest = std::round(scaled);
    if (std::fabs(scaled - nearest) < 1e-9 * qMax(1.0, std::fabs(scaled)))
        scaled = nearest;
    const qint64 whole = qint64(scaled);
    const qint64 fraction = whole % p;
    if (fraction == 0)
        return QString::number(whole / p);
    return QString::fromLatin1("%1%2.%3")
        .arg(value < 0 ? QLatin1String("-") : QLatin1String(""))
        .arg(qAbs(whole / p))
        .arg(qAbs(fraction), decimals, 10, QLatin1Char('0'));
}

QString resolutionLabel(int width, int height)
{
    if (width == 1920 && height == 1080)
        return QStringLiteral("1080P");
    if (width == 1280 && height == 720)
        return QStringLiteral("720P");
    const bool fullHeight = height == 576 || height == 480;
    const bool halfHeight = height == 288 || height == 240;
    if ((width == 944 || width == 960) && fullHeight)
        return QStringLiteral("960H");
    if ((width == 704 || width == 720) && fullHeight)
        return QStringLiteral("D1");
    if ((width == 704 || width == 720) && halfHeight)
        return QStringLiteral("2CIF");
    if ((width == 352 || width == 360) && halfHeight)
        return QStringLiteral("CIF");
    return QString::asprintf("%dx%d", width, height);
}

int utf8PrefixLength(const char *bytes, int len, int maxBytes)
{
    if (len <= maxBytes)
        return qMax(len, 0);
    if (maxBytes <= 0)
        return 0;
    // bytes[maxBytes] is the first byte left out; while it continues a
    // character, that character starts earlier and is left out whole.  The
    // walk back never passes the first byte, and it only counts when it ends
    // on the lead byte of a multi-byte character: anything else is no UTF-8
    // (Latin-1 text, stray bytes), which is cut at the limit.
    int lead = maxBytes;
    while (lead > 0 && maxBytes - lead < 3 && (uchar(bytes[lead]) & 0xC0) == 0x80)
        --lead;
    return (lead < maxBytes && uchar(bytes[lead]) >= 0xC0) ? lead : maxBytes;
}

int toUtf8Buf(char *dest, const QString &text, int size)
{
    return storeEncoded(utf8Codec(), dest, text, size);
}

const char *toUtf8Str(const QString &text)
{
    static thread_local char buf[STR_BUF_SIZE];
    toUtf8Buf(buf, text, sizeof(buf));
    return buf;
}

QString fromUtf8Str(const char *bytes)
{
    return utf8Codec()->toUnicode(bytes);
}

QString fromLocalStr(const char *bytes)
{
    return QTextCodec::codecForLocale()->toUnicode(bytes);
}

int toLocalBuf(char *dest, const QString &text, int size)
{
    return storeEncoded(QTextCodec::codecForLocale(), dest, text, size);
}

const char *toLocalStr(const QString &text)
{
    static thread_local char buf[STR_BUF_SIZE];
    toLocalBuf(buf, text, sizeof(buf));
    return buf;
}

int localToLocalBuf(char *dest, const char *bytes, int size)
{
    return toLocalBuf(dest, fromLocalStr(bytes), size);
}

int localToUtf8Buf(char *dest, const char *bytes, int size)
{
    return toUtf8Buf(dest, fromLocalStr(bytes), size);
}
