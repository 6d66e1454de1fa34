/*
 * Edits the PTZ driver, address and baud rate of each camera and lets the user try them out with a
 * direction pad beside the live picture. selectCamera changes m_selch and setCtrl shows that
 * camera's record; a choice in a box goes through sl_changeIndex into the edit copy and is
 * announced at once with Act_PtzDevice. Pad presses become test actions for the same camera and
 * store nothing. The driver list has to be filled before setCtrl can select a name in it, which is
 * the order loadControls keeps. m_pipOn records whether the live picture is on.
 */
#include "tsetupptz.h"

#include <QDebug>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "propgroups.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tptzbtn.h"
#include "tres.h"
#include "tstring.h"
#include "tsetupaddrtext.h"
#include "texthelpers.h"

namespace {

// Returns null when the group is missing or ch is out of range, so callers need just one test.
PropPtzItem *ptzItem(int ch)
{
    PropPtz *ptz = static_cast<PropPtz *>(g_config->getgroup(IDX_PROP_PTZ, 0));
    return ptz && ch >= 0 && ch < PROP_MAX_CH ? &ptz->data[ch] : nullptr;
}

} // namespace

TSetupPtz::TSetupPtz(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_PTZ};
    m_idDefault = BtnDefault;
    m_idApply = BtnApply;
    m_idMenu = BtnMenu;
}

// The page owns the icon, as a QIcon has no QObject parent to delete it.
TSetupPtz::~TSetupPtz()
{
    delete m_tabIcon;
}

// Limits the camera count to the buttons that exist, which keeps loops and selections inside
// m_btnCam.
int TSetupPtz::videos() const
{
    return qMin(cameraCount(), int(CameraButtons));
}

void TSetupPtz::createControls()
{
    // Must agree with the button given state 1 in the loop below; state 2 marks the others.
    m_selch = 0;
    m_tabIcon = g_res->makeIcon(g_res->pixmap(PIX_TAB_ON), 4, 1);
    g_res->addIconPixmaps(m_tabIcon, g_res->pixmap(PIX_TAB_OFF), 4, 0);
    const QColor tabText = g_res->color(CLR_TAB_TEXT);
    for (int i = 0; i < CameraButtons; ++i) {
        m_btnCam[i] = new TButton(this, m_tabIcon, QString(), i, tabText, 1);
        m_btnCam[i]->setAlign(Qt::AlignCenter, 0);
        m_btnCam[i]->setState(i == 0 ? 1 : 2);
    }
    m_cbDriver = new TCombo(this, ComboDriver);
    m_cbAddr = new TCombo(this, ComboAddr);
    m_cbBaud = new TCombo(this, ComboBaud);
    for (TCombo *c : {m_cbDriver, m_cbAddr, m_cbBaud})
        addCombo(c);
    m_pad = new TPtzbtn(this);
    setFocusControls(F_Cam, m_btnCam, CameraButtons);
    // Focus numbers run upwards from F_Driver in this order, and focusRows relies on them.
    QWidget *const focus[] = {m_cbDriver, m_cbAddr, m_cbBaud, m_pad};
    setFocusControls(F_Driver, focus, 4);
}

