/*
 * Turns menu choices, keys, drags and wheel steps into a zoom factor and a centre, and signals
 * both as factor times 100 plus two percentages of the free travel. moveView keeps the factor and
 * starts from a navigator position; changeZoom and calcZoomPt change the factor around a screen
 * point. Both redraw the navigator image, which evtPaint copies later, and share m_zoomPtCur as
 * the current centre. init must run before connecting or showing, because those steps use the
 * controls and image it makes. A 100 ms tick counter thins out drag moves.
 */
#include "tzoomwnd.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include "qwsscreen.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "toutlinetext.h"
#include "tres.h"
#include "tstring.h"

namespace {

// The configured count is clamped to 0..PROP_MAX_CH, so a bad setting cannot make the menu loop
// run past the channels.
int cameraCount()
{
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
    return qBound(0, dev->videos, int(PROP_MAX_CH));
}

} // namespace

TZoomWnd::TZoomWnd(QWidget *parent, int id, QSize size)
    : TDefWnd(parent, id, size), m_navRect(), m_viewRect(), m_titleRect()
{
    m_font = QApplication::font();
    m_font.setWeight(50);
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    m_font.setWordSpacing(3);
    m_timer = new QTimer(this);
}

// The menus and the timer have this window as their Qt parent and go with it. The image and the
// icon have no parent and are freed by hand.
TZoomWnd::~TZoomWnd()
{
    delete m_navImage;
    delete m_icon;
}

// With a factor of 1 the navigator frame would fill the picture, and moveView would divide by a
// free travel of zero.
double TZoomWnd::maxZoom()
{
    // The factor arithmetic needs room above x2.
    return qMax(2.0, g_api.maxZoomRatio());
}

QSize TZoomWnd::screen() const
{
    return g_res->getSize(16);
}

QRect TZoomWnd::menuRect() const
{
    return m_menuCam ? m_menuCam->geometry() : QRect();
}

// The order matters: placeControls and fillMenus need the objects from createControls, and
// moveView needs the navigator image and its rectangle. While the window is hidden moveView sends
// no request, so this only prepares the picture.
void TZoomWnd::init()
{
    createControls();
    placeControls();
    fillMenus();
    moveView(0, 0);
}

void TZoomWnd::createControls()
{
    m_menuCam = new QMenu(this);
    m_menuZoom = new QMenu(this);
    m_icon = g_res->makeIcon(g_res->pixmap(PIX_PTZBAR_BTN), 4, 0);
    const QColor colour = g_res->color(CLR_PTZBAR);
    // The ids 0, 1 and 2 are the ones sl_btnclicked switches on.
    m_btnCam = new TButton(this, m_icon, QString(), 0, colour, 4);
    m_btnZoom = new TButton(this, m_icon, QString(), 1, colour, 4);
    m_btnExit = new TButton(this, m_icon, QString(), 2, colour, 4);
    TButton *b[3] = {m_btnCam, m_btnZoom, m_btnExit};
    // The last two links of each entry are the next and the previous button, so the three form a
    // ring: for i = 0 they are b[1] and b[2].
    for (int i = 0; i < 3; ++i)
        m_focusLinks[i] = TFocusLink{FocusKind_Button, b[i], b[i], b[i], b[(i + 1) % 3], b[(i + 2) % 3]};
    m_navImage = new QImage(NavW, NavH, QImage::Format_RGB32);
    m_navImage->fill(Qt::black);
}

// Safe to call before init, when it does nothing. The frame goes back to its centred x2 place, and
// the buttons end up hidden until sl_timeout shows them.
void TZoomWnd::placeControls()
{
    if (!m_btnCam)
        return;
    const int W = width(), H = height();
    const QSize b = g_res->getSize(PIX_PTZBAR_BTN);
    const int y = H - 20 - 3 * b.height();
    m_btnCam->setGeometry(16, y, b.width(), b.height());
    m_btnZoom->setGeometry(16, y + b.height() + 4, b.width(), b.height());
    m_btnExit->setGeometry(16, y + 2 * b.height() + 8, b.width(), b.height());
    // Both corners belong to a QRect built from two points, so this is 160 by 120, the same as
    // NavW and NavH. The next one is 80 by 60 in its middle, the frame of factor 2.
    m_navRect = QRect(QPoint(W - 176, 32), QPoint(W - 17, 151));
    m_viewRect = QRect(QPoint(W - 136, 62), QPoint(W - 57, 121));
    m_titleRect = QRect(QPoint(32, 24), QPoint(211, 43));
    hideButtons();
}

