// The record page and what it shares with the record-group page.
#include "tsetuprecord.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QIcon>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tdvrapi.h"
#include "texthelpers.h"
#include "tmsgwnd.h"
#include "tres.h"
#include "tsetupbudget.h"
#include "tstring.h"

namespace {

// Indexed by the Cmb enum: evtPaint writes entry k beside combo k, so the two orders must match.
// Resolution, rate and quality appear twice, first for continuous and then for event recording.
const unsigned kComboLabels[TSetupRecordBase::DetailCombos] = {
    Str_RecType, Str_Resolution, Str_Fps, Str_Quality, Str_Resolution, Str_Fps, Str_Quality,
    Str_Duration, Str_Prealarm};

// Clearing and refilling a combo moves its current index, which would reach sl_changeIndex as if
// the user had edited it. The blocker puts back the state it found, so inside setCtrl, where
// signals are already held, they stay held afterwards.
void fillCombo(TCombo *c, const QStringList &choices)
{
    const QSignalBlocker block(c);
    c->clear();
    c->addItems(choices);
}

} // namespace

// `comboBase` shifts the ids of the detail combos so that a derived page can keep lower ids for
// combos of its own; the record page passes 0.
TSetupRecordBase::TSetupRecordBase(QWidget *parent, int id, int width, int height, int comboBase)
    : TSetupPage(parent, id, width, height), m_comboBase(comboBase)
{
    m_idApply = BtnApply;
    m_idDefault = BtnDefault;
    m_idMenu = BtnMenu;
    m_groups = {id == Btn_Record_Group ? int(IDX_PROP_GROUP) : int(IDX_PROP_RECORD)};
    // In the order of Geometry's fields. The last one is a plain count of extra rows, not a metric
    // id, and is 0 here.
    m_geo = {95, PIX_TAB_ON, 92, 94, 93, 96, 97, 98, 0};
}

TSetupRecordBase::~TSetupRecordBase()
{
    // A QIcon is no QObject, so no parent widget deletes it. The pointer is still null if
    // createControls never ran, which delete accepts.
    delete m_tabIcon;
}

void TSetupRecordBase::init(QPixmap *background)
{
    // Reset before the base init, so that any loading done from there reads the first camera and
    // not the one left from the last visit.
    m_selch = 0;
    TSetupPage::init(background);
    if (m_btnCam[0])
        m_btnCam[0]->setState(1);
}

// The limit is the number of cameras present, not PROP_MAX_CH: with 4 cameras, index 5 is refused
// although a button and an item exist for it. The editing code asks this before it indexes
// items().
bool TSetupRecordBase::validCamera() const
{
    return m_selch >= 0 && m_selch < cameraCount();
}

// ---- controls ----

void TSetupRecordBase::createControls()
{
    // layoutControls, evtLanguage and evtPaint test m_chkTime to learn whether the controls exist,
    // so nothing between here and the end of this method may trigger them.
    m_chkTime = makeCheck(BtnTimestamp);
    setFocusControl(F_Timestamp, m_chkTime);
    createExtra();

    m_tabIcon = g_res->makeIcon(g_res->pixmap(PIX_TAB_ON), 4, 1);
    g_res->addIconPixmaps(m_tabIcon, g_res->pixmap(PIX_TAB_OFF), 4, 0);
    // All PROP_MAX_CH buttons are made whatever the camera count; layoutControls and setCtrl hide
    // those past it. They share one icon, and state 1 shows the selected camera, 2 the others.
    for (int cam = 0; cam < PROP_MAX_CH; ++cam) {
        m_btnCam[cam] = new TButton(this, m_tabIcon, QString(), BtnCamera + cam,
                                    g_res->color(CLR_TAB_TEXT), 1);
        m_btnCam[cam]->setAlign(132, 0);
    }
    setFocusControls(F_Cam, m_btnCam, PROP_MAX_CH);

    m_btnApplyAll = new TButton(this, nullptr, QString(), BtnApplyAll, Qt::white, -1);
    m_chkAudio = makeCheck(BtnAudio);
    // The id is the base plus k, and sl_changeIndex subtracts the base again to find the field to
    // store.
    for (int k = 0; k < DetailCombos; ++k) {
        m_cmb[k] = new TCombo(this, m_comboBase + k);
        addCombo(m_cmb[k]);
    }
    m_cmb[CmbContFps]->setMaxVisibleItems(11);
    m_cmb[CmbEvtFps]->setMaxVisibleItems(11);

    setFocusControls(F_Detail, m_cmb, DetailCombos);
    setFocusControl(F_ApplyAll, m_btnApplyAll);
    setFocusControl(F_Audio, m_chkAudio);
}

