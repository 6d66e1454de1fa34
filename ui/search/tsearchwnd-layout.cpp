// Where the search window's controls sit for each mode and output size,
// its background picture, and what it paints: the labels, the playback
// time and rate, and the overlay over the video rectangle.
#include "tsearchwnd.h"

#include "tbutton.h"
#include "tcalendar.h"
#include "tcombo.h"
#include "tdate.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tedit.h"
#include "tlinegraph.h"
#include "tlistview.h"
#include "tmain-live.h"
#include "tposview.h"
#include "tres.h"
#include "tstring.h"
#include "ttime.h"
#include "qwsscreen.h"
#include "texthelpers.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QFontMetrics>
#include <QPainter>

namespace {

int M(int id)
{
    return g_res->metric(id);
}

int S(int n)
{
    return g_res->scaled(n);
}

// Falls back to 0 when the defaults are not there, which matches none of the special cases in the
// code below.
int edition()
{
    return g_default ? g_default->getOem() : 0;
}

} // namespace

// The rectangle of the video, set in by a margin on each side. The second point is the last pixel
// inside, hence the - 1: at width 1920 and a right margin of 20 it is 1899, which leaves columns
// 1900 to 1919 free.
QRect TSearchWnd::innerRect() const
{
    return QRect(QPoint(M(200), M(201)), QPoint(width() - M(202) - 1, height() - M(203) - 1));
}

QSize TSearchWnd::calendarSize() const
{
    // The width is the left column without its two side margins. The S(20) taken off the height
    // leaves S(10) above the calendar, where layoutCtrl puts it, and about as much below.
    return QSize(M(183) - 2 * M(189), M(207) - S(20));
}

// Gives the controls their sizes. It has to run before layoutCtrl, which centres the band's fields
// by their height.
void TSearchWnd::sizeCtrl()
{
    if (!m_cbMode)
        return;
    const QSize btn = g_res->getSize(PIX_BUTTON);
    const int fieldW = M(212);
    const int fieldH = M(205);
    m_cbMode->resize(fieldW, btn.height());
    for (QWidget *w : std::initializer_list<QWidget *>{m_cbType, m_cbChannel, m_time, m_dateFrom,
                                                       m_dateTo, m_cbInterval, m_posEdit})
        w->resize(fieldW, fieldH);
    // Relies on the six command ids being consecutive, as layoutCtrl does when it places them.
    for (int id = Btn_Refresh; id <= Btn_FullScreen; ++id)
        m_btn[id]->resize(btn);
    m_btn[Btn_PosSearch]->resize(btn);
    m_btn[Btn_Goto]->resize(btn);
    // From 32 videos on the rows are only S(20) apart, so the buttons are made lower to keep a gap
    // between them.
    const QSize cam(S(20), S(videoCount() >= 32 ? 18 : 20));
    for (int i = 0; i < 16; ++i)
        m_btn[Btn_Cam0 + i]->resize(cam);
    for (int i = 0; i < 12; ++i)
        m_btn[Btn_Layout0 + i]->resize(g_res->getSize(157));
    for (int i = 0; i < 6; ++i)
        m_btn[Btn_Rew + i]->resize(g_res->getSize(27));
    for (int id : {Btn_EventChk, Btn_DateChk})
        m_btn[id]->resize(g_res->getSize(PIX_CHECK_ON));
    m_calendar->resize(calendarSize());
    // The options pop-up stays in the middle of the screen.
    if (m_opt) {
        const QSize popup = g_res->getSize(PIX_POPUP_BG);
        const QSize screen = g_res->getSize(SZ_SCREEN);
        m_opt->move((screen.width() - popup.width()) / 2, (screen.height() - popup.height()) / 2);
    }
}

