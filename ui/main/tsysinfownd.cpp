/*
 * Shows up to ten captioned rows of unit data and an OK button. evtShow places the controls,
 * writes the version itself and emits three requests, whose answers come in through fillNet,
 * fillDisks and fillTemps. The captions are not widgets: placeControls stores their rectangles in
 * m_capRects and evtPaint draws them, so the row order must agree between the two. m_pressWidget
 * is the widget that receives the Enter key as Space.
 */
#include "tsysinfownd.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPainter>

#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "texthelpers.h"
#include "tfocuslink.h"
#include "tres.h"
#include "tstring.h"

namespace {

QString text(int id)
{
    return TString::textById(unsigned(id));
}

const PropDevices *editDevices()
{
    return static_cast<const PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
}

// The label shows the whole text: a text wider than the field is drawn
// narrower.
void setFitText(QLabel *label, const QString &text)
{
    QFont f = label->font();
    // The label's font may still be narrowed for an earlier text; the width has to be measured at
    // normal stretch.
    f.setStretch(100);
    const QFontMetrics fm(f);
    const int tw = fm.horizontalAdvance(text);
    // A framed label indents its text by half an "x".
    const int avail = label->contentsRect().width() - fm.horizontalAdvance(QLatin1Char('x')) - 2;
    // The factor 95 leaves some room: 180 available for a text of 240 gives 180 * 95 / 240 = 71
    // percent. The stretch does not go below 50.
    if (tw > avail && tw > 0 && avail > 0)
        f.setStretch(qMax(50, avail * 95 / tw));
    label->setFont(f);
    label->setText(text);
}

} // namespace

TSysInfoWnd::TSysInfoWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size)
{
    raiseWhenShown();
    // Corners (0, 0) and (-1, -1) make a rectangle of no size, which isValid() rejects, so
    // evtPaint draws no caption for it.
    for (QRect &r : m_capRects)
        r = QRect(QPoint(0, 0), QPoint(-1, -1));
    setWindowModality(Qt::ApplicationModal);
    createControls();
}

TSysInfoWnd::~TSysInfoWnd()
{
    // A QIcon is no QObject, so the widget tree does not delete it.
    delete m_icon;
}

bool TSysInfoWnd::twoBays()
{
    return editDevices()->storage == 2;
}

void TSysInfoWnd::createControls()
{
    m_icon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    m_btnOk = new TButton(this, m_icon, QString(), 0, g_res->color(CLR_BUTTON_TEXT), 4);
    m_cbClients = new TCombo(this, 0);
    QLabel **labels[] = {&m_lbVersion, &m_lbHdd1, &m_lbHdd2, &m_lbMac, &m_lbIp,
                         &m_lbWatch, &m_lbSearch, &m_lbSetup, &m_lbOldest};
    for (QLabel **l : labels) {
        *l = new QLabel(this);
        (*l)->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        (*l)->setAutoFillBackground(true);
        (*l)->setEnabled(false);
    }
}

void TSysInfoWnd::placeControls()
{
    const int W = width(), H = height();
    const QSize b = g_res->getSize(PIX_BUTTON);
    auto s = [](int n) { return g_res->scaled(n); };
    m_btnOk->setGeometry((W - b.width()) / 2, H - b.height() - s(12), b.width(), b.height());

    const int capX = s(24);
    const int capW = s(128) + s(15);
    const int fieldX = s(24) + s(128) + s(15) + s(2) + s(10);
    const int rowH = s(20);
    const int step = s(2) + s(20);
    const bool two = twoBays();

    QWidget *fields[10] = {m_lbVersion, m_lbHdd1, m_lbHdd2, m_lbMac, m_lbIp,
                           m_cbClients, m_lbWatch, m_lbSearch, m_lbSetup, m_lbOldest};
    int y = s(40) + s(2);
    for (int r = 0; r < 10; ++r) {
        // On one-bay units row 2 is left out without moving y on: in unscaled numbers the first
        // rows start at 42 and 64, and the MAC row takes 86 instead of 108.
        if (r == 2 && !two) {
            m_lbHdd2->hide();
            m_capRects[2] = QRect(QPoint(0, 0), QPoint(-1, -1));
            continue;
        }
        m_capRects[r] = QRect(capX, y, capW, rowH);
        fields[r]->setGeometry(fieldX, y, s(192), rowH);
        fields[r]->show();
        y += step;
    }
}