QWidget *TSetupRecordBase::defaultFocus()
{
    return m_btnCam[0];
}

// Rec Type with Apply All beside it, then one column; sideways to the
// page's button in the menu.
QVector<TFocusRow> TSetupRecordBase::focusRows() const
{
    enum { RecType = F_Detail + CmbRecType, ContRes = F_Detail + CmbContRes,
           PreAlarm = F_Detail + CmbPreAlarm };
    // The ContRes row has a count of DetailCombos - 1 = 8 and so stands for the combos from
    // continuous resolution to pre-alarm. Rec Type has a row of its own because Apply All sits to
    // its right.
    static const TFocusRow rows[] = {
        // control   right       left       down                up
        {RecType,    F_ApplyAll, F_OwnPage, F_Audio,            F_Cam},
        {F_ApplyAll, F_OwnPage,  RecType,   F_Audio,            F_Cam},
        {F_Audio,    F_OwnPage,  F_OwnPage, ContRes,            RecType},
        {ContRes,    F_OwnPage,  F_OwnPage, focusStep(F_Apply), focusStep(F_Audio), DetailCombos - 1},
        {F_Apply,    F_Default,  F_Ok,      F_OwnTab,           PreAlarm},
        {F_Default,  F_Ok,       F_Apply,   F_OwnTab,           PreAlarm},
    };
    return rowsOf(rows);
}

// Row 0 is Rec Type, and the rows below follow at one row height plus one gap. With a height of 24
// and a gap of 4, row 3 starts 84 pixels under row 0. Extra rows of a derived page push all of
// them down by whole steps.
QRect TSetupRecordBase::rowRect(int row) const
{
    const int rowH = g_res->metric(m_geo.rowH);
    const int step = rowH + g_res->metric(m_geo.gap);
    const int top = g_res->metric(m_geo.tsY) + m_geo.extraRows * step + g_res->metric(m_geo.recTypeStep);
    return QRect(g_res->metric(42), top + row * step, g_res->metric(44), rowH);
}

void TSetupRecordBase::layoutControls()
{
    if (!m_chkTime)
        return;
    const int rowH = g_res->metric(m_geo.rowH);
    const int step = rowH + g_res->metric(m_geo.gap);
    const int x = g_res->metric(42);
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    // Centres the check picture in its row: a picture 16 high in a row of 24 starts 4 pixels down.
    auto placeCheck = [&](TButton *b, int y) {
        b->setGeometry(x, y + (rowH - check.height()) / 2, check.width(), check.height());
    };
    const int tsY = g_res->metric(m_geo.tsY);
    placeCheck(m_chkTime, tsY);
    layoutExtra(tsY + step, rowH);

    // The camera row: the first button wide enough for its word, the
    // others narrow and two pixels apart, so no count of cameras overlaps.
    const QSize first = g_res->getSize(m_geo.camSize);
    const int camY = g_res->metric(m_geo.camY);
    const int camX = g_res->metric(23);
    const int narrow = g_res->metric(27);
    const int n = cameraCount();
    // With a first button 90 wide and narrow ones of 30, camera index 1 starts at 90 - 30 + 32 =
    // 92 from camX, two pixels past the first button, and index 2 at 124.
    for (int cam = 0; cam < PROP_MAX_CH; ++cam) {
        if (cam == 0)
            m_btnCam[cam]->setGeometry(camX, camY, first.width(), first.height());
        else
            m_btnCam[cam]->setGeometry(camX + first.width() - narrow + cam * (narrow + 2), camY, narrow,
                                       first.height());
        m_btnCam[cam]->setVisible(cam < n);
    }

    m_cmb[CmbRecType]->setGeometry(rowRect(0));
    const QSize btn = g_res->getSize(PIX_BUTTON);
    const QRect rt = rowRect(0);
    m_btnApplyAll->setGeometry(rt.x() + rt.width() + g_res->scaled(16), rt.y(), btn.width(), rt.height());
    placeCheck(m_chkAudio, rowRect(1).y());
    // The row of each detail combo. The rows skipped are taken by other things: 1 by Audio Rec, 2
    // and 6 by the section headings, and 12 and 13 below by the total and the days. Entry 0 is not
    // used by the loop, as Rec Type is already placed.
    const int rows[DetailCombos] = {0, 3, 4, 5, 7, 8, 9, 10, 11};
    for (int k = CmbContRes; k < DetailCombos; ++k)
        m_cmb[k]->setGeometry(rowRect(rows[k]));

    const int labelX = g_res->metric(45);
    const int labelW = g_res->metric(46);
    auto label = [&](int row) {
        const QRect r = rowRect(row);
        return QRect(labelX, r.y(), labelW, r.height());
    };
    // The section headings run over the label and the control column.
    m_contHead = label(2).adjusted(0, 0, x + g_res->metric(44) - labelX - labelW, 0);
    m_evtHead = label(6).adjusted(0, 0, x + g_res->metric(44) - labelX - labelW, 0);
    m_totalLabel = label(12);
    m_daysLabel = label(13);
    m_totalRect = QRect(x, rowRect(12).y(), g_res->metric(22), rowH);
    m_daysRect = rowRect(13);
    m_frame = QRect(g_res->metric(38), g_res->metric(m_geo.frameY), g_res->metric(40),
                    g_res->metric(m_geo.frameH));
}