// Positions everything for one mode, working down from the top for the mode combo and commands and
// up from the bottom edge for the rest. It shows and hides nothing. Mode values without a case
// still get the left column, but no fields in the band.
void TSearchWnd::layoutCtrl(int mode)
{
    if (!m_cbMode)
        return;
    const int W = width();
    const int H = height();
    const int x0 = M(189);
    const QSize btn = g_res->getSize(PIX_BUTTON);

    // Left column: mode, the six commands.
    m_labelRect[L_Mode] = QRect(M(187), M(188), M(211), btn.height());
    m_cbMode->move(M(187) + M(211) + M(204), M(188));
    const int cmdTop = M(188) + S(16) + btn.height();
    for (int i = 0; i < 6; ++i) {
        // Two columns filled row by row: the fourth button, i = 3, goes to column 1 of row 1.
        // keyMatch links the commands in the same 2 by 3 grid.
        const int col = i % 2, row = i / 2;
        m_btn[Btn_Refresh + i]->move(x0 + col * (btn.width() + M(191)),
                                     cmdTop + row * (btn.height() + M(192)));
    }
    // Camera buttons.
    const int videos = videoCount();
    int cols, pitchX, pitchY;
    if (videos >= 32) {
        cols = 6; pitchX = S(28); pitchY = S(20);
    } else if (videos == 8 || videos == 12) {
        cols = 4; pitchX = S(46); pitchY = S(35);
    } else if (videos == 16) {
        cols = 4; pitchX = S(46); pitchY = S(30);
    } else {
        cols = 5; pitchX = S(35); pitchY = S(30);
    }
    // Measured from the bottom edge, so the camera, layout and playback blocks stay next to the
    // calendar when the window gets taller.
    const int lowBase = H - M(207) - M(208) - M(209);
    const int camTop = lowBase + S(6) - M(210);
    for (int i = 0; i < cameraButtons(); ++i)
        m_btn[Btn_Cam0 + i]->move(x0 + 5 + (i % cols) * pitchX, camTop + (i / cols) * pitchY);
    // Layout buttons, three rows of four.
    for (int i = 0; i < 12; ++i)
        m_btn[Btn_Layout0 + i]->move(x0 + S(6 + 42 * (i % 4)), lowBase + S(14) + S(22 * (i / 4)));
    // Playback buttons, the playback time and rate, the calendar.
    const int pbTop = H - M(207) - M(208) + S(10) + 2;
    for (int i = 0; i < 6; ++i)
        m_btn[Btn_Rew + i]->move(x0 + S(6) + i * S(29), pbTop);
    const int lineW = M(183) - 2 * M(189);
    m_playTimeRect = QRect(x0, pbTop + S(20), lineW, M(226));
    m_rateRect = QRect(x0, pbTop + S(40), lineW, M(226));
    m_calendar->move(x0, H - M(207) + S(10));

    // Bottom band: the mode's labels and fields.
    const int bandTop = H - M(203) + M(201);
    const int labelX = M(200);
    const int labelW = M(211);
    const int rowH = M(205);
    const int pitch = M(205) + M(192);
    // evtPaint skips null rectangles. Without this reset, labels of the previous mode would still
    // be painted in the band.
    for (int l = L_Event; l <= L_Interval; ++l)
        m_labelRect[l] = QRect();
    // Puts one label and one field into a row of the band. A negative label leaves the text out
    // but keeps its width free, so buttons without a label line up with the fields above.
    auto place = [&](int row, int label, QWidget *field, bool timeField) {
        const QRect r(labelX, bandTop + row * pitch, labelW, rowH);
        if (label >= 0)
            m_labelRect[label] = r;
        if (field) {
            // right() is the last pixel inside the label, so + 1 gives the first one after it.
            const int x = r.right() + 1 + (timeField ? M(204) : S(10));
            // Centres the field in its row: a height of 20 in a row of 30 starts 5 pixels down.
            field->move(x, r.top() + (rowH - field->height()) / 2);
        }
    };
    switch (mode) {
    case Mode_Time:
        place(0, L_Event, m_btn[Btn_EventChk], false);
        place(1, L_Time, m_time, true);
        place(2, -1, m_btn[Btn_Goto], false);
        break;
    case Mode_Event:
        place(0, L_Event, m_cbType, false);
        place(1, L_Channel, m_cbChannel, false);
        break;
    case Mode_Pos:
        place(0, L_Filter, m_posEdit, false);
        place(1, L_Date, m_btn[Btn_DateChk], false);
        place(2, L_Start, m_dateFrom, false);
        place(3, L_End, m_dateTo, false);
        place(4, -1, m_btn[Btn_PosSearch], false);
        break;
    case Mode_Thumbnail:
        place(0, L_Channel, m_cbChannel, false);
        place(1, L_Interval, m_cbInterval, false);
        place(2, L_Time, m_time, true);
        place(3, -1, m_btn[Btn_Goto], false);
        break;
    case Mode_Panorama:
        place(0, L_Channel, m_cbChannel, false);
        place(1, L_Time, m_time, true);
        place(2, -1, m_btn[Btn_Goto], false);
        break;
    default:
        break;
    }
    // The time line or the list across the band.
    const int areaX = M(193);
    const int areaW = W - M(193) - M(202);
    const int areaH = M(203) - 2 * M(204);
    // The graph and the list share one spot.
    m_graph->move(areaX, bandTop);
    m_list->move(areaX, bandTop);
    if (mode == Mode_Pos) {
        // Room is made at the right end for the POS view and a gap before it. The other modes set
        // the full width again, which undoes this after a mode change.
        m_list->resize(areaW - M(202) - M(206), areaH);
        m_posView->move(areaX + areaW - M(206), bandTop);
    } else {
        m_list->resize(areaW, areaH);
    }
    const bool dates = m_btn[Btn_DateChk]->isChecked();
    m_dateFrom->setEnabled(dates);
    m_dateTo->setEnabled(dates);
    // Comes after the resizing above, so the list already has its final size.
    if (mode == Mode_Event || mode == Mode_Pos)
        m_list->renewalSliderPuck(0);
    update();
}

