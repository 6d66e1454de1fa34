/*
 * Edits the network streaming settings of one camera at a time and shows the resulting load on the
 * encoder chips. A camera button sets m_ch, and refreshCamera() then loads that camera's flag and
 * six stream bytes from the edit copy into the controls. Changes go straight into the record
 * through sl_btnclicked() and sl_changeIndex(), which ask for a repaint so that evtPaint() works
 * out the bit rates and chip loads again. Apply and Menu both pass through isOverLimit() first.
 */
#include "tsetupnetctrl.h"

#include <QDebug>
#include <QIcon>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

#include <cstring>

#include "propgroups.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "texthelpers.h"
#include "tmsgwnd.h"
#include "tres.h"
#include "tstring.h"

namespace {

PropNetControl *netRecord()
{
    return static_cast<PropNetControl *>(g_config->getgroup(IDX_PROP_NETCONTROL, 0));
}

// Gives null for a channel outside the table as well as for a missing group, so callers need only
// one test.
const PropCameraItem *cameraItem(int ch)
{
    const PropCamera *c = static_cast<PropCamera *>(g_config->getgroup(IDX_PROP_CAMERA, 0));
    return c && ch >= 0 && ch < PROP_MAX_CH ? &c->data[ch] : nullptr;
}

PropAvcCaps readCaps()
{
    PropAvcCaps avc;
    // Cleared first, so whatever getCaps() does not fill in reads as zero; a chip count of zero
    // makes the loops over the chips do nothing.
    memset(&avc, 0, sizeof avc);
    TDVRAPI::getCaps(nullptr, &avc, nullptr);
    return avc;
}

int chipCount(const PropAvcCaps &avc)
{
    // The count is used as a loop bound, so it is forced into 0 to 8: -1 gives 0 and 12 gives 8.
    return qBound(0, avc.num_chip, 8);
}

// The six stream bytes of an item, by combo id.
unsigned char *streamByte(PropNetControlItem &s, int combo)
{
    // Returns a pointer into the record, so one lookup serves both reading in refreshCamera() and
    // writing in sl_changeIndex(). Any other id gives null; refreshCamera() passes only 0 to 5 and
    // does not test for it.
    switch (combo) {
    case TSetupNetCtrl::ComboHiRes: return &s.hiRes;
    case TSetupNetCtrl::ComboHiFps: return &s.hiFps;
    case TSetupNetCtrl::ComboHiQuality: return &s.hiQuality;
    case TSetupNetCtrl::ComboLoRes: return &s.loRes;
    case TSetupNetCtrl::ComboLoFps: return &s.loFps;
    case TSetupNetCtrl::ComboLoQuality: return &s.loQuality;
    default: return nullptr;
    }
}

} // namespace

TSetupNetCtrl::TSetupNetCtrl(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_NETCONTROL};
    m_idDefault = BtnDefault;
    m_idApply = BtnApply;
    m_idMenu = BtnMenu;
}

TSetupNetCtrl::~TSetupNetCtrl()
{
    // QIcon is not a QObject, so no parent frees it. All camera buttons share this one icon.
    delete m_tabIcon;
}

int TSetupNetCtrl::videos() const
{
    // Limited to the button array, since the result bounds indexes into it.
    return qMin(cameraCount(), int(CameraButtons));
}

void TSetupNetCtrl::createControls()
{
    m_ch = 0;
    m_tabIcon = g_res->makeIcon(g_res->pixmap(PIX_TAB_ON), 4, 1);
    g_res->addIconPixmaps(m_tabIcon, g_res->pixmap(PIX_TAB_OFF), 4, 0);
    const QColor tabText = g_res->color(CLR_TAB_TEXT);
    for (int i = 0; i < CameraButtons; ++i) {
        m_btnCam[i] = new TButton(this, m_tabIcon, QString(), i, tabText, 1);
        m_btnCam[i]->setAlign(Qt::AlignCenter, 0);
        // State 1 marks the button of the camera shown and 2 the others. This has to agree with
        // m_ch, set to 0 above; evtKeydown() looks for state 1.
        m_btnCam[i]->setState(i == 0 ? 1 : 2);
    }
    m_chkOn = makeCheck(BtnOn);
    m_chkOn->m_textColor = QColor(0, 0, 0);
    m_btnApplyAll = new TButton(this, nullptr, QString(), BtnApplyAll, QColor(255, 255, 255), -1);
    for (int i = 0; i < ComboCount; ++i) {
        // The array index is also the combo's id, which sl_changeIndex() hands to streamByte().
        // The order of the Combo enum therefore ties together widgets, rows and record bytes.
        m_combo[i] = new TCombo(this, i);
        addCombo(m_combo[i]);
    }
    fillCombos(true);
    setFocusControls(F_Cam, m_btnCam, CameraButtons);
    setFocusControl(F_On, m_chkOn);
    setFocusControl(F_HiRes, m_combo[ComboHiRes]);
    setFocusControl(F_ApplyAll, m_btnApplyAll);
    // The first combo was registered apart because F_ApplyAll (18) comes between F_HiRes (17) and
    // F_HiFps (19). The other five take 19 to 23 in order.
    setFocusControls(F_HiFps, m_combo + ComboHiFps, ComboCount - ComboHiFps);
}