void TSetupRecordBase::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (!m_chkTime)
        return;
    // The resolution and rate lists are not filled here, because setCtrl rebuilds them on each
    // load. Refilling loses the shown index, hence the setCtrl at the end.
    fillCombo(m_cmb[CmbRecType], g_config->getdata(IDX_DATA_REC_MODE));
    fillCombo(m_cmb[CmbContQuality], g_config->getdata(IDX_DATA_QUALITY));
    fillCombo(m_cmb[CmbEvtQuality], g_config->getdata(IDX_DATA_QUALITY));
    fillCombo(m_cmb[CmbDuration], g_config->getdata(IDX_DATA_REC_EVTDUR));
    fillCombo(m_cmb[CmbPreAlarm], g_config->getdata(IDX_DATA_REC_PREDUR));
    extraLanguage();
    for (int cam = 0; cam < PROP_MAX_CH; ++cam)
        m_btnCam[cam]->setFitText(cam == 0 ? TString::textById(Str_Camera) + QLatin1Char('1')
                                           : QString::asprintf("%d", cam + 1));
    m_btnApplyAll->setFitText(TString::textById(Str_ApplyAll));
    // Refilled lists show the stored values again.
    if (validCamera())
        setCtrl();
}

// The one path from the stored set-up to the controls. It runs after a camera change, a new
// recording type, Default, a language change and the camera reply, and changes no setting itself.
void TSetupRecordBase::setCtrl()
{
    qDebug("%s::setCtrl.. m_selch:%d", metaObject()->className(), m_selch);
    if (!validCamera() || !items())
        return;
    const PropRecordItem &it = items()[m_selch];
    const int *ts = timestampField();

    // Loading stores nothing: the lists are rebuilt and set with their
    // signals held back.  A stored index the rebuilt list lacks shows
    // blank and stays stored as it is.
    for (TCombo *c : m_cmb)
        c->blockSignals(true);
    // Read again on each load, so that lists changed by the camera reply appear without a separate
    // refresh; initCamera relies on this.
    const QStringList res = g_config->getdata(IDX_DATA_REC_RES);
    const QStringList fps = g_config->getdata(IDX_DATA_FPS);
    fillCombo(m_cmb[CmbContRes], res);
    fillCombo(m_cmb[CmbEvtRes], res);
    fillCombo(m_cmb[CmbContFps], fps);
    fillCombo(m_cmb[CmbEvtFps], fps);

    m_chkTime->setChecked(ts && *ts != 0);
    m_cmb[CmbRecType]->setCurrentIndex(it.recType);
    m_chkAudio->setChecked(it.audioRec != 0);
    m_cmb[CmbContRes]->setCurrentIndex(it.contRes);
    m_cmb[CmbContFps]->setCurrentIndex(it.contFps);
    m_cmb[CmbContQuality]->setCurrentIndex(it.contQuality);
    m_cmb[CmbEvtRes]->setCurrentIndex(it.evtRes);
    m_cmb[CmbEvtFps]->setCurrentIndex(it.evtFps);
    m_cmb[CmbEvtQuality]->setCurrentIndex(it.evtQuality);
    m_cmb[CmbDuration]->setCurrentIndex(it.evtDur);
    m_cmb[CmbPreAlarm]->setCurrentIndex(it.preAlarm);
    for (TCombo *c : m_cmb)
        c->blockSignals(false);
    m_chkAudio->setVisible(true);

    // Type 1 is continuous, 2 is event and 3 is both; with another value all the combos below Rec
    // Type are off. Type 3 therefore enables both sections but leaves pre-alarm off, which needs
    // exactly type 2. A disabled combo keeps its stored value.
    const int type = it.recType;
    const bool cont = type == 1 || type == 3;
    const bool evt = type == 2 || type == 3;
    for (int k : {CmbContRes, CmbContFps, CmbContQuality})
        m_cmb[k]->setEnabled(cont);
    for (int k : {CmbEvtRes, CmbEvtFps, CmbEvtQuality, CmbDuration})
        m_cmb[k]->setEnabled(evt);
    m_cmb[CmbPreAlarm]->setEnabled(type == 2);

    const int n = cameraCount();
    for (int cam = 0; cam < PROP_MAX_CH; ++cam) {
        m_btnCam[cam]->setVisible(cam < n);
        m_btnCam[cam]->setState(cam == m_selch ? 1 : 2);
    }
    repaintValues();
}