// The three buttons are made together, so testing one of them covers all.
void TZoomWnd::hideButtons()
{
    if (!m_btnCam)
        return;
    m_btnCam->hide();
    m_btnZoom->hide();
    m_btnExit->hide();
}

// Rebuilds both menus from scratch, so it may be called again after a resize. Each action carries
// its zero-based index as data, which execMenu turns back into a channel or a factor.
void TZoomWnd::fillMenus()
{
    if (!m_menuCam)
        return;
    const int videos = cameraCount();
    m_menuCam->clear();
    // A long camera list gets a smaller font to keep the menu's height down.
    if (videos > 31) {
        QFont f = m_menuCam->font();
        f.setPointSize(g_res->scaled(10));
        m_menuCam->setFont(f);
    }
    const QString camera = TString::textById(Str_Camera);
    for (int i = 0; i < videos; ++i)
        m_menuCam->addAction(camera + QString::asprintf("%d", i + 1))->setData(i);
    m_menuZoom->clear();
    // The entries begin at x2, hence one fewer than the largest factor: a maximum of 8 gives seven
    // entries, x2 to x8, with data 0 to 6.
    const int n = int(maxZoom() - 1);
    const QString zoom = TString::textById(Str_Zoom);
    for (int i = 0; i < n; ++i)
        m_menuZoom->addAction(zoom + QString::asprintf(" x%d", i + 2))->setData(i);
}

// ---- zoom arithmetic ----

void TZoomWnd::drawNav(int ox, int oy, int vw, int vh)
{
    // Works in the image's own coordinates and repaints it whole, so no old frame is left. Callers
    // must still update m_navRect to bring the image to the screen.
    m_navImage->fill(Qt::black);
    QPainter p(m_navImage);
    const QPen dark(QColor(16, 16, 16), 4), light(QColor(240, 240, 240), 2);
    const QRect outer(QPoint(2, 2), QPoint(NavW - 3, NavH - 3));
    const QRect frame(QPoint(ox + 1, oy + 1), QPoint(ox + vw - 2, oy + vh - 2));
    // A wide dark line under a narrow light one keeps both rectangles visible over bright and dark
    // video.
    for (const QRect &r : {outer, frame}) {
        p.setPen(dark);
        p.drawRect(r);
        p.setPen(light);
        p.drawRect(r);
    }
}

// Centres the frame on a point given in window coordinates; 0,0 stands for the middle of the
// navigator. At factor 4 the frame is 40 wide and can travel 120: a click 80 pixels into the
// navigator gives ox = 60 and sends 50 percent, one 10 pixels in gives -10, which is clamped to 0.
void TZoomWnd::moveView(int x, int y)
{
    const int z = m_zoomFactor;
    const int vw = NavW / z, vh = NavH / z;
    int ox, oy;
    if (x || y) {
        ox = x - m_navRect.left() - vw / 2;
        oy = y - m_navRect.top() - vh / 2;
    } else {
        ox = (NavW - vw) / 2;
        oy = (NavH - vh) / 2;
    }
    // The clamp keeps the whole frame inside the navigator, so a drag may run beyond its edge
    // without harm.
    ox = qBound(0, ox, NavW - vw);
    oy = qBound(0, oy, NavH - vh);
    drawNav(ox, oy, vw, vh);
    m_viewRect = QRect(m_navRect.left() + ox, m_navRect.top() + oy, vw, vh);
    // A hidden window has its frame and image prepared but sends nothing and leaves m_zoomPtCur as
    // it was.
    if (!isVisible())
        return;
    update(m_navRect);
    // The percentages are of the free travel, not of the full width, so 0 and 100 mean the frame
    // touches an edge. The divisor stays above zero because the factor is at least 2.
    const int px = ox * 100 / (NavW - vw);
    const int py = oy * 100 / (NavH - vh);
    emit sg_request(Act_ZoomPoint, z * 100, px, py);
    setZoomPt(px, py);
}

