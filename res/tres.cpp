#include "tres.h"

#include <QCoreApplication>
#include <QFile>
#include <QDebug>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

#include "fileops.h"
#include "skindecode.h"
#include "tstyle.h"

TRes *g_res = nullptr;

namespace {

const int kEditionWideOutput = 11;

// The window backgrounds, which are scaled to their skin size; every other
// pixmap keeps the size it has in the image.
bool isScaledBackground(int id)
{
    switch (id) {
    case PIX_INFOBAR_BG:
    case PIX_SETUP_BG:
    case PIX_PAGE_BG:
    case PIX_BACKUP_BG:
    case PIX_MSGWND_BG:
    case PIX_LOGIN_BG:
    case PIX_KEYBOARD_BG:
    case PIX_NUMPAD_BG:
    case PIX_PTZPRESET_BG:
    case PIX_SUBDLG_BG:
    case PIX_POPUP_BG:
    case PIX_PTZSETUP_BG:
        return true;
    default:
        return false;
    }
}

bool isPixId(int id)
{
    return id >= PIX_FIRST && id <= PIX_LAST;
}

} // namespace

TRes::TRes(int oem)
{
    for (int i = 0; i < PIX_COUNT - PIX_FIRST; ++i)
        m_rects[i] = styleRects[i];
    if (oem == kEditionWideOutput)
        m_rects[PIX_OUTPUT_PICTURE - PIX_FIRST] = styleRectOutputWide;
}

TRes::~TRes() = default;

QRect TRes::rectOf(int id) const
{
    const SkinRect &r = m_rects[id - PIX_FIRST];
    return QRect(r.x, r.y, r.w, r.h);
}

namespace {

// The rect table of an edition.
std::vector<SkinRect> editionRects(int oem)
{
    std::vector<SkinRect> rects(styleRects, styleRects + (PIX_COUNT - PIX_FIRST));
    if (oem == kEditionWideOutput)
        rects[PIX_OUTPUT_PICTURE - PIX_FIRST] = styleRectOutputWide;
    return rects;
}

bool sameRects(const std::vector<SkinRect> &a, const SkinRect *b, int count)
{
    if (int(a.size()) != count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (a[size_t(i)].x != b[i].x || a[size_t(i)].y != b[i].y || a[size_t(i)].w != b[i].w
            || a[size_t(i)].h != b[i].h)
            return false;
    }
    return true;
}

struct Prefetch {
    ~Prefetch() { join(); }
    void join()
    {
        if (thread.joinable())
            thread.join();
    }

    QString path;
    std::vector<SkinRect> rects;
    std::future<SkinCuts> cuts;
    std::thread thread;     // the decoding
    // Who waits for the decoding's end, and whether it has ended; shared
    // with the decoding thread.
    struct Waiter {
        std::mutex lock;
        bool done = false;
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    std::shared_ptr<Waiter> waiter;
};

// Runs the waiter's function in the application's thread, once, unless its
// context is gone by then.
void notifyWaiter(Prefetch::Waiter *w)
{
    if (w->fn && QCoreApplication::instance()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(),
                                  [context = w->context, fn = std::move(w->fn)] {
                                      if (context)
                                          fn();
                                  },
                                  Qt::QueuedConnection);
    }
    w->fn = nullptr;
}

// Owned by the GUI thread, which starts and takes the decoding.
Prefetch &prefetched()
{
    static Prefetch p;
    return p;
}

} // namespace

void TRes::prefetch(const QString &path, int oem)
{
    Prefetch &p = prefetched();
    std::vector<SkinRect> rects = editionRects(oem);
    if (p.cuts.valid() && p.path == path && sameRects(p.rects, rects.data(), int(rects.size())))
        return;
    // An earlier decoding has long been taken.
    p.join();
    p.path = path;
    p.rects = rects;
    std::shared_ptr<Prefetch::Waiter> waiter = std::make_shared<Prefetch::Waiter>();
    p.waiter = waiter;
    auto promise = std::make_shared<std::promise<SkinCuts>>();
    p.cuts = promise->get_future();
    p.thread = std::thread([path, rects, waiter, promise] {
        // Earlier versions kept the cut parts in a file beside the image
        // (12.8 MB of flash); nothing reads it any more.
        ::unlink(QFile::encodeName(path + QStringLiteral(".cache")).constData());
        promise->set_value(decodeSkinParts(path, rects.data(), int(rects.size())));
        std::lock_guard<std::mutex> g(waiter->lock);
        waiter->done = true;
        notifyWaiter(waiter.get());
    });
}