void TSetupNetCtrl::layoutControls()
{
    if (!m_chkOn)
        return;
    static_assert(int(CameraButtons) == int(PROP_MAX_CH), "one camera button per channel");
    layoutCameraTabs(m_btnCam);
    const int cx = g_res->metric(MET_CTRL_X);
    const int cw = g_res->metric(MET_CTRL_W);
    const int rh = g_res->metric(MET_ROW_H);
    const int lx = g_res->metric(MET_LABEL_X);
    const int lw = g_res->metric(MET_LABEL_W);
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    m_chkOn->setGeometry(cx, g_res->scaled(70), check.width(), check.height());
    m_rcOn = QRect(lx, g_res->scaled(66), lw, rh);
    // Label 0 belongs to the check box and labels 1 to 8 to the rows below it, the same order as
    // the texts in evtPaint().
    m_rcLabel[0] = m_rcOn;
    // Rows from 106 on, one row height and gap apart: hi res, hi fps, hi
    // quality, bandwidth, lo res, lo fps, lo quality, bandwidth.
    const int rowStep = rh + g_res->metric(MET_ROW_GAP);
    const int top = g_res->scaled(106);
    // Rows 3 and 7 are skipped because the bit rates are painted there. With a row step of 40 and
    // top at 106, ComboLoRes goes to row 4, at 106 + 160 = 266.
    const int comboRow[ComboCount] = {0, 1, 2, 4, 5, 6};
    for (int i = 0; i < ComboCount; ++i)
        m_combo[i]->setGeometry(cx, top + comboRow[i] * rowStep, cw, rh);
    const QSize btn = g_res->getSize(PIX_BUTTON);
    m_btnApplyAll->setGeometry(cx + cw + g_res->scaled(16), top, btn.width(), btn.height());
    m_rcBw[0] = QRect(cx, top + 3 * rowStep, cw, rh);
    m_rcBw[1] = QRect(cx, top + 7 * rowStep, cw, rh);
    const int totalY = top + 8 * rowStep + g_res->metric(MET_ROW_GAP);
    m_rcTotal = QRect(cx, totalY, g_res->metric(22), rh);
    for (int r = 0; r < 8; ++r)
        m_rcLabel[1 + r] = QRect(lx, top + r * rowStep, lw, rh);
}

// Fills the resolution (input row 0) and quality choices, and with `fps`
// the frame-rate choices; a choice is refilled with its signals blocked.
void TSetupNetCtrl::fillCombos(bool fps)
{
    auto fill = [](TCombo *c, const QStringList &items) {
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(items);
    };
    // Refilling drops the current index, and the texts are those of input row 0. refreshCamera()
    // renames the entries for the camera's own input and sets the index from the record.
    fill(m_combo[ComboHiRes], g_config->getdata(IDX_DATA_NET_RES, 0));
    fill(m_combo[ComboLoRes], g_config->getdata(IDX_DATA_NET_RES_LOW, 0));
    fill(m_combo[ComboHiQuality], g_config->getdata(IDX_DATA_QUALITY));
    fill(m_combo[ComboLoQuality], g_config->getdata(IDX_DATA_QUALITY));
    if (fps) {
        fill(m_combo[ComboHiFps], g_config->getdata(IDX_DATA_FPS));
        fill(m_combo[ComboLoFps], g_config->getdata(IDX_DATA_FPS));
    }
}