// The total and the days are worked out from the items at paint time and not kept anywhere, so a
// repaint is all that an edit needs.
void TSetupRecordBase::repaintValues()
{
    update(m_totalRect);
    update(m_daysRect);
    update();
}

QString TSetupRecordBase::totalText()
{
    PropDalCaps dal;
    PropAvcCaps avc;
    // Cleared first, so that a field getCaps leaves untouched reads as 0 and not as stack
    // contents.
    memset(&dal, 0, sizeof dal);
    memset(&avc, 0, sizeof avc);
    TDVRAPI::getCaps(&dal, &avc, nullptr);
    return RecBudget::totalText(items(), avc, dal);
}

// Meaningful only once m_hddTotal is known; evtPaint does not ask for it while the capacity is 0.
QString TSetupRecordBase::daysText()
{
    return RecBudget::daysText(RecBudget::recordDays(items(), m_hddTotal));
}

// ---- replies ----

void TSetupRecordBase::initCamera(void *param)
{
    // The reply's contents are not used. Its arrival is the signal to rebuild the resolution and
    // rate lists, which setCtrl does from g_config.
    Q_UNUSED(param);
    qDebug("%s::initCamera FPS reset!!", metaObject()->className());
    setCtrl();
}

void TSetupRecordBase::initSet(void *param)
{
    // An empty reply keeps the capacity known so far.
    if (!param)
        return;
    const TDVRAPI::StrgSummary *s = static_cast<const TDVRAPI::StrgSummary *>(param);
    // Megabytes to bytes: 500 becomes 524288000, and a negative capacity counts as 0. The factors
    // are doubles because an int would overflow from 2048 MB on.
    m_hddTotal = qMax(0, s->row[16].capMb) * 1024.0 * 1024.0;
    qDebug("%s::initSet.. m_hddTotal:%.1f", metaObject()->className(), m_hddTotal);
    update(m_daysRect);
}

// ---- showing, keys, painting ----

void TSetupRecordBase::evtShow()
{
    TSetupPage::evtShow();
    // The requests wait for the event loop, so they go out after the show handling has returned.
    QTimer::singleShot(1, this, SLOT(sl_show()));
}

void TSetupRecordBase::sl_show()
{
    // The page may have been hidden again before the timer fired; then nothing is asked.
    if (!m_shown && !isVisible())
        return;
    // The replies come back through initCamera, which reloads the lists, and initSet, which
    // supplies the disk capacity for the days.
    emit sg_action(Act_InfoCamera, 0, 0);
    emit sg_action(Act_InfoStrg, 0, 0);
}

void TSetupRecordBase::sl_fromMsg(int id)
{
    Q_UNUSED(id);
    // Good for one message only: the link is cut at the first answer, so that later uses of the
    // shared message window do not reach this page.
    if (g_msgWnd)
        disconnect(g_msgWnd, SIGNAL(sg_request(int)), this, SLOT(sl_fromMsg(int)));
}