void TSearchWnd::loadBackground()
{
    if (!m_graph)
        return;
    const int W = width();
    const int H = height();
    // The picture is composed again only when the window size has changed. The control sizes
    // further down are set on each call.
    if (W != m_bgW || H != m_bgH) {
        // Everything composed lies inside the window: the buffer has its size.
        m_bgPixmap = QPixmap(W, H);
        QPainter p(&m_bgPixmap);
        QImage picture(QCoreApplication::applicationDirPath() + QStringLiteral("/img_search_1920x1080.png"));
        if (picture.isNull()) {
            // Without the picture the skin's search colour fills the window
            // around the video rectangle.
            const QColor colour = g_res->pixmap(PIX_SEARCH_BG)->toImage().pixelColor(0, 0);
            // Only the frame around the video is filled here. Together with the black rectangle
            // painted below, this covers the whole pixmap, which starts out uninitialised.
            for (const QRect &r : QRegion(0, 0, W, H).subtracted(innerRect()))
                p.fillRect(r, colour);
        } else {
            const QSize size = g_res->getSize(PIX_SEARCH_BG);
            picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const int pw = picture.width(), ph = picture.height();
            // The cut between upper and lower parts lies at 200 pixels, or at the bottom edge of a
            // lower window, which leaves the lower parts empty.
            const int top = qMin(200, H);
            const int half = W / 2;
            // The four corners stay anchored to the screen's corners.
            p.drawImage(QRect(0, 0, half, top), picture, QRect(0, 0, half, top));
            // The picture is not shrunk to the window. Parts are taken from its edges and the
            // middle is dropped. With a picture of 1920 by 1080 and a window of 1280 by 720, the
            // right half starts at source column 1920 - 640 = 1280, and the lower part starts at
            // source row 1080 - 520 = 560.
            p.drawImage(QRect(half, 0, W - half, top), picture, QRect(pw - (W - half), 0, W - half, top));
            p.drawImage(QRect(0, top, half, H - top), picture, QRect(0, ph - (H - top), half, H - top));
            p.drawImage(QRect(half, top, W - half, H - top), picture,
                        QRect(pw - (W - half), ph - (H - top), W - half, H - top));
        }
        p.fillRect(innerRect(), Qt::black);
        m_bgW = W;
        m_bgH = H;
    }
    const QSize area(W - M(193) - M(202), M(203) - 2 * M(204));
    m_graph->setSize(area);
    m_graph->layoutButtons();
    // Sets the full width in any mode. layoutCtrl has to run afterwards to narrow the list for the
    // POS view.
    m_list->resize(area);
    m_posView->resize(M(206), area.height());
    if (m_opt)
        m_opt->resize(g_res->getSize(PIX_POPUP_BG));
    if (edition() == 9) {
        QFont f = m_calendar->font();
        f.setPointSize(S(11));
        m_calendar->setFont(f);
    }
}

void TSearchWnd::evtResize()
{
    // The order matters: sizes first, then the background with the sizes of graph and list, and
    // last the positions, which depend on both.
    sizeCtrl();
    loadBackground();
    layoutCtrl(m_mode);
}