void TSetupNetCtrl::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (!m_chkOn)
        return;
    m_btnApplyAll->setFitText(TString::textById(Str_ApplyAll));
    for (int i = 0; i < CameraButtons; ++i) {
        const QString num = QString::number(i + 1);
        // Only the first button carries the word for camera before its number; the fifth reads
        // just "5".
        m_btnCam[i]->setFitText(i == 0 ? TString::textById(Str_Camera) + num : num);
    }
    // The frame-rate lists are left as they are, with their selection.
    fillCombos(false);
}

// Brings the controls in line with camera m_ch. The choices are named first, for the camera's
// video input, and then the stored indexes are selected and the controls enabled or disabled.
void TSetupNetCtrl::refreshCamera()
{
    const int n = videos();
    if (m_ch < 0 || m_ch >= n)
        return;
    // The lists may have been empty when the page was built.
    if (m_combo[ComboHiFps]->count() == 0 || m_combo[ComboHiRes]->count() == 0)
        fillCombos(true);
    VinInfo vin;
    memset(&vin, 0, sizeof vin);
    TDVRAPI::getVinInfo(m_ch, &vin);
    const PropAvcCaps avc = readCaps();
    // The input's row is used only if it lies inside the table the encoder reports; with two rows,
    // 0 and 1 are taken as they are, while 2 or -1 falls back to row 0.
    const int row = vin.vridx >= 0 && vin.vridx < qBound(0, avc.num_vridx, int(DAL_AVC_MAX_VRIDX)) ? vin.vridx : 0;
    // Renames entries in place instead of refilling, which keeps the number of entries and the
    // selection. It stops at the shorter of the two lists.
    auto relabel = [](TCombo *c, const QStringList &items) {
        for (int i = 0; i < c->count() && i < items.size(); ++i)
            c->setItemText(i, items.at(i));
    };
    relabel(m_combo[ComboHiFps], g_config->getdata(IDX_DATA_FPS));
    relabel(m_combo[ComboLoFps], g_config->getdata(IDX_DATA_FPS));
    relabel(m_combo[ComboHiRes], g_config->getdata(IDX_DATA_NET_RES, row));
    relabel(m_combo[ComboLoRes], g_config->getdata(IDX_DATA_NET_RES_LOW, row));

    PropNetControl *net = netRecord();
    const PropCameraItem *cam = cameraItem(m_ch);
    if (!net || !cam)
        return;
    // A camera that is disabled still shows its stored values, but nothing can be changed. The
    // combos also need streaming to be on.
    const bool off = cam->disableOn != 0;
    const bool on = net->streamOn[m_ch] != 0;
    m_chkOn->setChecked(on);
    m_chkOn->setEnabled(!off);
    PropNetControlItem &s = net->streams[m_ch];
    for (int i = 0; i < ComboCount; ++i) {
        // Without the block, selecting the stored value would come back through sl_changeIndex()
        // as if the user had chosen it.
        const QSignalBlocker block(m_combo[i]);
        m_combo[i]->setCurrentIndex(*streamByte(s, i));
        m_combo[i]->setEnabled(!off && on);
    }
    if (isVisible())
        repaintValues();
}

// The camera buttons in a row, then one column with "Apply All" beside the
// high resolution; sideways to the Streaming page button.
QVector<TFocusRow> TSetupNetCtrl::focusRows() const
{
    // The entry for F_HiFps covers F_LoQuality - F_HiFps + 1 = 23 - 19 + 1 = 5 controls, the
    // combos below the high resolution.
    static const TFocusRow rows[] = {
        // control   right                 left                  down                up
        {F_Cam,      focusStep(F_OwnPage), focusStep(F_OwnPage), F_On,               F_OwnTab, CameraButtons, CameraButtons},
        {F_On,       F_OwnPage,            F_OwnPage,            F_HiRes,            F_Cam},
        {F_HiRes,    F_ApplyAll,           F_OwnPage,            F_HiFps,            F_On},
        {F_ApplyAll, F_OwnPage,            F_HiRes,              F_HiFps,            F_On},
        {F_HiFps,    F_OwnPage,            F_OwnPage,            focusStep(F_Apply), focusStep(F_HiRes), F_LoQuality - F_HiFps + 1},
        {F_Apply,    F_Default,            F_Ok,                 F_OwnTab,           F_LoQuality},
        {F_Default,  F_Ok,                 F_Apply,              F_OwnTab,           F_LoQuality},
    };
    return rowsOf(rows);
}