void TSetupPtz::layoutControls()
{
    if (!m_pad)
        return;
    const int n = videos();
    const QSize first = g_res->getSize(PIX_TAB_ON);
    const int step = g_res->metric(MET_CHTAB_STEP);
    int x = g_res->metric(MET_CHTAB_X);
    const int y = g_res->metric(MET_CHTAB_Y);
    for (int i = 0; i < CameraButtons; ++i) {
        // The first button is wider because it also carries the word for camera. With a first
        // width of 100 and a step of 40, the buttons start at x, x + 102 and x + 144.
        const int w = i == 0 ? first.width() : step;
        m_btnCam[i]->setGeometry(x, y, w, first.height());
        m_btnCam[i]->setVisible(i < n);
        x += w + 2;
    }
    m_rcPip = QRect(g_res->metric(MET_PREVIEW_X), g_res->metric(MET_PREVIEW_Y), g_res->metric(MET_PREVIEW_W),
                    g_res->metric(MET_PREVIEW_H));
    m_video.setRect(m_rcPip);
    // QRect::right() is the last column inside the rectangle, so 1 is added to get past the
    // picture before the gap.
    const int cx = m_rcPip.right() + 1 + g_res->scaled(20);
    const int cw = g_res->scaled(100);
    const int ch = g_res->scaled(25);
    int cy = m_rcPip.top();
    TCombo *combos[3] = {m_cbDriver, m_cbAddr, m_cbBaud};
    for (int k = 0; k < 3; ++k) {
        m_rcLabel[k] = QRect(cx, cy, cw, ch);
        combos[k]->setGeometry(cx, cy + ch + 4, cw, ch);
        // Each block is a label, a gap of 4, a box and a gap of 8. The last round does not
        // advance, so cy still points at the baud rate label and the pad starts 16 pixels below
        // that box.
        if (k < 2)
            cy += 2 * ch + 12;
    }
    const QSize pad = g_res->getSize(PIX_PTZPAD_0);
    m_pad->setGeometry(cx + (cw - pad.width()) / 2, cy + 2 * ch + 20, pad.width(), pad.height());
}

void TSetupPtz::evtLanguage()
{
    TSetupPage::evtLanguage();
    for (int i = 0; i < CameraButtons; ++i) {
        if (!m_btnCam[i])
            continue;
        const QString num = QString::number(i + 1);
        m_btnCam[i]->setFitText(i == 0 ? TString::textById(Str_Camera) + num : num);
    }
    const int lists[3] = {IDX_DATA_PTZ_DRIVER, IDX_DATA_PTZ_ADDR, IDX_DATA_BAUDRATE};
    TCombo *combos[3] = {m_cbDriver, m_cbAddr, m_cbBaud};
    for (int k = 0; k < 3; ++k) {
        if (!combos[k])
            continue;
        // While the lists are rebuilt, no index change may reach sl_changeIndex, which would write
        // it into the selected camera's record.
        const QSignalBlocker block(combos[k]);
        combos[k]->clear();
        combos[k]->addItems(g_config->getdata(lists[k]));
    }
}

void TSetupPtz::fillDrivers()
{
    // Fills the list only while it is empty, so loading the page again keeps the entries.
    if (!m_cbDriver || m_cbDriver->count() > 0)
        return;
    const QSignalBlocker block(m_cbDriver);
    m_cbDriver->clear();
    m_cbDriver->addItems(g_config->getdata(IDX_DATA_PTZ_DRIVER));
}

// Shows the selected camera's settings.  The choices are set with their
// signals blocked: looking at a camera stores nothing and sends nothing, so
// a driver name the list does not hold stays in the record.
void TSetupPtz::setCtrl()
{
    if (m_selch < 0 || m_selch >= videos())
        return;
    const PropPtzItem *item = ptzItem(m_selch);
    if (!item)
        return;
    // The name sits in a fixed-size field that may be full and have no end mark. qstrnlen stops at
    // the field size, and QByteArray adds the terminator the lookup needs.
    const QByteArray driver(item->driver, int(qstrnlen(item->driver, sizeof item->driver)));
    const QSignalBlocker b0(m_cbDriver), b1(m_cbAddr), b2(m_cbBaud);
    m_cbDriver->setCurrentIndex(g_config->getindexfromvalue(IDX_DATA_PTZ_DRIVER, driver.constData()));
    // Address and baud rate are stored as list positions and need no lookup, unlike the driver,
    // which is stored by name.
    m_cbAddr->setCurrentIndex(item->addr);
    m_cbBaud->setCurrentIndex(item->baud);
}