// Converts the percentages into the centre of the magnified part in screen pixels, so that a later
// calcZoomPt starts from where moveView left off. With W = 1920 and factor 2, px of 0, 50 and 100
// give 480, 960 and 1440.
void TZoomWnd::setZoomPt(int px, int py)
{
    const QSize scr = screen();
    const double W = scr.width(), H = scr.height();
    const double z = m_zoomFactor;
    m_ratio = z;
    m_zoomPtCur.setX(int(0.5 * W / z + px / 100.0 * (W - W / z)));
    m_zoomPtCur.setY(int(0.5 * H / z + py / 100.0 * (H - H / z)));
}

// Adds delta to the factor, limits it to 2..maxZoom() and keeps the picture point under x, y in
// place. At either limit the factor does not change and no request goes out.
void TZoomWnd::changeZoom(double delta, int x, int y)
{
    const QSize scr = screen();
    const double old = m_zoomFactor;
    double next = old + delta;
    if (next < 2.0)
        next = 2.0;
    const double max = maxZoom();
    if (next > max)
        next = max;
    if (next == old)
        return;
    // calcZoomPt takes offsets from the screen's middle. It needs both factors, so m_zoomFactor is
    // replaced after it; a slot run directly by its signal still sees the old factor.
    calcZoomPt(x - scr.width() / 2, y - scr.height() / 2, old, next);
    m_zoomFactor = int(next);
    update(m_titleRect);
}

// The screen's middle has offset 0, so the centre stays put unless the limits push it.
void TZoomWnd::zoomIn()
{
    const QSize scr = screen();
    changeZoom(+1, scr.width() / 2, scr.height() / 2);
}

void TZoomWnd::zoomOut()
{
    const QSize scr = screen();
    changeZoom(-1, scr.width() / 2, scr.height() / 2);
}

// Finds the picture point under the pointer at the old factor, then the centre that leaves it
// there at the new one. With W = 1920, centre 960, dx = 480 and a step from 2 to 4, the point is
// 960 + 240 = 1200 and the new centre 1200 - 120 = 1080.
void TZoomWnd::calcZoomPt(int dx, int dy, double oldRatio, double newRatio)
{
    const QSize scr = screen();
    const double W = scr.width(), H = scr.height();
    const QPoint cur(m_zoomPtCur.x() + int(dx / oldRatio), m_zoomPtCur.y() + int(dy / oldRatio));
    // The nearest and farthest centres that keep the magnified part within the screen. For W =
    // 1920 at factor 4 they are 240 and 1680.
    m_zoomPtStart = QPoint(int(0.5 * W / newRatio), int(0.5 * H / newRatio));
    m_zoomPtEnd = QPoint(int(W + 0.5 * W / newRatio - W / newRatio),
                         int(H + 0.5 * H / newRatio - H / newRatio));
    m_zoomPtCur = QPoint(cur.x() - int(dx / newRatio), cur.y() - int(dy / newRatio));
    qDebug("calcZoomPt.. diff_x:%.1f diff_y:%.1f m_zoomPtCur:%d,%d curPos:%d,%d m_zoomPtStart:%d,%d "
           "m_zoomPtEnd:%d,%d newZoomRatio:%.1f oldZoomRatio:%.1f",
           double(dx), double(dy), m_zoomPtCur.x(), m_zoomPtCur.y(), cur.x(), cur.y(),
           m_zoomPtStart.x(), m_zoomPtStart.y(), m_zoomPtEnd.x(), m_zoomPtEnd.y(), newRatio, oldRatio);
    // Near an edge the clamp wins over keeping the point under the pointer.
    m_zoomPtCur.setX(qMax(m_zoomPtCur.x(), m_zoomPtStart.x()));
    m_zoomPtCur.setX(qMin(m_zoomPtCur.x(), m_zoomPtEnd.x()));
    m_zoomPtCur.setY(qMax(m_zoomPtCur.y(), m_zoomPtStart.y()));
    m_zoomPtCur.setY(qMin(m_zoomPtCur.y(), m_zoomPtEnd.y()));
    // At least 1, so the divisions below hold even for a tiny or empty screen size.
    const double spanX = qMax(1, m_zoomPtEnd.x() - m_zoomPtStart.x());
    const double spanY = qMax(1, m_zoomPtEnd.y() - m_zoomPtStart.y());
    // The share of the free travel, the same measure moveView sends: (1080 - 240) / 1440 is 0.58,
    // sent as 58.
    const double fx = (m_zoomPtCur.x() - m_zoomPtStart.x()) / spanX;
    const double fy = (m_zoomPtCur.y() - m_zoomPtStart.y()) / spanY;
    qDebug("calcZoomPt.. diff_x:%.1f diff_y:%.1f d_w:%.1f d_h:%.1f off_x:%.1f off_y:%.1f", double(dx),
           double(dy), spanX, spanY, fx, fy);
    m_ratio = newRatio;
    emit sg_request(Act_ZoomPoint, int(newRatio * 100), int(fx * 100), int(fy * 100));

    // The frame is sized from newRatio because m_zoomFactor still holds the old value here.
    const int vw = int(NavW / newRatio), vh = int(NavH / newRatio);
    const int ox = int(fx * (NavW - vw)), oy = int(fy * (NavH - vh));
    m_viewRect = QRect(m_navRect.left() + ox, m_navRect.top() + oy, vw, vh);
    drawNav(ox, oy, vw, vh);
    update(m_navRect);
}

