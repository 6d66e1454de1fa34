// The board-test dialog: rows, look, keys, the MAC entry, the refresh and
// the routing of the device messages.  The tests themselves are in
// ttestwnd-tests.cpp.
#include "ttestwnd.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "dvrmessage.h"
#include "qwsscreen.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tdvrapi.h"
#include "tedit.h"
#include "tfocuslink.h"
#include "tmain-live.h"
#include "tres.h"
#include "tstring.h"
#include "tvkeyboard.h"
#include "wndid.h"

namespace {

// Indexed by TTestWnd::Row, so the order here must follow that enum.
const char *const kCaptions[TTestWnd::Rows] = {
    "Camera", "Network IP", "Gateway", "MAC address", "Date Time", "Video Format",
    "HDD", "USB/ODD", "Audio", "Encoder/Decoder", "Sensor Out", "Sensor In",
    "RS-485", "RTC", "LED", "Remote Controller/Key", "Watch dog", "Format", "Initialize"};

// The literals are Row values and must move with the enum. Of the rows above 5, relay (10), RS-485
// (12) and LED (14) are stepped by doTickTests, while sensor (11) and key (15) just display what
// the device reports.
bool clickable(int row)
{
    return row > 5 && row != 10 && row != 11 && row != 12 && row != 14 && row != 15;
}

} // namespace

TTestWnd::TTestWnd(QWidget *parent, int id, QSize size)
    : TDefDlg(parent, id, size)
{
    // Plain arrays hold garbage until filled. The null entries let setRow and rowText be called
    // before buildRows has run, and leave the unused cells of the focus grid empty.
    for (int i = 0; i < Rows; ++i) {
        m_rowBtn[i] = nullptr;
        m_rowVal[i] = nullptr;
    }
    for (QWidget *&w : m_focusGrid)
        w = nullptr;
    for (int &s : m_sensors)
        s = 0;
    m_sensorText = QStringLiteral("0000000000000000");
}

void TTestWnd::initTest(int argc, char **argv)
{
    QFont font(QStringLiteral("Tahoma"), 14, 75);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    font.setWordSpacing(1);
    font.setFixedPitch(true);
    QApplication::setFont(font);

    buildRows();
    // The keyboard is shared through g_vkeyboard: an existing one is reused, otherwise one is
    // built without a parent, hidden, and published there. Either way m_vk is set before its
    // sg_reply is connected below.
    if (!g_vkeyboard) {
        const QSize vkSize = g_res ? g_res->getSize(ID_WND_VK) : QSize(560, 300);
        m_vk = new TVKeyboard(nullptr, ID_WND_VK, vkSize);
        m_vk->build();
        m_vk->hide();
        g_vkeyboard = m_vk;
    } else {
        m_vk = g_vkeyboard;
    }
    g_api.initApi();

    // The buttons must exist by now, so buildRows comes first. Row 0 is left out; its button is
    // disabled anyway.
    for (int i = 1; i < Rows; ++i)
        connect(m_rowBtn[i], SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    connect(m_macEdit, SIGNAL(sg_clicked(int)), this, SLOT(sl_edclicked(int)));
    connect(m_cameraCombo, SIGNAL(sg_changeIndex(int,int)), this, SLOT(sl_changeIndex(int,int)));
    connect(m_formatCombo, SIGNAL(sg_changeIndex(int,int)), this, SLOT(sl_changeIndex(int,int)));
    // These are string-based connections, so the signature picks the six-argument overload of
    // sl_fromDvr; a mismatch would show up at run time and not when compiling.
    connect(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)), this,
            SLOT(sl_fromDvr(int,int,int,int,QString,QString)));
    connect(this, SIGNAL(sg_ctrlStatus(int,QString,QString)), this, SLOT(sl_ctrlStatus(int,QString,QString)));
    connect(m_vk, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_reply(int,QString)));
    // On a desktop the keyboard stands in for the unit's key panel.
    if (QwsScreen::hasDeviceInput())
        qApp->installEventFilter(new TDesktopKeys(this));

    // The grid has two cells per row, the button at r * 2 and the value control at r * 2 + 1.
    // RowMac is 3, so its edit field sits at index 7; rows with a plain label keep a null right
    // cell.
    for (int r = 0; r < Rows; ++r)
        m_focusGrid[r * 2] = m_rowBtn[r];
    m_focusGrid[RowCamera * 2 + 1] = m_cameraCombo;
    m_focusGrid[RowMac * 2 + 1] = m_macEdit;
    m_focusGrid[RowFormat_Video * 2 + 1] = m_formatCombo;

    // Runs after the connections are made, because a notification emitted before them would be
    // lost.
    g_api.dvrTestInit(argc, argv);
    const QPoint at = mapToGlobal(QPoint(0, 0));
    qDebug("=========== Test init rect: x:%d y:%d wid:%d hi:%d =====================", at.x(), at.y(), width(),
           height());
    QTimer::singleShot(1000, this, SLOT(sl_timeout()));
}

