/*
 * Turns clicks, keys, wheel steps and mouse drags into sg_request signals carrying a code, the
 * camera and a second value. Motions from buttons, keys and drags pass through sl_btnpressed and
 * sl_btnreleased, whose ids 0 to 9 double as button index, request table index and bit in
 * m_running, which lets stopAll end what is still active when the window hides. Ids 10 to 13 open
 * the popups or leave the window. While a popup is up, keyReceiver decides whether it gets the
 * keys, and sl_showed reports it as a request. init must run before the window is shown.
 */
#include "tptzwnd.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>

#include "qwsscreen.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tdefault.h"
#include "texthelpers.h"
#include "toutlinetext.h"
#include "tptzpreset.h"
#include "tptzsetup.h"
#include "tres.h"
#include "tstring.h"

namespace {

int s(int n)
{
    return g_res->scaled(n);
}

int edition()
{
    return g_default ? g_default->getOem() : 0;
}

int cameraCount()
{
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
    return qBound(0, dev->videos, int(PROP_MAX_CH));
}

// Start and end requests of the hold buttons 0..9.
const int kStartReq[10] = {16, 18, 20, 22, 29, 27, 31, 33, 37, 35};
// Both tables are indexed by button id and must stay in step: id 4, the minus zoom button, starts
// with 29 (Act_PtzZoomOut) and ends with 30. Zoom and iris look swapped because the lower id is
// the minus side, while the enum lists zoom in and iris open first.
const int kEndReq[10] = {17, 19, 21, 23, 30, 28, 32, 34, 38, 36};

// The hold button of a key (ids 4..9), -1 for none.
int holdButtonOfKey(int key)
{
    switch (key) {
    case Qt::Key_1: case Qt::Key_ZoomOut: return 4;
    case Qt::Key_2: case Qt::Key_ZoomIn: return 5;
    case Qt::Key_3: case Qt::Key_Context3: return 6;
    case Qt::Key_4: case Qt::Key_Context4: return 7;
    case Qt::Key_5: case Qt::Key_Context1: return 8;
    case Qt::Key_6: case Qt::Key_Context2: return 9;
    default: return -1;
    }
}

int arrowDir(int key)
{
    switch (key) {
    case Qt::Key_Up: return 0;
    case Qt::Key_Down: return 1;
    case Qt::Key_Left: return 2;
    case Qt::Key_Right: return 3;
    default: return -1;
    }
}

} // namespace

TPtzWnd::TPtzWnd(QWidget *parent, int id, QSize size)
    : TDefWnd(parent, id, size), m_titleRect(), m_zoomRect(), m_focusRect(), m_irisRect()
{
    m_font = QApplication::font();
    m_font.setWeight(50);
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    m_font.setWordSpacing(3);
}

TPtzWnd::~TPtzWnd()
{
    // The setup panel is a top-level window of its own.
    delete m_setup;
    // QIcon is not a QObject, so Qt's parent tree doesn't free these; the camera menu and the
    // preset grid are children of this window and go with it.
    delete m_barIcon;
    for (QIcon *icon : m_padIcon)
        delete icon;
}

void TPtzWnd::init()
{
    m_ch = 0;
    createControls();
    buildCameraMenu();
}

void TPtzWnd::createControls()
{
    m_menuCam = new QMenu(this);
    const QColor colour = g_res->color(CLR_PTZBAR);
    m_barIcon = g_res->makeIcon(g_res->pixmap(PIX_PTZBAR_BTN), 4, 0);
    for (int i = 0; i < 4; ++i) {
        m_padIcon[i] = g_res->makeIcon(g_res->pixmap(PIX_PTZ_ICON_0 + i), 1, 0);
        m_btn[i] = new TButton(this, m_padIcon[i], QString(), i, colour, 6);
    }
    static const char *const kKeyText[6] = {"-[1]", "+[2]", "-[3]", "+[4]", "-[5]", "+[6]"};
    for (int i = 4; i < 10; ++i)
        m_btn[i] = new TButton(this, m_barIcon, QString::fromLatin1(kKeyText[i - 4]), i, colour, 4);
    for (int i = 10; i < ButtonCount; ++i)
        m_btn[i] = new TButton(this, m_barIcon, QString(), i, colour, 4);
    // The filter sees the mouse release on the motion buttons, pad arrows included, so eventFilter
    // can send a stop the button itself would not report.
    for (int i = 0; i < 10; ++i)
        m_btn[i]->installEventFilter(this);

    static const int kFocusOrder[FocusCount] = {11, 12, 13, 10, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < FocusCount; ++i) {
        QWidget *w = m_btn[kFocusOrder[i]];
        m_focusLinks[i] = TFocusLink{FocusKind_Button, w, w, w, w, w};
    }

    m_setup = new TPtzsetup(nullptr, 1, g_res->getSize(PIX_PTZSETUP_BG));
    m_setup->init();
    m_preset = new TPtzpreset(this, 2, g_res->getSize(PIX_PTZPRESET_BG));
}

