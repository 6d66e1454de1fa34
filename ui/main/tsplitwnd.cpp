/*
 * Draws a bar of layout buttons followed by numbered camera cells and turns a choice on it into
 * sg_request: a layout id with -1, -1 with a camera index, or a playback key's code. m_cur is one
 * index over both groups: values below layouts() are buttons and the rest are cells, so cell k is
 * layouts() + k. placeControls sets the cell count and rectangles that mousePressEvent, evtKeydown
 * and evtPaint rely on, and evtShow shows as many buttons as layouts() gives.
 */
#include "tsplitwnd.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "tbutton.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tfocuslink.h"
#include "tres.h"
#include "texthelpers.h"

namespace {

// On and off pictures of layout ids 1..17.
const int kPix[18][2] = {
    {0, 0},     {158, 157}, {176, 175}, {160, 159}, {178, 177}, {188, 187}, {166, 165},
    {162, 161}, {164, 163}, {180, 179}, {190, 189}, {192, 191}, {174, 173}, {168, 167},
    {170, 169}, {172, 171}, {216, 215}, {218, 217},
};

const int kSixFamily[12] = {1, 2, 3, 4, 7, 8, 6, 9, 13, 14, 15, 12};
// Button order to layout id, for 6, 12 or 20 cameras above and for other counts here: button 2 is
// layout 3 with 12 cameras and 5 with 16. The entries index kPix, so they must stay within 1 to
// 17. A click asks g_api.layoutAt instead, whose order must agree for the picture to match the
// layout.
const int kOtherFamily[12] = {1, 2, 5, 10, 4, 11, 9, 13, 14, 12, 16, 17};

int workVideos()
{
    return static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1))->videos;
}

// The pointer jumps to the centre of a bar unless it is parked at the
// right edge of the screen.
void pointerToBar(QWidget *w)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int sw = screen ? screen->geometry().width() : 0;
    if (QCursor::pos().x() >= sw - 1)
        return;
    QCursor::setPos(w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2)));
}

} // namespace

TSplitWnd::TSplitWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size)
{
    raiseWhenShown();
    setFocusPolicy(Qt::FocusPolicy(11));
}

TSplitWnd::~TSplitWnd()
{
    for (QIcon *i : m_icons)
        delete i;
}

int TSplitWnd::layoutIdOfButton(int i, int cameras)
{
    if (i < 0 || i >= MaxButtons)
        return -1;
    const bool six = cameras == 6 || cameras == 12 || cameras == 20;
    return six ? kSixFamily[i] : kOtherFamily[i];
}

bool TSplitWnd::isPlaybackKey(int key)
{
    return key == Qt::Key_Pause || (key >= Qt::Key_F24 && key <= Qt::Key_F28) || key == Qt::Key_Stop
           || key == Qt::Key_Play;
}

int TSplitWnd::layouts() const
{
    // Bounded by the size of m_btnLayout, since callers use the result to index it.
    return qBound(0, g_api.m_numLayout, int(MaxButtons));
}

void TSplitWnd::init()
{
    createControls();
    placeControls();
}

void TSplitWnd::createControls()
{
    const int cams = workVideos();
    for (int i = 0; i < MaxButtons; ++i) {
        const int id = layoutIdOfButton(i, cams);
        m_icons[i] = g_res->makeIcon(g_res->pixmap(kPix[id][0]), 4, 1);
        g_res->addIconPixmaps(m_icons[i], g_res->pixmap(kPix[id][1]), 4, 0);
        m_btnLayout[i] = new TButton(this, m_icons[i], QString(), i, QColor(0, 0, 0), 1);
    }
}

void TSplitWnd::placeControls()
{
    if (!m_btnLayout[0])
        return;
    const QSize b = g_res->getSize(157);
    for (int i = 0; i < MaxButtons; ++i) {
        m_btnLayout[i]->setGeometry(g_res->metric(150) + i * (b.width() + g_res->scaled(4)), g_res->scaled(6),
                                    b.width(), b.height());
        m_btnLayout[i]->hide();
    }
    // A camera beyond the sixteenth has no cell: the keys count only the
    // cameras the bar shows.
    m_cams = qBound(0, workVideos(), int(MaxCells));
    for (QRect &r : m_camRects)
        r = QRect();
    const int ch = g_res->scaled(20), cw = g_res->scaled(20);
    // Cell 0 starts one step right of m_cellX: with m_cellX 600 and step 24, cameras 1 and 2 sit
    // at x 624 and 648.
    const int step = g_res->metric(152) + cw;
    m_cellX = g_res->metric(151);
    m_cellY = (height() - ch) / 2;
    for (int k = 0; k < qMin(m_cams, int(MaxCells)); ++k)
        m_camRects[k] = QRect(m_cellX + (k + 1) * step, m_cellY, cw, ch);
}

void TSplitWnd::evtResize()
{
    placeControls();
}

void TSplitWnd::allOff()
{
    for (TButton *b : m_btnLayout) {
        if (!b)
            continue;
        b->setState(2);
        b->clearFocus();
    }
}