void TTestWnd::buildRows()
{
    // Worked for 1024 x 768: half is (1023 - 15) / 2 = 504, so buttons span 454 pixels from x 8
    // and values 554 from x 462. rowH is (767 - 71) / 19 = 36, and the last row ends at 64 + 19 *
    // 36 = 748. The 19 must stay equal to Rows.
    const int x2 = width() - 1, y2 = height() - 1;
    const int half = (x2 - 15) / 2;
    const int rowH = (y2 - 71) / 19;
    const QColor white(255, 255, 255);
    PropDalCaps caps;
    // Zeroed first, so a field that getCaps leaves untouched reads as 0 in the camera text below.
    memset(&caps, 0, sizeof caps);
    TDVRAPI::getCaps(&caps, nullptr, nullptr);
    for (int i = 0; i < Rows; ++i) {
        const int y = 64 + i * rowH;
        // The row index becomes the button's id and comes back as the id of sl_btnclicked. Type -1
        // is stored as 0, which leaves the painting to QPushButton.
        m_rowBtn[i] = new TButton(this, nullptr, QString::fromLatin1(kCaptions[i]), i, white, -1);
        m_rowBtn[i]->setGeometry(8, y, half - 50, rowH);
        m_rowBtn[i]->setEnabled(clickable(i));
        QLabel *l = new QLabel(this);
        l->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        l->setGeometry(half - 50 + 8, y, half + 50, rowH);
        m_rowVal[i] = l;
    }
    const QRect cam = m_rowVal[RowCamera]->geometry();
    m_cameraCombo = new TCombo(this, 0);
    m_cameraCombo->addItem(QString::asprintf("%d CH", caps.num_vin));
    m_cameraCombo->setGeometry(cam);
    m_formatCombo = new TCombo(this, 1);
    m_formatCombo->addItem(QStringLiteral("Auto"));
    m_formatCombo->setGeometry(m_rowVal[RowFormat_Video]->geometry());
    m_macEdit = new TEdit(this, 0, 1);
    m_macEdit->setGeometry(m_rowVal[RowMac]->geometry());
    // The labels stay alive because the controls took their geometry from them. setRow on one of
    // these rows writes to a hidden label, so the MAC text has to go through m_macEdit.
    for (int r : {int(RowCamera), int(RowMac), int(RowFormat_Video)})
        m_rowVal[r]->hide();
    setRow(RowSensor, m_sensorText);
}

QString TTestWnd::rowText(int row) const
{
    if (row == RowMac)
        return m_macEdit ? m_macEdit->text() : QString();
    if (row < 0 || row >= Rows || !m_rowVal[row])
        return QString();
    return m_rowVal[row]->text();
}

void TTestWnd::setRow(int row, const QString &text)
{
    if (row >= 0 && row < Rows && m_rowVal[row])
        m_rowVal[row]->setText(text);
}

// ---- look ----

void TTestWnd::evtShow()
{
    g_api.initTestDisplay();
    QTimer::singleShot(100, this, SLOT(sl_timeoutAlpha()));
}

void TTestWnd::sl_timeoutAlpha()
{
    qDebug("sl_tmeoutAlpha");
    // The fill is given in screen coordinates, so the dialog's origin is mapped first.
    const QPoint at = mapToGlobal(QPoint(0, 0));
    g_api.alphaFill(at.x(), at.y(), width(), height(), 3);
}