void TPtzWnd::layoutControls()
{
    if (!m_btn[0])
        return;
    const int W = width(), H = height();
    const QSize b = g_res->getSize(PIX_PTZBAR_BTN);
    const int bw = b.width(), bh = b.height();

    const int y11 = H - s(16) - 2 * s(4) - 3 * bh;
    m_btn[11]->setGeometry(s(32), y11, bw, bh);
    m_btn[12]->setGeometry(s(32), y11 + bh + 2, bw, bh);
    m_btn[13]->setGeometry(s(32), y11 + 2 * (bh + 2), bw, bh);
    m_btn[10]->setGeometry(W - bw - s(32), s(32 + 5), bw, bh + 2);
    m_titleRect = QRect(s(32), s(32), s(180), s(20));

    const QSize k = g_res->getSize(PIX_PTZ_KEY_0);
    const int kw = k.width(), kh = k.height();
    const int x0 = W - (2 * kw + s(60) + s(32));
    const int y1 = H - (s(16) + 2 * s(4) + 3 * kh);
    const int y2 = y1 + kh + s(4);
    const int y3 = y2 + kh + s(4);
    const int rows[3] = {y1, y2, y3};
    for (int r = 0; r < 3; ++r) {
        m_btn[4 + 2 * r]->setGeometry(x0, rows[r], kw, kh);
        m_btn[5 + 2 * r]->setGeometry(x0 + kw + s(60), rows[r], kw, kh);
    }
    m_zoomRect = QRect(x0 + kw, y1, s(60), kh);
    m_focusRect = QRect(x0 + kw, y2, s(60), kh);
    m_irisRect = QRect(x0 + kw, y3, s(60), kh);

    const QSize pad = g_res->getSize(PIX_PTZ_ICON_0);
    for (int i = 0; i < 4; ++i)
        m_btn[i]->resize(pad);

    // Builds the area where a press puts the pad under the pointer: the window less a margin, less
    // the three corners that hold buttons. The margin keeps the arrows, which reach two button
    // sizes from the press point, away from the edges. With m 64 in a 1920 x 1080 window the first
    // rectangle runs from (64,64) to (1855,1015), since a QRect built from two points includes
    // both.
    const int m = s(64);
    QRegion rgn(QRect(QPoint(m, m), QPoint(W - 1 - m, H - 1 - m)));
    const TButton *b11 = m_btn[11], *b4 = m_btn[4], *b10 = m_btn[10];
    rgn -= QRect(QPoint(0, b11->y() - m), QPoint(b11->x() + b11->width() - 1 + m, H - 1));
    rgn -= QRect(QPoint(b4->x() - m, b11->y() - m), QPoint(W - 1, H - 1));
    rgn -= QRect(QPoint(b10->x() - m, 0), QPoint(W - 1, b10->y() + b10->height() - 1 + m));
    m_dragRgn = rgn;

    const QSize screen = g_res->getSize(16);
    m_setup->resize(g_res->getSize(PIX_PTZSETUP_BG));
    m_setup->move((screen.width() - m_setup->width()) / 2, (screen.height() - m_setup->height()) / 2);
    m_setup->hideWnd();
    m_preset->resize(g_res->getSize(PIX_PTZPRESET_BG));
    m_preset->move(screen.width() - m_preset->width() - s(32), m_btn[10]->y());
    m_preset->hideWnd();

    // Layout ends with the buttons hidden; sl_timeout brings back 4 to 13 when the window is
    // shown, and the pad arrows wait for a drag or an arrow key.
    for (TButton *btn : m_btn)
        btn->hide();
}