void TSetupNetCtrl::loadControls()
{
    const int n = videos();
    for (int i = 0; i < CameraButtons; ++i)
        m_btnCam[i]->setVisible(i < n);
    refreshCamera();
}

void TSetupNetCtrl::evtShow()
{
    TSetupPage::evtShow();
    // Puts the request off until the event loop runs again. The page may be hidden by then, so
    // sl_show() tests its visibility. A page destroyed in the meantime gets no call, as the timer
    // is bound to it.
    QTimer::singleShot(1, this, SLOT(sl_show()));
}

void TSetupNetCtrl::sl_show()
{
    if (isVisible())
        emit sg_action(Act_InfoCamera, 0, 0);
}

void TSetupNetCtrl::initCamera(void *param)
{
    // The pointer serves only as a yes or no; its contents are not read.
    if (param)
        refreshCamera();
}

void TSetupNetCtrl::repaintValues()
{
    // update() only schedules painting. The figures are not stored anywhere; evtPaint() computes
    // them when it runs.
    update(m_rcBw[0]);
    update(m_rcBw[1]);
    update(m_rcTotal);
}

bool TSetupNetCtrl::isOverLimit()
{
    const PropAvcCaps avc = readCaps();
    const int chips = chipCount(avc);
    // One limit, from the first table entry, holds for every chip, and each chip is compared by
    // itself, not the sum. With a limit of 240, loads of 240 and 200 pass, while 241 and 10 do
    // not. With no chips the result is false.
    const double limit = avc.nridx[0][0].max_fps_per_chip;
    for (int j = 0; j < chips; ++j)
        if (TDVRAPI::netBandwidth(j, 0) > limit)
            return true;
    return false;
}

double TSetupNetCtrl::totalNetBwKbps(int high)
{
    const double total = TDVRAPI::netBwKbps(high);
    qDebug("totalNetBwKbps.. high:%d total_band:%.1f", high, total);
    return total;
}

QString TSetupNetCtrl::totalText()
{
    const PropAvcCaps avc = readCaps();
    const int chips = chipCount(avc);
    QStringList loads;
    for (int j = 0; j < chips; ++j)
        loads << formatDecimal(TDVRAPI::netBandwidth(j, 0), 1);
    QString text = loads.join(QLatin1Char('/'));
    const PropAvcRes &first = avc.nridx[0][0];
    // Without chips the list of loads is empty and the limit is left out, so only the resolution
    // remains.
    if (chips > 0)
        text += QStringLiteral(" (") + formatDecimal(first.max_fps_per_chip, 1) + QLatin1Char(')');
    text += QStringLiteral(" (") + resolutionLabel(first.xres, first.yres) + QLatin1Char(')');
    return text;
}

void TSetupNetCtrl::showWarning()
{
    // Without a message window nothing is shown, but checkMaxFps() still returns 1 and Apply is
    // still refused.
    if (!g_msgWnd)
        return;
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
    g_msgWnd->setType(MsgType_Ok);
    g_msgWnd->setTitle(TString::textById(Str_Warning));
    g_msgWnd->setText(TString::textById(Str_MaximumFpsIs) + QString::asprintf(" %d", dev ? dev->netframes : 0));
    g_msgWnd->moveCenter(parentWidget());
    g_msgWnd->show();
    g_msgWnd->raise();
}

int TSetupNetCtrl::checkMaxFps()
{
    if (!isOverLimit())
        return 0;
    showWarning();
    return 1;
}

void TSetupNetCtrl::sl_changeIndex(int id, int idx)
{
    PropNetControl *net = netRecord();
    // A combo without a selection has index -1, which would be stored as 255 if it got past this
    // test.
    if (!net || m_ch < 0 || m_ch >= videos() || idx < 0)
        return;
    unsigned char *b = streamByte(net->streams[m_ch], id);
    if (!b)
        return;
    *b = static_cast<unsigned char>(idx);
    repaintValues();
}