void TSplitWnd::setCurrent(int layoutId)
{
    allOff();
    // An id with no button leaves the buttons off and m_cur on 0.
    m_cur = 0;
    const int cams = workVideos();
    for (int i = 0; i < MaxButtons; ++i) {
        if (m_btnLayout[i] && layoutIdOfButton(i, cams) == layoutId) {
            m_btnLayout[i]->setState(1);
            m_btnLayout[i]->setFocus(Qt::OtherFocusReason);
            m_cur = i;
            break;
        }
    }
    update();
}

void TSplitWnd::connectTo()
{
    for (TButton *b : m_btnLayout)
        if (b)
            connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)), Qt::UniqueConnection);
}

void TSplitWnd::disconnectFrom()
{
    for (TButton *b : m_btnLayout)
        if (b)
            disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
}

void TSplitWnd::sl_btnclicked(int id, int)
{
    if (id < 0 || id >= MaxButtons || !m_btnLayout[id])
        return;
    m_cur = id;
    update();
    // The states are set after the request, so the clicked button ends up lit even if a receiver
    // changed them during the emit.
    emit sg_request(g_api.layoutAt(id), -1);
    allOff();
    m_btnLayout[id]->setState(1);
}

void TSplitWnd::evtShow()
{
    const int n = layouts();
    for (int i = 0; i < MaxButtons; ++i)
        if (m_btnLayout[i])
            m_btnLayout[i]->setVisible(i < n);
    pointerToBar(this);
}

void TSplitWnd::mousePressEvent(QMouseEvent *e)
{
    const int n = qMin(m_cams, int(MaxCells));
    for (int k = 0; k < n; ++k) {
        if (!m_camRects[k].isEmpty() && m_camRects[k].contains(e->pos())) {
            // The frame is painted before the request goes out, so the choice shows even if
            // handling it takes a while.
            m_cur = layouts() + k;
            repaint();
            QCoreApplication::processEvents();
            emit sg_request(-1, k);
            return;
        }
    }
}

void TSplitWnd::evtKeydown(int key)
{
    const int L = layouts();
    // One ring over buttons and cells: with 9 layouts and 16 cameras T is 25, so left from 0 goes
    // to (0 - 1 + 25) % 25 = 24, camera 16. Adding T keeps the operand of % from going negative.
    const int T = L + m_cams;
    const int px = m_cur;
    int next = px;
    qDebug("TSplitWnd::evtKeydown.. before px:%d", px);
    switch (key) {
    case Qt::Key_Left:
    case JOG_LEFT_KEY:
        next = T > 0 ? (px - 1 + T) % T : 0;
        break;
    case Qt::Key_Right:
    case JOG_RIGHT_KEY:
        next = T > 0 ? (px + 1) % T : 0;
        break;
    case Qt::Key_Escape:
        hideWnd();
        return;
    default:
        if (isPlaybackKey(key))
            emit sg_request(key);
        break;
    }
    qDebug("TSplitWnd::evtKeydown.. after px:%d", next);
    m_cur = next;
    // A cell has no widget of its own to focus: when the step leaves the buttons, the bar takes
    // the focus from them and evtPaint frames the cell.
    if (next < L && m_btnLayout[next])
        m_btnLayout[next]->setFocus(Qt::OtherFocusReason);
    else if (px < L)
        setFocus(Qt::OtherFocusReason);
    repaint();
    QCoreApplication::processEvents();

    // Enter and Return don't move the selection, so px still equals m_cur here, and px - L gives
    // the zero-based camera.
    if (key == Qt::Key_Enter || key == Qt::Key_Return) {
        if (px < L) {
            emit sg_request(g_api.layoutAt(px), -1);
            allOff();
            if (m_btnLayout[px])
                m_btnLayout[px]->setState(1);
        } else {
            emit sg_request(-1, px - L);
        }
    }
}

void TSplitWnd::evtPaint()
{
    QPainter p(this);
    m_pixBack = g_res->pixmap(PIX_SPLITBAR_BG);
    if (m_pixBack && !m_pixBack->isNull()) {
        const QSize bg = g_res->getSize(ID_WND_SPLIT);
        if (m_pixBack->size() != bg)
            p.drawPixmap(0, 0, m_pixBack->scaled(bg, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            p.drawPixmap(0, 0, *m_pixBack);
    }
    p.setPen(QPen(g_res->color(CLR_BAR), 2));
    const int n = qMin(m_cams, int(MaxCells));
    for (int k = 0; k < n; ++k)
        drawFittedText(&p, m_camRects[k], Qt::AlignCenter, QString::number(k + 1));
    const int L = layouts();
    // Both tests keep the index within the cells in use; for a layout button no frame is drawn
    // here.
    if (m_cur >= L && m_cur - L < n) {
        p.setPen(QPen(g_res->color(CLR_CTRL_FOCUS), 2));
        p.drawRect(m_camRects[m_cur - L]);
    }
}