void TPtzWnd::buildCameraMenu()
{
    if (!m_menuCam)
        return;
    m_menuCam->clear();
    const int videos = cameraCount();
    if (videos >= 32) {
        QFont f = m_menuCam->font();
        f.setPointSize(s(10));
        m_menuCam->setFont(f);
    }
    const QString camera = TString::textById(Str_Camera);
    // The text counts from 1 and the action's data from 0, so the first entry ends in 1 and
    // carries channel 0, ready to be stored in m_ch.
    for (int n = 1; n <= videos; ++n)
        m_menuCam->addAction(camera + QString::asprintf("%d", n))->setData(n - 1);
}

void TPtzWnd::execCameraMenu()
{
    // exec runs its own event loop and returns null when the menu is dismissed, which leaves the
    // camera as it was.
    QAction *a = m_menuCam->exec(mapToGlobal(m_btn[11]->pos()));
    if (!a)
        return;
    const int previous = m_ch;
    m_ch = a->data().toInt();
    update(m_titleRect);
    emit sg_request(Act_PtzChannel, m_ch, previous);
}

QRect TPtzWnd::popupRect(int which) const
{
    switch (which) {
    case 0: return m_menuCam ? m_menuCam->geometry() : QRect();
    case 1: return m_setup ? m_setup->geometry() : QRect();
    case 2: return m_preset ? m_preset->geometry() : QRect();
    default: return QRect();
    }
}

int TPtzWnd::panSpeed(int copy) const
{
    const PropPreset *g = static_cast<PropPreset *>(g_config->getgroup(IDX_PROP_PRESET, copy));
    const int ch = qBound(0, m_ch, PROP_MAX_CH - 1);
    // The record holds speeds from zero and the requests count from one: a stored 4 becomes 5.
    return g->data[ch].speedpan + 1;
}

// ---- requests ----

void TPtzWnd::sl_btnpressed(int id)
{
    qDebug("TPtzWnd::sl_btnpressed id:%d", id);
    if (id < 0 || id > 9)
        return;
    // The bit is set before the signal so that runningMask already shows the motion to a receiver.
    // A repeated press of the same id sends the start again, which mouseMoveEvent uses to pass on
    // a changed speed. Only the pad directions carry a speed; zoom, focus and iris send 0.
    m_running |= 1 << id;
    emit sg_request(kStartReq[id], m_ch, id < 4 ? m_speed : 0);
}

void TPtzWnd::sl_btnreleased(int id)
{
    qDebug("TPtzWnd::sl_btnreleased id:%d", id);
    if (id < 0 || id > 9)
        return;
    m_running &= ~(1 << id);
    emit sg_request(kEndReq[id], m_ch, 0);
}

// Every motion still running is stopped.
void TPtzWnd::stopAll()
{
    for (int id = 0; id < 10; ++id)
        if (m_running & (1 << id))
            sl_btnreleased(id);
}

void TPtzWnd::sl_btnclicked(int id, int)
{
    switch (id) {
    case 10:
        m_preset->setChannel(m_ch);
        m_preset->show();
        break;
    case 11:
        execCameraMenu();
        break;
    case 12:
        m_setup->setChannel(m_ch);
        m_setup->show();
        break;
    case 13:
        hideWnd();
        qApp->processEvents();
        emit sg_request(Act_PtzExit, m_ch, 0);
        break;
    default:
        break;
    }
}

void TPtzWnd::sl_fromPreset(int type, int preset)
{
    static const int kReq[3] = {Act_PtzPresetGo, Act_PtzPresetSet, Act_PtzPresetClear};
    if (type >= 0 && type < 3)
        emit sg_request(kReq[type], m_ch, preset);
}

void TPtzWnd::sl_fromSet(int code)
{
    if (code != 22)
        return;
    emit sg_request(Act_PtzApply, m_ch, 0);
    m_speed = panSpeed(1);
}

void TPtzWnd::sl_showed(int id, int bshow, QRegion)
{
    // This window's own sg_showed is connected here too, because the camera menu reports through
    // it as id 0. Its own showing and hiding must be dropped, or they would be sent on as a popup.
    if (id == ID_WND_PTZ)
        return;
    if (bshow) {
        if (id == 2) {
            setButtonsVisible(4, 13, false);
            update();
        }
        emit sg_request(Act_PtzPopupShow, id, 0);
        return;
    }
    emit sg_request(Act_PtzPopupHide, id, 0);
    if (id == 2)
        setButtonsVisible(4, 13, true);
    if (id == 1 || id == 2)
        update();
    for (TButton *b : m_btn)
        b->clearFocus();
}