// ---- buttons and menus ----

void TZoomWnd::sl_btnclicked(int id, int)
{
    switch (id) {
    case 0:
    case 1:
        execMenu(id);
        break;
    case 2:
        // The window is hidden before the request, so whoever handles it finds the window already
        // gone.
        hideWnd();
        emit sg_request(Act_ZoomExit, 0, -1, -1);
        break;
    default:
        break;
    }
}

// exec runs its own event loop until an entry is picked or the menu closes, and gives null in the
// second case. The aboutToShow handlers run within that loop and move the menu to its final place.
void TZoomWnd::execMenu(int id)
{
    QMenu *menu = id == 0 ? m_menuCam : m_menuZoom;
    TButton *btn = id == 0 ? m_btnCam : m_btnZoom;
    QAction *a = menu->exec(mapToGlobal(btn->pos()));
    if (!a)
        return;
    const int data = a->data().toInt();
    if (id == 0) {
        m_ch = data;
        update(m_titleRect);
        emit sg_request(Act_ZoomChannel, m_ch, -1, -1);
        // The new camera keeps the factor but starts from the centre; the channel request goes
        // first so that the position follows it.
        moveView(0, 0);
    } else {
        // The data counts from 0 and the factors from 2. Picking the current factor gives a delta
        // of 0, which changeZoom drops.
        const int next = data + 2;
        update(m_titleRect);
        const QSize scr = screen();
        changeZoom(next - m_zoomFactor, scr.width() / 2, scr.height() / 2);
    }
}

// Puts the menu just above its button and highlights the current entry. The row is found by
// position: a height of 200 with 8 entries gives 25 a row, so entry 3 is looked up at y = 85.
void TZoomWnd::placeMenu(QMenu *menu, TButton *btn, int count, int current)
{
    const QPoint at = mapToGlobal(btn->pos());
    menu->move(at.x(), at.y() - menu->height() - 1);
    const int row = menu->height() / qMax(1, count);
    if (QAction *a = menu->actionAt(QPoint(10, row * current + 10)))
        menu->setActiveAction(a);
    // sl_showed, connected to this signal, passes the news on as a popup request.
    emit sg_showed(0, 1, QRegion(menu->geometry()));
}

// aboutToShow comes before the menu is on screen, so placing it waits 1 ms until it has been shown
// and its height is known.
void TZoomWnd::sl_mCamshowtm()
{
    QTimer::singleShot(1, this, SLOT(sl_mCamshow()));
}

void TZoomWnd::sl_mZoomshowtm()
{
    QTimer::singleShot(1, this, SLOT(sl_mZoomshow()));
}

void TZoomWnd::sl_mCamshow()
{
    placeMenu(m_menuCam, m_btnCam, cameraCount(), m_ch);
}

void TZoomWnd::sl_mZoomshow()
{
    placeMenu(m_menuZoom, m_btnZoom, int(maxZoom() - 1), m_zoomFactor - 2);
}

void TZoomWnd::sl_mCamhide()
{
    emit sg_showed(0, 0, QRegion(m_menuCam->geometry()));
}

void TZoomWnd::sl_mZoomhide()
{
    emit sg_showed(0, 0, QRegion(m_menuZoom->geometry()));
}

void TZoomWnd::sl_showed(int id, int bshow, QRegion)
{
    emit sg_request(bshow ? Act_ZoomPopupShow : Act_ZoomPopupHide, id, -1, -1);
}