void TSetupRecordBase::evtKeydown(int key)
{
    // Up and Down into the camera row land on the selected camera.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_btnCam[0]) {
        // While a combo's list is open the arrows belong to the list, so no focus target is looked
        // up and the key goes straight to the base class.
        bool popup = false;
        for (TCombo *c : m_cmb)
            popup = popup || (c->isVisible() && c->view()->isVisible());
        QVector<TFocusLink> table = focusTable();
        QWidget *target = popup ? nullptr : findNextFocus(key, table.data(), table.size());
        if (target == m_btnCam[0]) {
            // The first button stays the target if no visible button is in state 1.
            TButton *sel = m_btnCam[0];
            for (TButton *b : m_btnCam)
                if (b->isVisible() && b->getState() == 1) {
                    sel = b;
                    break;
                }
            m_pressWidget = sel;
            sel->setFocus(Qt::OtherFocusReason);
            // Returning here keeps the base class from moving the focus on to the first button.
            return;
        }
    }
    TSetupPage::evtKeydown(key);
}

void TSetupRecordBase::evtPaint()
{
    TSetupPage::evtPaint();
    if (!m_chkTime)
        return;
    QPainter p(this);
    QPen frame(g_res->color(CLR_CTRL_FRAME));
    frame.setWidth(4);
    p.setPen(frame);
    p.drawRect(m_frame);

    p.setPen(g_res->color(CLR_PAGE_TEXT));
    const int labelX = g_res->metric(45);
    const int labelW = g_res->metric(46);
    // Takes its place from the control itself, so a label stays level with its combo wherever
    // layoutControls put it.
    auto labelOf = [&](QWidget *w) { return QRect(labelX, w->y(), labelW, w->height()); };
    const int rowH = g_res->metric(m_geo.rowH);
    const int tsY = g_res->metric(m_geo.tsY);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawFittedText(&p, QRect(labelX, tsY, labelW, rowH), right, TString::textById(Str_Timestamp));
    drawFittedText(&p, QRect(labelX, rowRect(1).y(), labelW, rowH), right, TString::textById(Str_AudioRec));
    for (int k = 0; k < DetailCombos; ++k)
        drawFittedText(&p, labelOf(m_cmb[k]), right, TString::textById(kComboLabels[k]));
    drawFittedText(&p, m_totalLabel, right, TString::textById(Str_Total));
    drawFittedText(&p, m_contHead, Qt::AlignLeft | Qt::AlignBottom, TString::textById(Str_ContinuousRecording));
    drawFittedText(&p, m_evtHead, Qt::AlignLeft | Qt::AlignBottom, TString::textById(Str_EventRecording));
    drawFittedText(&p, m_daysLabel, right, TString::textById(Str_EstimatedRecordingDays));
    paintExtraLabels(p);

    if (items()) {
        // Red while the set-up is over budget. The pen is set back before the days are drawn, so
        // the warning colour stays with the total.
        p.setPen(shownOver() ? QColor(255, 0, 0) : g_res->color(CLR_PAGE_TEXT));
        drawFittedText(&p, m_totalRect, Qt::AlignLeft | Qt::AlignVCenter, totalText());
        // Until the storage reply has come there is no capacity to divide up, so the days stay
        // blank.
        if (m_hddTotal > 0.0) {
            p.setPen(g_res->color(CLR_PAGE_TEXT));
            drawFittedText(&p, m_daysRect, Qt::AlignLeft | Qt::AlignVCenter, daysText());
        }
    }
}

// ---- edits ----

void TSetupRecordBase::sl_changeIndex(int id, int idx)
{
    // A combo without a selection reports -1, which would be stored as 255 in the unsigned char
    // fields.
    if (!validCamera() || idx < 0 || !items())
        return;
    PropRecordItem &it = items()[m_selch];
    switch (id - m_comboBase) {
    // The only edit that needs a full reload, because the recording type decides which other
    // combos are enabled.
    case CmbRecType: it.recType = (unsigned char)idx; setCtrl(); break;
    case CmbContRes: it.contRes = (unsigned char)idx; break;
    case CmbContFps: it.contFps = (unsigned char)idx; break;
    case CmbContQuality: it.contQuality = (unsigned char)idx; break;
    case CmbEvtRes: it.evtRes = (unsigned char)idx; break;
    case CmbEvtFps: it.evtFps = (unsigned char)idx; break;
    case CmbEvtQuality: it.evtQuality = (unsigned char)idx; break;
    case CmbDuration: it.evtDur = (short)idx; break;
    case CmbPreAlarm: it.preAlarm = (short)idx; break;
    // An id outside the detail combos, such as that of a derived page's own combo, changes nothing
    // here.
    default: return;
    }
    repaintValues();
}