// The camera buttons in a row, then one column down to the pad; sideways
// to the PTZ page button.
QVector<TFocusRow> TSetupPtz::focusRows() const
{
    // Up from the driver box names F_Cam, the first camera button; evtKeydown then passes the
    // focus on to the selected camera.
    static const TFocusRow rows[] = {
        // control  right                 left                  down      up
        {F_Cam,     focusStep(F_OwnPage), focusStep(F_OwnPage), F_Driver, F_OwnTab, CameraButtons, CameraButtons},
        {F_Driver,  F_OwnPage,            F_OwnPage,            F_Addr,   F_Cam},
        {F_Addr,    F_OwnPage,            F_OwnPage,            F_Baud,   F_Driver},
        {F_Baud,    F_OwnPage,            F_OwnPage,            F_Pad,    F_Addr},
        {F_Pad,     F_OwnPage,            F_OwnPage,            F_Apply,  F_Baud},
        {F_Apply,   F_Default,            F_Ok,                 F_OwnTab, F_Pad},
        {F_Default, F_Ok,                 F_Apply,              F_OwnTab, F_Pad},
    };
    return rowsOf(rows);
}

void TSetupPtz::loadControls()
{
    const int n = videos();
    for (int i = 0; i < CameraButtons; ++i)
        m_btnCam[i]->setVisible(i < n);
    fillDrivers();
    setCtrl();
}

void TSetupPtz::evtShow()
{
    // sl_timeout toggles, so starting from 0 makes the call below switch the live picture on.
    m_pipOn = 0;
    TSetupPage::evtShow();
    sl_timeout();
}

void TSetupPtz::evtHide()
{
    // Cleared before the update so that evtPaint fills the picture area with the grey used when no
    // live picture is on.
    m_pipOn = 0;
    m_video.stop();
    update(m_rcPip);
    emit sg_action(Act_PipHide, 0, 0);
}

void TSetupPtz::connectTo()
{
    TSetupPage::connectTo();
    // UniqueConnection keeps repeated calls from sending each pad movement twice.
    if (m_pad)
        connect(m_pad, SIGNAL(sg_keynotify(int,int)), this, SLOT(sl_ptzclicked(int,int)), Qt::UniqueConnection);
}

void TSetupPtz::disconnectFrom()
{
    if (m_pad)
        disconnect(m_pad, SIGNAL(sg_keynotify(int,int)), this, SLOT(sl_ptzclicked(int,int)));
    TSetupPage::disconnectFrom();
}

// The rectangle is given in screen coordinates, while m_rcPip is relative to the page.
QRect TSetupPtz::pipRect()
{
    return QRect(mapToGlobal(m_rcPip.topLeft()), m_rcPip.size());
}

void TSetupPtz::sl_timeout()
{
    if (m_pipOn) {
        m_pipOn = 0;
        m_video.stop();
        emit sg_action(Act_PipHide, 0, 0);
        return;
    }
    emit sg_action(Act_PipShow, m_selch, 0);
    // Set before repaint, which draws at once and lets evtPaint choose its fill by this flag.
    m_pipOn = 1;
    m_video.start();
    repaint(m_rcPip);
}

void TSetupPtz::selectCamera(int ch)
{
    if (ch < 0 || ch >= CameraButtons)
        return;
    // The old button is released before m_selch changes, as its index is lost afterwards. setCtrl
    // and the action below both read the new value.
    if (m_selch >= 0 && m_selch < CameraButtons)
        m_btnCam[m_selch]->setState(2);
    m_selch = ch;
    m_btnCam[m_selch]->setState(1);
    setCtrl();
    emit sg_action(Act_PipChange, m_selch, 0);
    // The fill in evtPaint depends on whether the selected camera is masked, so it can differ
    // after a change of camera.
    if (g_api.m_fullOsdAlpha)
        update(m_rcPip);
}

void TSetupPtz::sl_btnclicked(int id, int state)
{
    if (id >= 0 && id < CameraButtons) {
        selectCamera(id);
    } else if (id == BtnDefault) {
        // Resets the whole PTZ group, not just the selected camera; the action therefore carries
        // -1 in place of a camera number. setCtrl then shows the default values.
        g_config->setdefault(IDX_PROP_PTZ);
        setCtrl();
        emit sg_action(Act_PtzDevice, -1, 0);
    } else {
        TSetupPage::sl_btnclicked(id, state);
    }
}