// evtShow calls this directly; no timer is connected to it. It announces the channel and turns on
// the title, navigator and buttons.
void TZoomWnd::sl_timeout()
{
    emit sg_request(Act_ZoomStart, m_ch, -1, -1);
    m_showInfo = 1;
    m_btnCam->show();
    m_btnZoom->show();
    m_btnExit->show();
    update();
}

// m_cnt is a clock of 100 ms ticks, read by mouseMoveEvent.
void TZoomWnd::sl_checkZoom()
{
    ++m_cnt;
    qDebug("TZoomWnd::sl_ceckZoom m_cnt:%d", m_cnt);
}

// ---- show, hide, language, paint ----

void TZoomWnd::connectTo()
{
    for (TButton *b : {m_btnCam, m_btnZoom, m_btnExit})
        connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    connect(this, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    connect(m_menuCam, SIGNAL(aboutToShow()), this, SLOT(sl_mCamshowtm()));
    connect(m_menuCam, SIGNAL(aboutToHide()), this, SLOT(sl_mCamhide()));
    connect(m_menuZoom, SIGNAL(aboutToShow()), this, SLOT(sl_mZoomshowtm()));
    connect(m_menuZoom, SIGNAL(aboutToHide()), this, SLOT(sl_mZoomhide()));
    connect(m_timer, SIGNAL(timeout()), this, SLOT(sl_checkZoom()));
    m_timer->start(100);
}

void TZoomWnd::disconnectFrom()
{
    for (TButton *b : {m_btnCam, m_btnZoom, m_btnExit})
        disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    disconnect(this, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    disconnect(m_menuCam, SIGNAL(aboutToShow()), this, SLOT(sl_mCamshowtm()));
    disconnect(m_menuCam, SIGNAL(aboutToHide()), this, SLOT(sl_mCamhide()));
    disconnect(m_menuZoom, SIGNAL(aboutToShow()), this, SLOT(sl_mZoomshowtm()));
    disconnect(m_menuZoom, SIGNAL(aboutToHide()), this, SLOT(sl_mZoomhide()));
    disconnect(m_timer, SIGNAL(timeout()), this, SLOT(sl_checkZoom()));
    // Nothing counts while the window is hidden.
    m_timer->stop();
}

// The factor is reset first because moveView computes from it. Clearing m_pressWidget means Enter
// does nothing until the jog has chosen a button.
void TZoomWnd::evtShow()
{
    m_zoomFactor = 2;
    m_showInfo = 0;
    evtLanguage();
    moveView(0, 0);
    sl_timeout();
    for (TButton *b : {m_btnCam, m_btnZoom, m_btnExit})
        b->clearFocus();
    m_pressWidget = nullptr;
}

void TZoomWnd::evtHide()
{
    m_showInfo = 0;
    // Ends a drag that was still going on, since its release may not arrive here.
    m_pressPt = QPoint(0, 0);
    update(m_navRect);
    hideButtons();
}

void TZoomWnd::evtResize()
{
    placeControls();
    fillMenus();
}

void TZoomWnd::evtLanguage()
{
    if (!m_btnCam)
        return;
    // The bracketed digits are the keys that open these menus in evtKeydown.
    m_btnCam->setFitText(TString::textById(Str_Camera) + "[0]");
    m_btnZoom->setFitText(TString::textById(Str_Zoom) + "[9]");
    m_btnExit->setFitText(TString::textById(Str_Exit));
}

void TZoomWnd::evtPaint()
{
    QPainter p(this);
    // Black lets the video through on the unit; a desktop run shows the
    // picture the main window paints beneath.
    if (!QwsScreen::hasVideoPlane())
        p.fillRect(m_rect, Qt::black);
    if (!m_showInfo)
        return;
    QFont f = m_font;
    f.setPointSize(g_res->scaled(14));
    p.setFont(f);
    const PropCamera *cam = static_cast<PropCamera *>(g_config->getgroup(IDX_PROP_CAMERA, 0));
    // The channel is limited to the array, as setChannel stores it unchecked.
    const PropCameraItem &item = cam->data[qBound(0, m_ch, PROP_MAX_CH - 1)];
    // The name may fill its field without a terminating zero, so the length is bounded by the
    // field size.
    const QString title = QString::fromUtf8(item.name, int(qstrnlen(item.name, sizeof item.name)))
        + QString::asprintf(" (x%d)", m_zoomFactor);
    drawOutlinedText(&p, m_titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);
    p.drawImage(m_navRect.topLeft(), *m_navImage);
}

// ---- keys and mouse ----

void TZoomWnd::evtKeydown(int key)
{
    // An open menu takes the key and nothing else here sees it. The jog's left and right become up
    // and down because the menu's entries are stacked.
    for (QMenu *menu : {m_menuCam, m_menuZoom}) {
        if (!menu->isVisible())
            continue;
        int k = key;
        if (k == JOG_LEFT_KEY)
            k = Qt::Key_Up;
        else if (k == JOG_RIGHT_KEY)
            k = Qt::Key_Down;
        // The event queue takes ownership of a posted event, so it must be on the heap and is not
        // deleted here.
        QCoreApplication::postEvent(menu, new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier));
        return;
    }
    const int vw = m_viewRect.width(), vh = m_viewRect.height();
    const int hw = vw / 2, hh = vh / 2;
    switch (key) {
    case Qt::Key_0:
    case Qt::Key_F30:
        sl_btnclicked(0, 0);
        break;
    case Qt::Key_9:
        sl_btnclicked(1, 0);
        break;
    case Qt::Key_1:
    case Qt::Key_ZoomIn:
        zoomIn();
        break;
    case Qt::Key_2:
    case Qt::Key_ZoomOut:
        zoomOut();
        break;
    case Qt::Key_Escape:
    case Qt::Key_Zoom:
        sl_btnclicked(2, 0);
        break;
    case Qt::Key_Left:
        // The arrows move the frame's edge ten navigator pixels, stop it at the navigator's
        // border, and hand moveView the resulting centre by adding half the frame. At factor 2 a
        // frame 40 pixels in goes to 30, so the centre passed is 70 pixels in.
        moveView(qMax(m_viewRect.left() - 10, m_navRect.left()) + hw, m_viewRect.top() + hh);
        break;
    case Qt::Key_Up:
        moveView(m_viewRect.left() + hw, qMax(m_viewRect.top() - 10, m_navRect.top()) + hh);
        break;
    case Qt::Key_Right:
        // QRect::right() is the last pixel inside, so the border is one further.
        moveView(qMin(m_viewRect.left() + 10 + vw, m_navRect.right() + 1) - hw, m_viewRect.top() + hh);
        break;
    case Qt::Key_Down:
        moveView(m_viewRect.left() + hw, qMin(m_viewRect.top() + 10 + vh, m_navRect.bottom() + 1) - hh);
        break;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY: {
        // The chosen button is remembered in m_pressWidget for Enter; with no neighbour found, the
        // camera button takes the focus.
        QWidget *w = findNextFocusJog(key, m_focusLinks, 3);
        if (!w)
            w = m_btnCam;
        m_pressWidget = w;
        w->setFocus();
        break;
    }
    case Qt::Key_Enter:
        if (m_pressWidget)
            enterPress(m_pressWidget);
        break;
    default:
        break;
    }
}

void TZoomWnd::evtKeyup(int key)
{
    if (key == Qt::Key_Enter && m_pressWidget)
        enterRelease();
}

void TZoomWnd::mousePressEvent(QMouseEvent *e)
{
    if (e->buttons() != Qt::LeftButton || !m_navRect.contains(e->pos()))
        return;
    // A non-zero point marks a drag in progress. A press at 0,0 cannot be confused with that,
    // since the navigator starts at y = 32.
    m_pressPt = e->pos();
    moveView(e->pos().x(), e->pos().y());
}

void TZoomWnd::mouseMoveEvent(QMouseEvent *e)
{
    if (e->buttons() != Qt::LeftButton)
        return;
    // At most one move per timer tick is passed on, which keeps a fast drag from flooding the
    // device with requests.
    if (m_pressPt != QPoint(0, 0) && m_cnt != m_lastCnt)
        moveView(e->pos().x(), e->pos().y());
    m_lastCnt = m_cnt;
}

void TZoomWnd::mouseReleaseEvent(QMouseEvent *)
{
    m_pressPt = QPoint(0, 0);
}

void TZoomWnd::wheelEvent(QWheelEvent *e)
{
    const int delta = e->angleDelta().y();
    qDebug("TZoomWnd::wheelEvent delta:%d", delta);
    // Each event is one step, however large its delta, and the pointer's position is the point
    // that stays in place.
    changeZoom(delta >= 0 ? +1 : -1, e->position().toPoint().x(), e->position().toPoint().y());
}