void TSearchWnd::sl_videoFrame()
{
    // A new frame repaints only the video rectangle, not the labels and texts around it.
    update(innerRect());
}

void TSearchWnd::evtPaint()
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_bgPixmap);
    const QRect inner = innerRect();
    if (m_hasPlane && g_api.m_mode != 0) {
        // A desktop run: the simulated video beneath the window.
        const QSize screen(width(), height());
        // The image is kept between paints and made anew only when the window size differs.
        if (m_plane.size() != screen)
            m_plane = QImage(screen, QImage::Format_RGB32);
        // When no plane was painted, the black of the background stays visible in the video
        // rectangle.
        if (QwsScreen::paintVideoPlane(&m_plane))
            p.drawImage(inner, m_plane, inner);
    }

    QFont font = QCoreApplication::instance() ? p.font() : QFont();
    if (edition() == 4)
        font.setPointSize(S(16));
    p.setFont(font);
    p.setPen(g_res->color(CLR_SEARCH_TEXT));
    // The same index is used for m_labelRect, so this order must match the L_ constants.
    static const unsigned labels[9] = {Str_Mode, Str_Event, Str_Channel, Str_Time, Str_Filter,
                                       Str_Date, Str_Start, Str_End, Str_Interval};
    for (int i = 0; i < 9; ++i) {
        if (!m_labelRect[i].isNull())
            drawFittedText(&p, m_labelRect[i], Qt::AlignRight | Qt::AlignVCenter, TString::textById(labels[i]));
    }
    // The texts keep their last value after playback ends. This check is what takes them off the
    // screen at the next paint.
    if (g_api.isPlay()) {
        QFont f = p.font();
        if (edition() == 4)
            f.setPointSize(16);
        p.setFont(f);
        p.setPen(g_res->color(CLR_BAR));
        drawFittedText(&p, m_playTimeRect, Qt::AlignCenter, m_playTimeText);
        drawFittedText(&p, m_rateRect, Qt::AlignCenter, m_rateText);
    }
    // Leaves the overlay out of this many paints. The background, labels and texts above are
    // painted all the same.
    if (m_skipPaint > 0) {
        --m_skipPaint;
        return;
    }
    // Without a valid display size there is nothing to lay the overlay over.
    const QSize disp = TDVRAPI::displaySize(1);
    if (disp.width() > 0 && disp.height() > 0)
        paintOverlay(p);
}

// The overlay the main window paints over live video, over the playback.
void TSearchWnd::paintOverlay(QPainter &p)
{
    VidWnd cells[32];
    int numvid;
    {
        // The cells are copied under the lock and painted from the copy, so the mutex is not held
        // while drawing. The count is limited to the 32 entries the copy can hold.
        QMutexLocker lock(&TDVRAPI::osdMutex());
        numvid = qBound(0, g_api.m_numvid, 32);
        memcpy(cells, g_api.m_vidWnd, sizeof cells);
    }
    const bool masked = g_api.m_fullOsdAlpha != 0;
    if (masked) {
        // The cell frames wait for the layout to be shown, as over live
        // video; the cells without a picture are filled all the same.
        const bool frames = g_api.m_layoutShown != 0;
        // One bit per channel: a set bit 3 means that channel 3 has no picture. The channel is
        // checked for its range before the shift, as a negative shift is undefined.
        const int noPicture = g_api.noPictureMask();
        for (int i = 0; i < numvid; ++i) {
            const VidWnd &w = cells[i];
            p.setPen(QColor(230, 230, 230));
            if (frames)
                p.drawRect(QRect(QPoint(w.x, w.y), QPoint(w.x + w.w - 2, w.y + w.h - 2)));
            if (w.ch >= 0 && w.ch < PROP_MAX_CH && ((noPicture >> w.ch) & 1))
                p.fillRect(QRect(QPoint(w.x + 1, w.y + 1), QPoint(w.x + w.w - 2, w.y + w.h - 2)),
                           QColor(16, 16, 16));
        }
    }
    // Set after the cell frames, so it limits only what paintOsd draws.
    p.setClipRect(innerRect());
    m_osd->paintOsd(&p, innerRect(), QSize(width(), height()), false);
}