void TTestWnd::evtPaint()
{
    QPainter p(this);
    const QColor base = g_res ? g_res->color(CLR_CTRL_BASE) : QColor(40, 40, 48);
    const QColor frame = g_res ? g_res->color(CLR_CTRL_FRAME) : QColor(90, 90, 110);
    p.fillRect(m_rect, base);
    // A 12 pixel pen is centred on its path, so about half of each edge line falls outside the
    // window and is clipped.
    p.setPen(QPen(frame, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(0, 0, width(), 0);
    p.drawLine(0, height(), width(), height());
    p.drawRoundedRect(m_rect, 8, 8);
    // QRect built from two points includes both corners, so the title band is 56 pixels high. The
    // first row starts at y 64, below it.
    p.fillRect(QRect(QPoint(0, 0), QPoint(width() - 1, 55)), frame);
    p.setPen(base);
    p.drawText(QRect(QPoint(0, 0), QPoint(width() - 1, 31)), Qt::AlignCenter, QStringLiteral("Board Test"));
    p.drawText(QRect(QPoint(0, 32), QPoint(width() - 1, 55)), Qt::AlignCenter,
               QStringLiteral("(To Exit, Press \"Watch dog\" Button!!)"));
}

// ---- keys ----

void TTestWnd::postKey(QObject *to, QEvent::Type type, int key)
{
    // postEvent takes ownership of the heap event and delivers it later from the event loop, so
    // the receiver handles the key after the current handler has returned. A null target drops the
    // key.
    if (to)
        QCoreApplication::postEvent(to, new QKeyEvent(type, key, Qt::NoModifier, QString(), false, 1));
}

void TTestWnd::routeKey(int type, int action, int key)
{
    Q_UNUSED(type);
    // Action 1 is a press and 2 a release; other values are ignored. Releases go to the dialog
    // even while the keyboard is open, so evtKeyup also sees the release of a key whose press went
    // to the keyboard.
    if (action == 2) {
        postKey(this, QEvent::KeyRelease, key);
        return;
    }
    if (action != 1)
        return;
    if (!m_vk || !m_vk->isVisible()) {
        postKey(this, QEvent::KeyPress, key);
        return;
    }
    // Enter on keyboard row 5 is settled here instead of being posted: column 0 accepts the text,
    // any other column closes the keyboard and discards it.
    if (key == Qt::Key_Enter && m_vk->cursorRow() == 5) {
        const bool ok = m_vk->cursorCol() == 0;
        const QString text = m_vk->lineEdit() ? m_vk->lineEdit()->text() : QString();
        m_vk->hide();
        if (ok)
            takeMac(text);
        return;
    }
    postKey(m_vk, QEvent::KeyPress, key);
}

void TTestWnd::evtKeydown(int key)
{
    setRow(RowKey, TDVRAPI::keyCodeToName(key));
    // An open combo popup gets the key first; once a combo consumes it, neither focus nor buttons
    // react.
    for (TCombo *c : {m_cameraCombo, m_formatCombo})
        if (c && c->popupKey(key))
            return;
    switch (key) {
    case Qt::Key_Enter:
        // The MAC field opens the keyboard at once. Other widgets get a Space press, which pushes
        // a QPushButton down; the matching release from evtKeyup is what completes the click.
        if (m_pressWidget == m_macEdit)
            sl_edclicked(0);
        else if (m_pressWidget)
            postKey(m_pressWidget, QEvent::KeyPress, Qt::Key_Space);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // When the search finds no neighbour, focus goes to the USB/ODD button. The chosen widget
        // is kept in m_pressWidget, the target of the next Enter.
        QWidget *w = findNextFocusGrid(key, m_focusGrid, Rows, 2, 1, -1, -1, -1, -1);
        if (!w)
            w = m_rowBtn[RowMedia];
        m_pressWidget = w;
        if (w)
            w->setFocus(Qt::OtherFocusReason);
        return;
    }
    default:
        return;
    }
}

void TTestWnd::evtKeyup(int key)
{
    if (key == Qt::Key_Enter && m_pressWidget && m_pressWidget != m_macEdit)
        postKey(m_pressWidget, QEvent::KeyRelease, Qt::Key_Space);
}

// ---- the MAC entry ----

void TTestWnd::sl_edclicked(int id)
{
    qDebug("sl_edclicked.. id:%d", id);
    if (!m_vk)
        return;
    m_vk->setTitle(TString::textById(Str_Type) + QLatin1Char(' ') + TString::textById(Str_MacAddress));
    // Six two-digit pairs with five separators take 17 characters, which fits the limit.
    m_vk->setMaxLength(18);
    m_vk->setText(m_macEdit->text());
    m_vk->setEchoType(0);
    m_vk->setMacMode(1);
    m_vk->moveCenter(this);
    m_vk->show();
    m_vk->raise();
}

// Id 0 carries an accepted text; other ids leave the address alone. The Enter path in routeKey
// ends in takeMac as well.
void TTestWnd::sl_reply(int id, QString str)
{
    if (id == 0)
        takeMac(str);
}

void TTestWnd::takeMac(const QString &text)
{
    const QString mac = text.trimmed();
    // The format is checked first, so an invalid address does not reach setEthAddr. On refusal the
    // field returns to m_mac. On success m_mac is left as it was, and the next tick or refresh
    // reads the address back from the device.
    if (!TDVRAPI::isValidMac(mac) || g_api.setEthAddr(mac) != 0) {
        qDebug("TTestWnd::takeMac.. refused");
        m_macEdit->setText(m_mac);
        return;
    }
    m_macEdit->setText(mac);
}

// ---- refresh and device messages ----

void TTestWnd::sl_timeout()
{
    m_mac = g_api.getEthAddr();
    m_macEdit->setText(m_mac);
    for (TCombo *c : {m_cameraCombo, m_formatCombo}) {
        c->setCurrentIndex(0);
        c->setEnabled(false);
    }
    // checkIp is called before m_netText is read for the two rows below.
    g_api.checkIp();
    setRow(RowIp, QString::fromUtf8(g_api.m_netText.ip));
    setRow(RowGateway, QString::fromUtf8(g_api.m_netText.gate));
    setRow(RowMedia, g_api.runTestScanBd());
    setRow(RowHdd, g_api.checkSdText());
    setRow(RowSensor, m_sensorText);
    // With m_audioCount at 0 this passes -1, the same value sl_btnclicked uses for "Off".
    g_api.setTestAout(m_audioCount - 1);
    setRow(RowAudio, QStringLiteral("Off"));
    update();
}

// The shorter overloads fill in 0 and empty strings and end in the six-argument one, where the
// routing is done.
void TTestWnd::sl_fromDvr(int type, int val1, int val2, int rs_type, QString str)
{
    sl_fromDvr(type, val1, val2, rs_type, str, QString());
}

void TTestWnd::sl_fromDvr(int type, int val1, int val2, int rs_type)
{
    sl_fromDvr(type, val1, val2, rs_type, QString(), QString());
}

void TTestWnd::sl_fromDvr(int type, int val1, int val2)
{
    sl_fromDvr(type, val1, val2, 0, QString(), QString());
}

void TTestWnd::sl_fromDvr(int type, int val1, int val2, int rs_type, QString str, QString strm)
{
    Q_UNUSED(rs_type);
    qDebug("TTestWnd::sl_fromDvr.. type:%d", type);
    switch (type) {
    case SIG_STATE_START:
    case SIG_STATE_END:
    case SIG_STATE_UPDATE:
        if (type == SIG_STATE_START)
            qDebug("========= show status msg ================");
        else if (type == SIG_STATE_END)
            qDebug("========= hide status msg ================");
        // Status messages go out as a signal that initTest connects back to sl_ctrlStatus, which
        // writes the format row.
        emit sg_ctrlStatus(type, str, strm);
        break;
    case SIG_MSG_FORMAT:
        setRow(RowFormat, strm);
        break;
    case SIG_IO_KEY:
    case SIG_IO_RMCKEY:
        // For key messages val1 is the action and val2 the key code.
        routeKey(type, val1, val2);
        break;
    case SIG_IO_TIME:
        setRow(RowDateTime, TDVRAPI::deviceNow().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
        // The clock tick drives the unattended tests, but not until SIG_SD_INFO has set
        // m_tickTests.
        if (m_tickTests)
            doTickTests();
        break;
    case SIG_IO_SENSOR:
        qDebug("=========== sl_fromDvr sensor val1:%d val2:%d =============", val1, val2);
        updateSensor(val1, val2);
        break;
    case SIG_VIN_VL:
        qDebug("========= SIG_VIN_VL ===========");
        g_api.changeAvcCaps(0, -1);
        break;
    case SIG_VIN_CAMERA:
        qDebug("========= SIG_VIN_CAMERA ===========");
        break;
    case SIG_NTP_TIMECHANGE: {
        // val1 is the new time in epoch seconds and setTime gets the difference: with the device
        // at 1000 and val1 at 1005 it receives 5. The rows are refreshed a second later.
        const int now = int(TDVRAPI::deviceNow().toSecsSinceEpoch());
        qDebug("SIG_NTP_TIMECHANGE.. diff:%d", val1 - now);
        g_api.setTime(val1 - now);
        QTimer::singleShot(1000, this, SLOT(sl_timeout()));
        break;
    }
    case SIG_NET_SETUP:
        // m_mac is updated along with the field, so the next tick sees no change to report.
        m_mac = g_api.getEthAddr();
        m_macEdit->setText(m_mac);
        break;
    case SIG_NET_DHCP:
        setRow(RowIp, QString::fromUtf8(g_api.m_netText.ip));
        setRow(RowGateway, QString::fromUtf8(g_api.m_netText.gate));
        break;
    case SIG_SD_INFO:
        setRow(RowHdd, g_api.checkSdText());
        m_tickTests = 1;
        break;
    case SIG_BD_DETECT:
        setRow(RowMedia, mediaText());
        break;
    case SIG_SERIAL_TEST:
        setRow(RowRs485, QString::asprintf("UART1:%d UART2:%d", val1, val2));
        break;
    default:
        break;
    }
}

void TTestWnd::sl_ctrlStatus(int f, QString strt, QString strm)
{
    qDebug("========== sl_ctrlStatus : type:%d %s %s =============", f, qPrintable(strt), qPrintable(strm));
    if (f == SIG_STATE_START || f == SIG_STATE_UPDATE)
        setRow(RowFormat, strt);
    else if (f == SIG_STATE_END)
        setRow(RowFormat, QStringLiteral("OK"));
}