bool TRes::prefetchReady()
{
    const Prefetch &p = prefetched();
    return !p.cuts.valid() || p.cuts.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TRes::whenPrefetched(QObject *context, std::function<void()> fn)
{
    Prefetch &p = prefetched();
    if (!p.cuts.valid() || !p.waiter) {
        QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
        return;
    }
    std::lock_guard<std::mutex> g(p.waiter->lock);
    p.waiter->context = context;
    p.waiter->fn = std::move(fn);
    if (p.waiter->done)
        notifyWaiter(p.waiter.get());
}

// The parts of the image at `path` for this object's rects, taken from a
// prefetch of the same path and rects when there is one.  The whole image
// is never held.
SkinCuts TRes::loadSheet(const QString &path)
{
    const int rows = PIX_COUNT - PIX_FIRST;
    Prefetch &p = prefetched();
    if (p.cuts.valid() && p.path == path) {
        SkinCuts cuts = p.cuts.get();
        const bool same = sameRects(p.rects, m_rects, rows);
        p.path.clear();
        p.rects.clear();
        if (same)
            return cuts.ok && int(cuts.parts.size()) == rows ? std::move(cuts) : SkinCuts();
    }
    return decodeSkinParts(path, m_rects, rows);
}

void TRes::makeStyleLater(const QString &path)
{
    m_later = path;
}

// A makeStyle put off by makeStyleLater runs at the first use of the skin.
void TRes::finishLater() const
{
    if (m_later.isEmpty())
        return;
    const QString path = m_later;
    const_cast<TRes *>(this)->makeStyle(path);
}

TStyle *TRes::style() const
{
    finishLater();
    return m_style;
}

int TRes::makeStyle(const QString &path)
{
    const QString later = m_later;
    m_later.clear();
    QString file = path.isEmpty() ? m_path : path;
    if (file.isEmpty())
        file = later;
    if (file.isEmpty())
        return 0;

    SkinCuts cuts = loadSheet(file);
    qDebug("makeStyle.. width:%d height:%d img:%s", cuts.width, cuts.height, qPrintable(file));
    if (!cuts.ok || cuts.width < 1 || cuts.height < 1) {
        const QString backup = file + QLatin1String(".bak");
        const bool copied = FileOps::copyFileAtomic(backup, file);
        qDebug("TRes::makeStyle restore:%s copied:%d", qPrintable(backup), copied);
        cuts = loadSheet(file);
        qDebug("makeStyle..2  width:%d height:%d", cuts.width, cuts.height);
    }
    const bool loaded = cuts.ok && cuts.width >= 1 && cuts.height >= 1;
    if (!loaded)
        qWarning("TRes::makeStyle no skin image:%s", qPrintable(file));

    if (loaded)
        sampleColors(cuts);
    cutPixmaps(loaded ? &cuts : nullptr);
    if (!m_style)
        m_style = new TStyle;

    m_path = file;
    return 1;
}

// Without cuts every pixmap is a transparent picture of its size, so that
// each stays usable.  The parts, already in a pixmap's form, become the
// pixmaps without a copy.
void TRes::cutPixmaps(SkinCuts *cuts)
{
    for (int id = PIX_FIRST; id <= PIX_LAST; ++id) {
        const bool scaled = isScaledBackground(id);
        if ((!scaled && m_pix[id]) || m_unmade[id]) {
            m_unmade[id] = false;
            continue;
        }
        QImage part;
        if (cuts)
            part = std::move(cuts->parts[size_t(id - PIX_FIRST)]);
        if (part.isNull() || !cuts) {
            part = QImage(rectOf(id).size(), QImage::Format_ARGB32_Premultiplied);
            part.fill(Qt::transparent);
        }
        if (scaled) {
            PackedPart &packed = m_bgPart[id];
            packed.size = part.size();
            packed.bytesPerLine = int(part.bytesPerLine());
            packed.format = part.format();
            packed.bits = qCompress(part.constBits(), int(part.sizeInBytes()), 1);
            // Screens hold these pointers, so the object stays the same.  A
            // background already made (some window uses it) is made again
            // now, at the new size: a window that holds it never finds it
            // empty.  One not used yet stays to be made at its first use.
            if (!m_pix[id])
                m_pix[id] = new QPixmap;
            if (m_pix[id]->isNull())
                m_bgPending[id] = true;
            else
                makeBackground(id);
        } else {
            m_pix[id] = new QPixmap(QPixmap::fromImage(std::move(part), Qt::NoOpaqueDetection));
        }
    }
}

// Each colour is pixel (10, 10) of its swatch, taken from the image itself so
// that a new skin image brings its colours even though the swatch pixmaps
// already exist.
void TRes::sampleColors(const SkinCuts &cuts)
{
    for (int c = 0; c < CLR_SAMPLED; ++c) {
        const QImage &swatch = cuts.parts[size_t(skinColorSwatch[c] - PIX_FIRST)];
        m_colors[c] = swatch.valid(10, 10) ? swatch.pixelColor(10, 10) : QColor();
    }
    m_colors[CLR_LIGHT] = QColor(250, 250, 250, 255);
}

// A window background of the skin, at the window's size.
void TRes::makeBackground(int id)
{
    m_bgPending[id] = false;
    PackedPart &packed = m_bgPart[id];
    const QByteArray bits = qUncompress(packed.bits);
    QImage part;
    if (packed.size.isValid() && packed.bytesPerLine > 0
        && bits.size() == qsizetype(packed.bytesPerLine) * packed.size.height()) {
        part = QImage(packed.size, packed.format);
        if (!part.isNull() && part.bytesPerLine() == packed.bytesPerLine)
            memcpy(part.bits(), bits.constData(), size_t(bits.size()));
        else
            part = QImage();
    }
    if (part.isNull()) {
        part = QImage(rectOf(id).size(), QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::transparent);
    }
    const QSize size = getSize(id);
    if (part.size() != size)
        part = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (m_pix[id])
        *m_pix[id] = QPixmap::fromImage(std::move(part), Qt::NoOpaqueDetection);
}

QPixmap *TRes::pixmapLater(int id)
{
    finishLater();
    return isPixId(id) ? m_pix[id] : pixmap(id);
}

void TRes::prepare(const QPixmap *pix)
{
    finishLater();
    if (!pix)
        return;
    for (int id = PIX_FIRST; id <= PIX_LAST; ++id) {
        if (m_pix[id] == pix) {
            if (m_bgPending[id])
                makeBackground(id);
            return;
        }
    }
}

QPixmap *TRes::pixmap(int id)
{
    finishLater();
    if (isPixId(id)) {
        if (m_bgPending[id] && m_pix[id])
            makeBackground(id);
        return m_pix[id];
    }
    static QPixmap *s_dot = [] {
        QPixmap *dot = new QPixmap(1, 1);
        dot->fill(Qt::transparent);
        return dot;
    }();
    return s_dot;
}

QColor TRes::color(int id) const
{
    finishLater();
    if (id >= 0 && id < CLR_COUNT)
        return m_colors[id];
    return QColor(0, 0, 0, 255);
}

QIcon *TRes::makeIcon(QPixmap *strip, int frames, int state)
{
    QIcon *icon = new QIcon;
    addIconPixmaps(icon, strip, frames, state);
    return icon;
}

void TRes::addIconPixmaps(QIcon *icon, QPixmap *strip, int frames, int state)
{
    if (!icon || !strip)
        return;
    const QIcon::State st = state == 0 ? QIcon::Off : QIcon::On;
    if (frames < 2) {
        icon->addPixmap(*strip, QIcon::Normal, st);
        return;
    }
    static const QIcon::Mode modes[4] = {QIcon::Normal, QIcon::Active, QIcon::Selected,
                                         QIcon::Disabled};
    const int w = strip->width() / 4;
    const int h = strip->height();
    // The frames share the strip's pixels: many buttons make icons of the
    // same strip, and a frame is never drawn into.
    const QImage image = strip->toImage();
    const int bytes = image.depth() / 8;
    const bool share = w > 0 && h > 0 && image.depth() % 8 == 0 && image.size() == strip->size();
    for (int i = 0; i < 4; ++i) {
        if (!share) {
            icon->addPixmap(strip->copy(i * w, 0, w, h), modes[i], st);
            continue;
        }
        // The frame keeps a reference to the strip's pixels while it lives.
        QImage *keep = new QImage(image);
        const QImage frame(keep->constBits() + i * w * bytes, w, h, keep->bytesPerLine(), keep->format(),
                           [](void *info) { delete static_cast<QImage *>(info); }, keep);
        icon->addPixmap(QPixmap::fromImage(frame, Qt::NoOpaqueDetection), modes[i], st);
    }
}

void TRes::freePixmap(int id)
{
    if (!isPixId(id))
        return;
    // Before a put-off makeStyle the pixmap is simply not made.
    if (!m_later.isEmpty()) {
        m_unmade[id] = true;
        return;
    }
    delete m_pix[id];
    m_pix[id] = nullptr;
    m_bgPending[id] = false;
    m_bgPart[id] = PackedPart();
}

void TRes::freeIconStrips()
{
    static const int ranges[][2] = {
        {27, 34}, {37, 39}, {40, 47}, {48, 57}, {59, 60}, {155, 180}, {187, 192},
    };
    for (const auto &r : ranges)
        for (int id = r[0]; id <= r[1]; ++id)
            freePixmap(id);
}

QImage *TRes::makeMask(const QImage &source) const
{
    const QImage src = source.convertToFormat(QImage::Format_ARGB32);
    QImage *mask = new QImage(src.size(), QImage::Format_RGB32);
    const QRgb black = qRgba(0, 0, 0, 255);
    const QRgb mark = qRgba(0, 0, 7, 255);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(mask->scanLine(y));
        for (int x = 0; x < src.width(); ++x)
            out[x] = in[x] == black ? black : mark;
    }
    return mask;
}

void TRes::drawFrameBox(QPainter *painter, const QRect &box, bool buttonLine, bool topBand)
{
    const QColor frame = color(CLR_CTRL_FRAME);
    painter->save();
    painter->fillRect(box, color(CLR_CTRL_BASE));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(frame, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(box, 8, 8);
    if (buttonLine) {
        const int y = box.top() + box.height() - getSize(PIX_BUTTON).height() - 15;
        painter->fillRect(QRect(box.left(), y, box.width(), 4), frame);
    }
    if (topBand)
        painter->fillRect(QRect(box.left(), box.top(), box.width(), 32), frame);
    painter->restore();
}