void TSysInfoWnd::evtResize()
{
    // The controls keep their connections: a resize while shown only moves
    // them.
    placeControls();
}

void TSysInfoWnd::evtLanguage()
{
    m_btnOk->setFitText(text(Str_Ok));
}

void TSysInfoWnd::connectTo()
{
    connect(m_btnOk, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)), Qt::UniqueConnection);
}

void TSysInfoWnd::disconnectFrom()
{
    disconnect(m_btnOk, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
}

void TSysInfoWnd::sl_btnclicked(int id, int)
{
    if (id == 0)
        hideWnd();
}

void TSysInfoWnd::evtShow()
{
    evtLanguage();
    placeControls();
    m_focusGrid[0] = m_cbClients;
    m_focusGrid[1] = m_btnOk;
    m_btnOk->setFocus(Qt::OtherFocusReason);

    // The decimal digits are the version's parts: 12034 becomes 12.0.3.4.
    const int v = editDevices()->version;
    setFitText(m_lbVersion, QString::asprintf("%d.%d.%d.%d", v / 1000, (v % 1000) / 100, (v % 100) / 10, v % 10));

    // Storage must come before Smart, because fillTemps appends to the disk texts that fillDisks
    // writes anew.
    emit sg_request(Act_SysInfoNet);
    emit sg_request(Act_SysInfoStrg);
    emit sg_request(Act_SysInfoSmart);

    if (!m_pressWidget) {
        m_btnOk->setFocus(Qt::OtherFocusReason);
        m_pressWidget = m_btnOk;
    }
}

void TSysInfoWnd::fillNet(const TDVRAPI::ClientBlock *net)
{
    if (!net)
        return;
    // A full array need not end in a zero; qstrnlen stops at its size.
    const QByteArray mac(net->mac, int(qstrnlen(net->mac, sizeof net->mac)));
    setFitText(m_lbMac, QString::fromLatin1(mac).toUpper());
    const PropNetAddr *addr = static_cast<const PropNetAddr *>(g_config->getgroup(IDX_PROP_NETADDR, 1));
    setFitText(m_lbIp, QString::fromLatin1(addr->ip, int(qstrnlen(addr->ip, sizeof addr->ip))));
    setFitText(m_lbWatch, QString::number(net->conn[0]));
    setFitText(m_lbSearch, QString::number(net->conn[1]));
    setFitText(m_lbSetup, QString::number(net->conn[2]));

    // The oldest date is not in the record but in g_api, so it must be up to date before this
    // call.
    const QDateTime &t = g_api.m_recInfoTime;
    setFitText(m_lbOldest, g_config->datestr(t.date().year(), t.date().month(), t.date().day()) + QLatin1Char(' ')
                        + g_config->timestr(t.time().hour(), t.time().minute(), t.time().second()));

    m_cbClients->clear();
    // A count of 70 is cut to 50, a negative one gives an empty list.
    const int n = qBound(0, net->count, 50);
    for (int i = 0; i < n; ++i)
        m_cbClients->addItem(QString::fromUtf8(net->client[i], int(qstrnlen(net->client[i], 64))));
}

// The row's name tells its state. It is compared with the texts of the current language, so it
// must come in that same language; a name that matches neither text is shown as it stands, without
// sizes.
void TSysInfoWnd::showDisk(QLabel *label, const TDVRAPI::StrgRow &row)
{
    const QString name = QString::fromUtf8(row.name, int(qstrnlen(row.name, sizeof row.name)));
    const int a = row.usedMb, b = row.capMb;
    qDebug("========= TSetupStrg::initSet %s %d/%d ===========", name.toUtf8().constData(), a, b);
    // 512000 of 1024000 MB comes out as 500 and 1000 GB.
    if (name == text(Str_Hdd))
        setFitText(label, formatDecimal(a / 1024.0, 1) + QLatin1Char('/') + formatDecimal(b / 1024.0, 1)
                       + QLatin1String(" GB"));
    else if (name == text(Str_NotFormat))
        setFitText(label, text(Str_NotFormat) + formatDecimal(b / 1024.0, 1) + QLatin1String(" GB"));
    else
        setFitText(label, name);
}

void TSysInfoWnd::fillDisks(const TDVRAPI::StrgSummary *disks)
{
    if (!disks)
        return;
    if (twoBays()) {
        showDisk(m_lbHdd1, disks->row[0]);
        showDisk(m_lbHdd2, disks->row[1]);
    } else {
        // One-bay units take their disk from row 16, not row 0.
        showDisk(m_lbHdd1, disks->row[16]);
    }
}

void TSysInfoWnd::fillTemps(const TDVRAPI::SmartTable *smart)
{
    if (!smart || !twoBays())
        return;
    QLabel *labels[2] = {m_lbHdd1, m_lbHdd2};
    for (int i = 0; i < 2; ++i) {
        if (!smart->valid[i])
            continue;
        const int t = smart->temp[i];
        // Whole-number arithmetic drops the fraction: 40 C gives 104 F, 41 C gives 105 F.
        const int f = t * 9 / 5 + 32;
        const QChar deg(176);
        // Appends to what the label shows, so a second call without fillDisks in between would add
        // a second temperature.
        setFitText(labels[i], labels[i]->text() + QStringLiteral("(%1%2C/%3%4F)").arg(t).arg(deg)
                                                   .arg(formatDecimal(f, 1)).arg(deg));
    }
    if (!m_pressWidget)
        m_btnOk->setFocus(Qt::OtherFocusReason);
}

void TSysInfoWnd::evtKeydown(int key)
{
    qDebug("============ TMsgWnd::evtKeydown(%d) ===========", key);
    // A key the client list takes goes no further, so Escape then does not close the pop-up.
    if (m_cbClients->popupKey(key))
        return;
    switch (key) {
    case Qt::Key_Escape:
        sl_btnclicked(0, 0);
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Enter works as Space on the chosen widget; evtKeyup posts the matching release, so that
        // the widget sees a whole key stroke.
        if (m_pressWidget)
            QCoreApplication::postEvent(m_pressWidget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        m_pressWidget = findNextFocusGrid(key, m_focusGrid, 2, 1, 1, -1, -1, -1, -1);
        // With no neighbour found, OK becomes the target, so m_pressWidget is not left null for
        // Enter.
        if (!m_pressWidget) {
            m_pressWidget = m_btnOk;
            m_btnOk->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        break;
    }
}

void TSysInfoWnd::evtKeyup(int key)
{
    if ((key == Qt::Key_Enter || key == Qt::Key_Return) && m_pressWidget)
        QCoreApplication::postEvent(m_pressWidget, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
}

void TSysInfoWnd::evtPaint()
{
    QPainter p(this);
    m_pixBack = g_res->pixmap(PIX_POPUP_BG);
    if (m_pixBack && !m_pixBack->isNull()) {
        const QSize bg = g_res->getSize(PIX_POPUP_BG);
        if (m_pixBack->size() != bg)
            p.drawPixmap(0, 0, m_pixBack->scaled(bg, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            p.drawPixmap(0, 0, *m_pixBack);
    }
    p.setPen(g_res->color(CLR_POPUP_TITLE));
    drawFittedText(&p, QRect(QPoint(0, 0), QPoint(width() - 1, g_res->scaled(32) - 1)), Qt::AlignCenter, text(Str_SysInfo));

    const bool two = twoBays();
    const QString hdd = text(Str_Hdd);
    // Same order as the fields in placeControls. Caption 2 is built on one-bay units too, but its
    // rectangle is invalid there and the loop skips it.
    const QString caps[10] = {text(Str_FirmwareVersion), two ? hdd + QLatin1String(" 1") : hdd,
                              hdd + QLatin1String(" 2"), text(Str_MacAddress), text(Str_Ip),
                              text(Str_ConnectedIp), text(Str_WatchUser), text(Str_SearchUser),
                              text(Str_SetupUser), text(Str_OldestDate)};
    p.setPen(g_res->color(CLR_POPUP_TEXT));
    for (int r = 0; r < 10; ++r)
        if (m_capRects[r].isValid())
            drawFittedText(&p, m_capRects[r], Qt::AlignRight | Qt::AlignVCenter, caps[r]);
}