void TPtzWnd::sl_timeout()
{
    emit sg_request(Act_PtzViewStart, m_ch, 0);
    m_showInfo = 1;
    setButtonsVisible(4, 13, true);
    update();
}

void TPtzWnd::setButtonsVisible(int from, int to, bool on)
{
    for (int i = from; i <= to; ++i) {
        // A focused button that hides would hand the focus on to the next
        // control of the window (the preset grid's Run, when the grid opens
        // from its button by the keys): it hands it to none.
        if (!on)
            m_btn[i]->clearFocus();
        m_btn[i]->setVisible(on);
    }
}

// ---- camera menu ----

void TPtzWnd::sl_mCamshowtm()
{
    // aboutToShow comes before the menu is on screen, so a move made now would be lost when exec
    // places it. The 1 ms timer fires inside exec's event loop, after that.
    QTimer::singleShot(1, this, SLOT(sl_mCamshow()));
}

void TPtzWnd::sl_mCamshow()
{
    const QPoint at = mapToGlobal(m_btn[11]->pos());
    m_menuCam->move(at.x(), at.y() - m_menuCam->height() - 1);
    const int videos = qMax(1, cameraCount());
    // Estimates the row height to preselect the current camera: a menu 320 high with 16 cameras
    // gives 20, so channel 3 is looked up at y = 70. The qMax above keeps the division valid with
    // no cameras. If the point hits no action, nothing is preselected.
    const int row = m_menuCam->height() / videos;
    if (QAction *a = m_menuCam->actionAt(QPoint(10, m_ch * row + 10)))
        m_menuCam->setActiveAction(a);
    emit sg_showed(0, 1, QRegion(m_menuCam->geometry()));
}

void TPtzWnd::sl_mCamhide()
{
    emit sg_showed(0, 0, QRegion(m_menuCam->geometry()));
}

// ---- show, hide, language, paint ----

