#ifndef TRES_H
#define TRES_H

#include <QColor>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

#include "skindecode.h"
#include "skinids.h"
#include "skinrects.h"

class QIcon;
class QImage;
class QPainter;
class QPixmap;
class QRect;
class TStyle;

// The model counts that some sizes and metrics depend on: `videos`,
// `audios`, `alarmouts` and `storage` of the device description.
struct TResDevices {
    int videos = 16;
    int audios = 4;
    int alarmouts = 7;
    int storage = 2;
};

// The skin: pixmaps cut from the skin image, colours sampled from its
// swatches, icons made from four-frame strips, the application style, and
// every size and layout metric of the screens scaled to the output
// resolution.  One object, g_res, built at start-up; GUI thread only, except
// that the on-screen display code reads sizes, metrics and some pixmaps.
class TRes : public QObject
{
    Q_OBJECT

public:
    // Where the model counts come from; `working` selects the working copy
    // of the settings, else the edit copy.
    using DevicesSource = std::function<TResDevices(bool working)>;
    // The pixel size of the current output resolution.
    using ScreenSource = std::function<QSize()>;

    // `oem` is the edition index; edition 11 has a larger output picture.
    explicit TRes(int oem = 0);
    ~TRes() override;

    // ---- skin image, pixmaps and colours ----

    // Loads the skin image `path` (empty: the one loaded last), cuts the
    // pixmaps, samples the colours and makes the style on first use.  A
    // missing or empty image is restored once from `path` + ".bak".  Returns
    // 1, or 0 when the path is empty and no image was loaded before.
    int makeStyle(const QString &path);
    // Starts decoding the skin image `path` for edition `oem` on a worker
    // thread, for a makeStyle of the same path to pick up.  Start-up calls
    // it early, so that the decoding runs beside the rest of the start-up.
    static void prefetch(const QString &path, int oem = 0);
    // False while a prefetch is still decoding: a makeStyle now would wait
    // for it.
    static bool prefetchReady();
    // Runs fn in context's thread (a queued call) once the prefetch has
    // decoded, or soon when none is running.  The last call wins.
    static void whenPrefetched(QObject *context, std::function<void()> fn);
    // makeStyle(path) on the first use of a pixmap, a colour or the style
    // (or on the next makeStyle), not now: start-up paints its first frame
    // before the skin is needed.  GUI thread only, like makeStyle.
    void makeStyleLater(const QString &path);

    // The pixmap of id 21..220 (null once freed); for any other id one
    // shared 1x1 pixmap.  A window's background is scaled to the window's
    // size at its first use, not before: most windows of a run are never
    // opened, and at 1080p the backgrounds of all would hold 18 MB.  Once
    // made it stays whole: a makeStyle for a new scale makes it again at
    // once, in the same object, so a pointer a window keeps stays valid and
    // never shows an empty picture.
    QPixmap *pixmap(int id);
    // pixmap(id) for a screen that keeps the pointer before the first use: a
    // window background is not made yet; prepare(pointer) before each paint
    // makes it if it is still to be made (any other pointer is left alone).
    QPixmap *pixmapLater(int id);
    void prepare(const QPixmap *pix);
    // Colour 0..38; opaque black for any other id.
    QColor color(int id) const;
    TStyle *style() const;

    // A new icon (owned by the caller) from a strip of `frames` frames;
    // state 0 adds the pixmaps for QIcon::Off, any other for QIcon::On.
    QIcon *makeIcon(QPixmap *strip, int frames, int state);
    void addIconPixmaps(QIcon *icon, QPixmap *strip, int frames, int state);

    void freePixmap(int id);
    // Frees the strips that only serve as sources of icons.
    void freeIconStrips();

    // A new image (owned by the caller) of the source's size: opaque black
    // where the source is opaque black, colour (0, 0, 7) elsewhere.
    QImage *makeMask(const QImage &source) const;
    // A filled box with a rounded frame, optionally with a line above the
    // bottom button row and a band across the top.
    void drawFrameBox(QPainter *painter, const QRect &box, bool buttonLine, bool topBand);

    // ---- scale, sizes and metrics ----

    void setScale(float scale) { m_scale = scale; }
    float scale() const { return m_scale; }
    // n times the scale, truncated toward zero.
    int scaled(int n) const;
    // n times the scale plus 0.99, truncated toward zero.
    int scaledCeil(int n) const;
    // The scaled size of a window id 0..15, a size id or a pixmap id (one
    // frame of a strip).  An id without a size is a fatal error.
    QSize getSize(int id) const;
    // Layout metric 0..233 scaled; 0 for any other id.
    int metric(int id) const;

    void setDevicesSource(DevicesSource source) { m_devices = std::move(source); }
    void setScreenSource(ScreenSource source) { m_screen = std::move(source); }

private:
    QRect rectOf(int id) const;
    void cutPixmaps(SkinCuts *cuts);
    void makeBackground(int id);
    void sampleColors(const SkinCuts &cuts);
    SkinCuts loadSheet(const QString &path);
    void finishLater() const;
    TResDevices devices(bool working = true) const;
    QSize screenSize() const;
    int metricDesign(int id) const;

    TStyle *m_style = nullptr;
    QPixmap *m_pix[PIX_COUNT] = {};
    mutable QString m_later;    // path of a makeStyle still to run
    bool m_unmade[PIX_COUNT] = {};  // freed before that makeStyle ran
    // The skin's part of each window background still to be scaled, its
    // pixels compressed (a few KB each: the parts are mostly flat).
    struct PackedPart {
        QByteArray bits;
        QSize size;
        int bytesPerLine = 0;
        QImage::Format format = QImage::Format_Invalid;
    };
    PackedPart m_bgPart[PIX_COUNT];
    bool m_bgPending[PIX_COUNT] = {};
    QColor m_colors[CLR_COUNT];
    float m_scale = 1.0f;
    QString m_path;
    SkinRect m_rects[PIX_COUNT - PIX_FIRST];
    DevicesSource m_devices;
    ScreenSource m_screen;
};

extern TRes *g_res;

#endif