void TSetupRecordBase::sl_btnclicked(int id, int state)
{
    Q_UNUSED(state);
    if (id == BtnTimestamp) {
        // Swaps 0 and 1, and brings any other stored value back to 0.
        if (int *ts = timestampField())
            *ts = (*ts == 0 || *ts == 1) ? 1 - *ts : 0;
    } else if (id >= BtnCamera && id < BtnCamera + PROP_MAX_CH) {
        for (TButton *b : m_btnCam)
            b->setState(2);
        m_btnCam[id - BtnCamera]->setState(1);
        m_selch = id - BtnCamera;
        setCtrl();
    } else if (id == BtnApplyAll) {
        if (!validCamera() || !items())
            return;
        PropRecordItem *all = items();
        // A copy, not a reference, since the loop writes over the selected item as well.
        const PropRecordItem sel = all[m_selch];
        // Items past the camera count keep their values. The copy may push the set-up over budget:
        // that is not refused here, but the total turns red and Apply and Menu then hold the user
        // on the page.
        for (int cam = 0; cam < cameraCount(); ++cam)
            all[cam] = sel;
        repaintValues();
    } else if (id == BtnAudio) {
        if (!validCamera() || !items())
            return;
        unsigned char &a = items()[m_selch].audioRec;
        a = (a == 0 || a == 1) ? 1 - a : 0;
    } else if (id == BtnDefault) {
        // Resets the group and shows the result. No action is emitted, so applying the defaults
        // still takes a press of Apply.
        g_config->setdefault(group());
        setCtrl();
    } else if (id == BtnApply) {
        // refuse() shows its own warning, so a refused Apply needs no further message. Menu below
        // is held back by the same test.
        if (!refuse())
            emit sg_action(m_id, 0, 0);
    } else if (id == BtnMenu) {
        if (!refuse())
            hideWnd();
    }
}

// ---- the record page ----

TSetupRecord::TSetupRecord(QWidget *parent, int id, int width, int height)
    : TSetupRecordBase(parent, id, width, height, 0)
{
}

// Timestamp, then the camera row.
QVector<TFocusRow> TSetupRecord::focusRows() const
{
    static const TFocusRow rows[] = {
        // control    right                 left                  down                   up
        {F_Timestamp, F_OwnPage,            F_OwnPage,            F_Cam,                 F_OwnTab},
        {F_Cam,       focusStep(F_OwnPage), focusStep(F_OwnPage), F_Detail + CmbRecType, F_Timestamp, PROP_MAX_CH, PROP_MAX_CH},
    };
    // The two tables join at the camera row: Down from it leads to Rec Type, and Up from Rec Type
    // or Apply All leads back to it.
    return rowsOf(rows) + TSetupRecordBase::focusRows();
}

// Looked up on every call and not kept, so the caller sees the group where it is now. Null when
// the group is missing, which the base class tests for before it uses the items.
PropRecordItem *TSetupRecord::items()
{
    PropRecord *r = static_cast<PropRecord *>(g_config->getgroup(IDX_PROP_RECORD, 0));
    return r ? r->data : nullptr;
}

// Gives the address of the field, so that the base class can both show and flip it without knowing
// the group's type.
int *TSetupRecord::timestampField()
{
    PropRecord *r = static_cast<PropRecord *>(g_config->getgroup(IDX_PROP_RECORD, 0));
    return r ? &r->timestamp : nullptr;
}

double TSetupRecord::chipRate(int chip)
{
    PropAvcCaps avc;
    memset(&avc, 0, sizeof avc);
    TDVRAPI::getCaps(nullptr, &avc, nullptr);
    return RecBudget::chipLoad(items(), chip, avc);
}

// The same test as checkMaxFps but without the warning, which lets evtPaint call it through
// shownOver on each repaint.
int TSetupRecord::isOverBudget()
{
    PropAvcCaps avc;
    memset(&avc, 0, sizeof avc);
    TDVRAPI::getCaps(nullptr, &avc, nullptr);
    return RecBudget::isOver(items(), avc) ? 1 : 0;
}

// Called through refuse() for both Apply and Menu. The limits are asked for anew each time, so the
// answer follows the current capabilities.
int TSetupRecord::checkMaxFps()
{
    PropAvcCaps avc;
    memset(&avc, 0, sizeof avc);
    TDVRAPI::getCaps(nullptr, &avc, nullptr);
    if (!RecBudget::isOver(items(), avc))
        return 0;
    RecBudget::showWarning(parentWidget(), this, avc);
    return 1;
}

// The number behind daysText, not yet formatted.
double TSetupRecord::recordDays()
{
    return RecBudget::recordDays(items(), m_hddTotal);
}