void TPtzWnd::connectTo()
{
    // The list must mirror disconnectFrom entry for entry: Qt delivers a signal once per
    // connection, so one left standing would fire its slot twice after the next connectTo.
    for (int i = 10; i < ButtonCount; ++i)
        connect(m_btn[i], SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    for (int i = 0; i < 10; ++i) {
        connect(m_btn[i], SIGNAL(sg_pressed(int)), this, SLOT(sl_btnpressed(int)));
        connect(m_btn[i], SIGNAL(sg_released(int)), this, SLOT(sl_btnreleased(int)));
    }
    connect(this, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    connect(m_menuCam, SIGNAL(aboutToShow()), this, SLOT(sl_mCamshowtm()));
    connect(m_menuCam, SIGNAL(aboutToHide()), this, SLOT(sl_mCamhide()));
    connect(m_setup, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    connect(m_setup, SIGNAL(sg_request(int)), this, SLOT(sl_fromSet(int)));
    connect(m_preset, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    connect(m_preset, SIGNAL(sg_request(int,int)), this, SLOT(sl_fromPreset(int,int)));
}

void TPtzWnd::disconnectFrom()
{
    for (int i = 10; i < ButtonCount; ++i)
        disconnect(m_btn[i], SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    for (int i = 0; i < 10; ++i) {
        disconnect(m_btn[i], SIGNAL(sg_pressed(int)), this, SLOT(sl_btnpressed(int)));
        disconnect(m_btn[i], SIGNAL(sg_released(int)), this, SLOT(sl_btnreleased(int)));
    }
    disconnect(this, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    disconnect(m_menuCam, SIGNAL(aboutToShow()), this, SLOT(sl_mCamshowtm()));
    disconnect(m_menuCam, SIGNAL(aboutToHide()), this, SLOT(sl_mCamhide()));
    disconnect(m_setup, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    disconnect(m_setup, SIGNAL(sg_request(int)), this, SLOT(sl_fromSet(int)));
    disconnect(m_preset, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    disconnect(m_preset, SIGNAL(sg_request(int,int)), this, SLOT(sl_fromPreset(int,int)));
}

void TPtzWnd::evtShow()
{
    qDebug("===== TPtzWnd::evtShow() ======");
    m_dir = -1;
    m_showInfo = 0;
    m_speed = panSpeed(0);
    evtLanguage();
    sl_timeout();
}

void TPtzWnd::evtHide()
{
    // A motion never outlives the window (exit, log-off, firmware start).
    stopAll();
    // (0,0) stands for no drag, so a late mouse move or release after the hide does nothing.
    m_pressPt = QPoint(0, 0);
    m_dir = -1;
    if (m_setup->isVisible())
        m_setup->sl_btnclicked(23, 0);
    if (m_preset->isVisible())
        m_preset->sl_btnclicked(3, 0);
    m_showInfo = 0;
    update(m_titleRect.united(m_zoomRect).united(m_focusRect).united(m_irisRect));
    // Must come after the popups are closed: sl_showed makes 4 to 13 visible again when the preset
    // grid reports that it is hidden.
    for (TButton *b : m_btn)
        b->hide();
}

void TPtzWnd::evtResize()
{
    layoutControls();
    buildCameraMenu();
}

void TPtzWnd::evtLanguage()
{
    if (!m_btn[10])
        return;
    m_btn[10]->setFitText(TString::textById(Str_Preset) + "[SEL]");
    m_btn[11]->setFitText(TString::textById(Str_Camera) + "[0]");
    m_btn[12]->setFitText(TString::textById(Str_Setup) + "[9]");
    m_btn[13]->setFitText(TString::textById(Str_Exit));
    buildCameraMenu();
    if (isVisible()) {
        update();
        if (m_preset->isVisible())
            m_preset->evtLanguage();
    }
}

void TPtzWnd::evtPaint()
{
    QPainter p(this);
    // Black lets the video through on the unit; a desktop run shows the
    // picture the main window paints beneath.
    if (!QwsScreen::hasVideoPlane())
        p.fillRect(m_rect, Qt::black);
    if (!m_showInfo)
        return;
    QFont f = m_font;
    f.setPointSize(s(edition() == 4 ? 17 : 14));
    p.setFont(f);
    const PropCamera *cam = static_cast<PropCamera *>(g_config->getgroup(IDX_PROP_CAMERA, 0));
    const PropCameraItem &item = cam->data[qBound(0, m_ch, PROP_MAX_CH - 1)];
    const QString name = QString::fromUtf8(item.name, int(qstrnlen(item.name, sizeof item.name)));
    drawOutlinedText(&p, m_titleRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    // The captions sit between the hold buttons and go with them, as when the preset grid has
    // hidden 4 to 13.
    if (m_btn[4] && m_btn[4]->isVisible()) {
        drawOutlinedText(&p, m_zoomRect, Qt::AlignCenter, TString::textById(Str_Zoom));
        drawOutlinedText(&p, m_focusRect, Qt::AlignCenter, TString::textById(Str_Focus));
        drawOutlinedText(&p, m_irisRect, Qt::AlignCenter, TString::textById(Str_Iris));
    }
}

// ---- keys ----

QWidget *TPtzWnd::keyReceiver(int key) const
{
    QWidget *to = nullptr;
    // Later tests override earlier ones, so the preset grid comes before the setup panel and that
    // before the menu. A key the grid doesn't accept yields null even with another popup up, and
    // this window then handles it itself.
    if (m_menuCam && m_menuCam->isVisible())
        to = m_menuCam;
    if (m_setup && m_setup->isVisible())
        to = m_setup;
    if (m_preset && m_preset->isVisible())
        to = TPtzpreset::acceptsKey(key) ? m_preset : nullptr;
    return to;
}

void TPtzWnd::postKey(QWidget *to, QEvent::Type type, int key)
{
    // A QMenu moves its selection with the arrow keys, so the jog keys are translated for it;
    // releases pass unchanged. postEvent takes ownership of the event, which must therefore be on
    // the heap.
    if (to == m_menuCam && type == QEvent::KeyPress) {
        if (key == JOG_LEFT_KEY)
            key = Qt::Key_Up;
        else if (key == JOG_RIGHT_KEY)
            key = Qt::Key_Down;
    }
    QCoreApplication::postEvent(to, new QKeyEvent(type, key, Qt::NoModifier));
}

void TPtzWnd::evtKeydown(int key)
{
    if (QWidget *to = keyReceiver(key)) {
        postKey(to, QEvent::KeyPress, key);
        return;
    }
    qDebug("============ TPtzWnd::evtKeydown(%d) ===========", key);
    const int dir = arrowDir(key);
    if (dir >= 0) {
        showPadButton(dir);
        sl_btnpressed(dir);
        return;
    }
    const int hold = holdButtonOfKey(key);
    if (hold >= 0) {
        static const char *const kName[10] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                              "FocusNear", "FocusFar", "IrisClose", "IrisOpen"};
        if (kName[hold])
            qDebug("%s", kName[hold]);
        sl_btnpressed(hold);
        return;
    }
    switch (key) {
    case Qt::Key_Enter:
        sl_btnclicked(10, 0);
        break;
    case Qt::Key_Menu:
    case Qt::Key_9:
        sl_btnclicked(12, 0);
        break;
    case Qt::Key_F21:
    case Qt::Key_Escape:
        sl_btnclicked(13, 0);
        break;
    case Qt::Key_F30:
    case Qt::Key_0:
        sl_btnclicked(11, 0);
        break;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY: {
        QWidget *w = findNextFocusJog(key, m_focusLinks, FocusCount);
        if (!w)
            w = m_btn[11];
        w->setFocus();
        break;
    }
    case Qt::Key_Return:
        enterPress(focusWidget());
        break;
    default:
        break;
    }
}

void TPtzWnd::evtKeyup(int key)
{
    if (QWidget *to = keyReceiver(key)) {
        postKey(to, QEvent::KeyRelease, key);
        return;
    }
    const int dir = arrowDir(key);
    if (dir >= 0) {
        hidePad();
        sl_btnreleased(dir);
        return;
    }
    const int hold = holdButtonOfKey(key);
    if (hold >= 0) {
        sl_btnreleased(hold);
        return;
    }
    if (key == Qt::Key_Return)
        enterRelease();
}

// ---- the pad and the mouse drag ----

void TPtzWnd::placePad(const QPoint &centre, bool show)
{
    QPoint c = centre;
    if (c == QPoint(0, 0))
        c = QPoint(width() / 2, height() / 2);
    const int w = m_btn[0]->width(), h = m_btn[0]->height();
    // The arrows leave a gap of one button size around the centre. With 40 x 40 buttons and centre
    // (500,400), up lands at (480,320), down at (480,440), left at (420,380) and right at
    // (540,380).
    m_btn[0]->move(c.x() - w / 2, c.y() - 2 * h);
    m_btn[1]->move(c.x() - w / 2, c.y() + h);
    m_btn[2]->move(c.x() - 2 * w, c.y() - h / 2);
    m_btn[3]->move(c.x() + w, c.y() - h / 2);
    if (show)
        setButtonsVisible(0, 3, true);
}

void TPtzWnd::hidePad()
{
    setButtonsVisible(0, 3, false);
}

void TPtzWnd::showPadButton(int dir)
{
    placePad(QPoint(0, 0), false);
    if (dir >= 0 && dir < 4)
        m_btn[dir]->show();
}

int TPtzWnd::dragDirection(const QPoint &pos)
{
    const int dx = pos.x() - m_pressPt.x();
    const int dy = pos.y() - m_pressPt.y();
    // Within 5 pixels on both axes the drag has no direction, and the arrows stay as they are.
    if (std::abs(dx) <= 5 && std::abs(dy) <= 5)
        return -1;
    int dir;
    // The longer axis wins and an exact diagonal counts as vertical. A drag from (100,100) to
    // (130,90) has dx 30 and dy -10 and gives 3, right.
    if (dx > 0 && dy > 0)
        dir = dx > dy ? 3 : 1;
    else if (dx > 0)
        dir = dx > -dy ? 3 : 0;
    else if (dy <= 0)
        dir = -dx > -dy ? 2 : 0;
    else
        dir = dy >= -dx ? 1 : 2;
    m_btn[dir]->show();
    // m_dir still holds the previous direction, which is why the caller updates it after this
    // call: the other arrows are hidden only on a change.
    if (dir != m_dir)
        for (int i = 0; i < 4; ++i)
            if (i != dir)
                m_btn[i]->hide();
    return dir;
}

int TPtzWnd::dragSpeed(const QPoint &pos) const
{
    const int x = pos.x() == 0 ? 1 : pos.x();
    const int y = pos.y() == 0 ? 1 : pos.y();
    const int px = m_pressPt.x(), py = m_pressPt.y();
    const int W = width(), H = height();
    int speed = 1;
    // Scales the drag by the room between press point and edge in the direction of m_dir, which
    // must already be set. Pressed at y 505 and dragged up to 250, it gives 7 * 250 / 505 = 3 in
    // whole numbers. qMax avoids dividing by zero for a press on the edge, and the bound below
    // lifts short drags from 0 to 1.
    switch (m_dir) {
    case 0: speed = 7 * std::abs(py - 5 - y) / qMax(1, py); break;
    case 1: speed = 7 * std::abs(py - 5 - y) / qMax(1, H - py); break;
    case 2: speed = 7 * std::abs(px - 5 - x) / qMax(1, px); break;
    case 3: speed = 7 * std::abs(px - 5 - x) / qMax(1, W - px); break;
    default: break;
    }
    // The drivers take 1..7; beyond an edge the figure would exceed it.
    return qBound(1, speed, int(MaxSpeed));
}

void TPtzWnd::mousePressEvent(QMouseEvent *e)
{
    const QPoint p = e->pos();
    if (m_dragRgn.contains(p)) {
        // Presses on the grid's side of the window, from 60 pixels left of it, start no drag while
        // it is open.
        if (m_preset->isVisible() && p.x() >= m_preset->x() - 60)
            return;
        placePad(p, true);
    } else {
        placePad(QPoint(width() / 2, height() / 2), true);
    }
    // The real press point is kept even when the pad is drawn at the centre, so direction and
    // speed are measured from the pointer.
    m_pressPt = p;
}

void TPtzWnd::mouseMoveEvent(QMouseEvent *e)
{
    if (e->buttons() != Qt::LeftButton || m_pressPt == QPoint(0, 0))
        return;
    const int dir = dragDirection(e->pos());
    if (dir != m_dir && m_dir >= 0)
        sl_btnreleased(m_dir);     // the old direction stops before the new one starts
    // Set before dragSpeed, which picks its axis from m_dir. Going back within the 5 pixels makes
    // it -1, so the old motion has been stopped and none starts.
    m_dir = dir;
    if (m_dir < 0)
        return;
    m_speed = dragSpeed(e->pos());
    // Repeated with each move that has a direction, so the receiver gets the current speed while
    // the direction stays the same.
    sl_btnpressed(m_dir);
}

void TPtzWnd::mouseReleaseEvent(QMouseEvent *)
{
    if (m_pressPt == QPoint(0, 0))
        return;
    m_pressPt = QPoint(0, 0);
    hidePad();
    if (m_dir >= 0)
        sl_btnreleased(m_dir);
    m_dir = -1;
    // Drops the drag's speed so that the arrow keys use the configured one.
    m_speed = panSpeed(0);
}

bool TPtzWnd::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int id = 0; id < 10; ++id) {
            // A running button released outside its face is stopped here; a release inside is left
            // to sg_released, or the stop would go out twice. The event is still passed on to the
            // base class.
            if (watched != m_btn[id] || !(m_running & (1 << id)))
                continue;
            const QMouseEvent *me = static_cast<QMouseEvent *>(e);
            if (!m_btn[id]->rect().contains(me->pos()))
                sl_btnreleased(id);
        }
    }
    return TDefWnd::eventFilter(watched, e);
}

void TPtzWnd::wheelEvent(QWheelEvent *e)
{
    const int delta = e->angleDelta().y();
    qDebug("TPtzWnd::wheelEvent delta:%d", delta);
    const bool in = delta >= 0;
    emit sg_request(in ? Act_PtzZoomIn : Act_PtzZoomOut, m_ch, 0);
    // The zoom runs for 100 ms per wheel event, and the GUI thread is blocked for that time.
    // m_running isn't touched, because start and end leave in the same call.
    QThread::msleep(100);
    emit sg_request(in ? Act_PtzZoomInEnd : Act_PtzZoomOutEnd, m_ch, 0);
}