void TSetupNetCtrl::sl_btnclicked(int id, int state)
{
    // Everything below needs the record, so without it even camera changes and Menu are ignored.
    PropNetControl *net = netRecord();
    if (!net)
        return;
    const int n = videos();
    if (id >= 0 && id < CameraButtons) {
        // The old button must be reset before m_ch changes, or two buttons would be marked as
        // shown.
        if (m_ch >= 0 && m_ch < CameraButtons)
            m_btnCam[m_ch]->setState(2);
        m_ch = id;
        m_btnCam[m_ch]->setState(1);
        refreshCamera();
        return;
    }
    switch (id) {
    case BtnOn:
        // Takes the state the box has now rather than flipping the record. refreshCamera() then
        // enables or disables the combos to match.
        if (m_ch >= 0 && m_ch < n)
            net->streamOn[m_ch] = m_chkOn->isChecked() ? 1 : 0;
        refreshCamera();
        repaintValues();
        break;
    case BtnApplyAll:
        if (m_ch < 0 || m_ch >= n)
            break;
        // Copies the on flag and the whole stream item, so every camera ends up with the settings
        // shown. This can push a chip over its limit, which is caught at Apply or Menu.
        for (int ch = 0; ch < n && ch < PROP_MAX_CH; ++ch) {
            if (ch == m_ch)
                continue;
            net->streamOn[ch] = net->streamOn[m_ch];
            net->streams[ch] = net->streams[m_ch];
        }
        repaintValues();
        break;
    case BtnDefault:
        g_config->setdefault(IDX_PROP_NETCONTROL);
        // The defaults are in the record only; the controls have to be loaded again to show them.
        refreshCamera();
        repaintValues();
        break;
    case BtnApply:
        if (isOverLimit())
            showWarning();
        else
            emit sg_action(m_id, 0, 0);
        break;
    case BtnMenu:
        // Leaving is held back by the same test as Apply, so the user has to lower the load first.
        if (isOverLimit())
            showWarning();
        else
            hideWnd();
        break;
    default:
        TSetupPage::sl_btnclicked(id, state);
        break;
    }
}

void TSetupNetCtrl::evtPaint()
{
    // The base class paints first, so that the frame and texts lie on top of what it draws.
    TSetupPage::evtPaint();
    QPainter p(this);
    p.setPen(QPen(g_res->color(CLR_CTRL_FRAME), 4));
    p.drawRect(g_res->metric(MET_PANEL_X), g_res->metric(MET_PANEL_Y), g_res->metric(MET_PANEL_W),
               g_res->metric(MET_PANEL_H));
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    const unsigned labels[9] = {Str_On, Str_HighResolution, Str_Fps, Str_Quality, Str_Bandwidth,
                                Str_LowResolution, Str_Fps, Str_Quality, Str_Bandwidth};
    for (int k = 0; k < 9; ++k)
        drawFittedText(&p, m_rcLabel[k], Qt::AlignRight | Qt::AlignVCenter, TString::textById(labels[k]));
    drawFittedText(&p, QRect(g_res->metric(MET_LABEL_X), m_rcTotal.y(), g_res->metric(MET_LABEL_W), m_rcTotal.height()),
               Qt::AlignRight | Qt::AlignVCenter, TString::textById(Str_Total));
    // The pen stays red for the drawing that follows, so the two bit rates turn red together with
    // the total.
    if (isOverLimit())
        p.setPen(QColor(255, 0, 0));
    drawFittedText(&p, m_rcTotal, Qt::AlignLeft | Qt::AlignVCenter, totalText());
    const QString kbps = QStringLiteral(" Kbps");
    drawFittedText(&p, m_rcBw[0], Qt::AlignCenter, formatDecimal(totalNetBwKbps(1), 1) + kbps);
    drawFittedText(&p, m_rcBw[1], Qt::AlignCenter, formatDecimal(totalNetBwKbps(0), 1) + kbps);
}

void TSetupNetCtrl::evtKeydown(int key)
{
    // The base class makes the move first; the code below only corrects where it ended.
    TSetupPage::evtKeydown(key);
    // An up or down move onto the first camera button lands on the camera
    // that is shown.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_pressWidget == m_btnCam[0]) {
        // With the fifth camera shown, moving up from the check box first reaches button 0 and is
        // then passed on to button 4. m_pressWidget is set along with the focus so that both name
        // the same button. Left and right moves are not touched, so button 0 can still be reached
        // with them.
        for (TButton *b : m_btnCam) {
            if (b && b->isVisible() && b->getState() == 1) {
                b->setFocus(Qt::OtherFocusReason);
                m_pressWidget = b;
                break;
            }
        }
    }
}