void TSetupPtz::sl_changeIndex(int id, int idx)
{
    // A negative index means that nothing is chosen, and must not end up in the record.
    if (m_selch < 0 || m_selch >= videos() || idx < 0)
        return;
    PropPtzItem *item = ptzItem(m_selch);
    if (!item)
        return;
    switch (id) {
    case ComboDriver: {
        const QStringList drivers = g_config->getdata(IDX_DATA_PTZ_DRIVER);
        if (idx >= drivers.size())
            return;
        // Stored by name, so a driver keeps its meaning if its place in the list changes.
        storeText(item->driver, drivers.at(idx));
        break;
    }
    case ComboAddr:
        item->addr = idx;
        break;
    case ComboBaud:
        item->baud = idx;
        break;
    default:
        return;
    }
    // Sent after the record is written, because the action carries the index but not which of the
    // three boxes it came from.
    emit sg_action(Act_PtzDevice, m_selch, idx);
}

void TSetupPtz::sl_ptzclicked(int state, int key)
{
    // Indexed by the pad's key number. Key 2 with state 1 sends Act_PtzTestLeft with 1; any other
    // state sends 0.
    static const int codes[4] = {Act_PtzTestUp, Act_PtzTestDown, Act_PtzTestLeft, Act_PtzTestRight};
    if (key < 0 || key > 3)
        return;
    emit sg_action(codes[key], m_selch, state == 1 ? 1 : 0);
}

void TSetupPtz::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    p.setPen(QPen(g_res->color(CLR_CTRL_FRAME), 4));
    p.drawRect(g_res->metric(MET_PANEL_X), g_res->metric(MET_PANEL_Y), g_res->metric(MET_PANEL_W),
               g_res->metric(MET_PANEL_H));
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    const unsigned labels[3] = {Str_Driver, Str_Address, Str_Baudrate};
    for (int k = 0; k < 3; ++k)
        drawFittedText(&p, m_rcLabel[k], Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom, TString::textById(labels[k]));
    // Grey without a live picture, black with one, and blue when the selected camera's preview is
    // masked. m_video paints afterwards, on top of this fill.
    QColor fill(0, 0, 0);
    if (!m_pipOn)
        fill = QColor(16, 16, 16);
    else if (g_api.previewMasked(m_selch))
        fill = QColor(16, 16, 240);
    p.fillRect(m_rcPip, fill);
    m_video.paint(&p);
}

void TSetupPtz::evtKeydown(int key)
{
    // An open list takes the key first, then the pad; only keys that neither claims can move the
    // focus.
    for (TCombo *c : {m_cbDriver, m_cbAddr, m_cbBaud})
        if (c && c->isVisible() && c->popupKey(key))
            return;
    if (m_pad && m_pad->isLock(key, 1))
        return;
    if (key == Qt::Key_Enter) {
        QVector<TFocusLink> table = focusTable();
        QWidget *w = findFocused(key, table.data(), table.size());
        if (w && w == m_pad) {
            m_pressWidget = m_pad;
            // The press goes straight to the pad and bypasses the base class, so evtKeyup must
            // swallow the matching release.
            m_padPressed = true;
            QCoreApplication::postEvent(m_pad, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier));
            return;
        }
    }
    // Any other key that gets this far drops the mark, so a later Enter release goes to the base
    // class as usual.
    m_padPressed = false;
    TSetupPage::evtKeydown(key);
    // An up or down move onto the first camera button lands on the camera
    // that is shown.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_pressWidget == m_btnCam[0]) {
        // The base class has just moved to button 0. If the third camera is selected, its button
        // is the one with state 1 and takes the focus instead.
        for (TButton *b : m_btnCam) {
            if (b && b->isVisible() && b->getState() == 1) {
                b->setFocus(Qt::OtherFocusReason);
                m_pressWidget = b;
                break;
            }
        }
    }
}

void TSetupPtz::evtKeyup(int key)
{
    if (m_pad && m_pad->isLock(key, 0))
        return;
    // Swallows one Enter release only, the one that belongs to the press posted to the pad.
    if (key == Qt::Key_Enter && m_padPressed) {
        m_padPressed = false;
        return;
    }
    TSetupPage::evtKeyup(key);
}
