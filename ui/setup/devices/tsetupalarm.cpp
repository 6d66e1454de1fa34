/*
 * Shows and edits the alarm settings on tabs that share one page: sensor types, on/off tables per
 * output, durations and names. readCounts fixes how many rows, sensors and cameras there are; the
 * controls are built once for a fixed maximum and then only shown, hidden and placed. setCtrl
 * fills the shown tab from the PropAlarm record, and the change slots write a combo or table
 * choice straight back into that record, so switching tabs loses nothing. Keys go first to an open
 * preset window, combo list or locked table, then to the base page.
 */
#include "tsetupalarm.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

#include <cstddef>

#include "optionlists.h"
#include "setupids.h"
#include "talarmtbl.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tedit.h"
#include "texthelpers.h"
#include "tfocuslink.h"
#include "tres.h"
#include "tsetupalarmpreset.h"
#include "tstring.h"

namespace {

// Outputs with a name: at most the outputs before buzzer and pop-ups.
const int kMaxNamed = PROP_MAX_ALARMOUT - 3;

PropAlarm *editAlarm()
{
    return static_cast<PropAlarm *>(g_config->getgroup(IDX_PROP_ALARM, 0));
}

int s(int n)
{
    return g_res->scaled(n);
}

} // namespace

TSetupAlarm::TSetupAlarm(QWidget *parent, int id, int w, int h)
    : TSetupPage(parent, id, w, h)
{
    m_groups = {IDX_PROP_ALARM};
    m_idApply = IdApply;
    m_idDefault = IdDefault;
    m_idMenu = IdMenu;
    m_focusOnShow = true;
    readCounts();
}

TSetupAlarm::~TSetupAlarm()
{
    // The preset window is created without a parent and the icon is no QObject, so Qt deletes
    // neither with the page.
    delete m_presetWnd;
    delete m_tabIcon;
}

void TSetupAlarm::readCounts()
{
    const PropDevices *dev = static_cast<const PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    PropDalCaps dal;
    // Cleared first, so a call that fills nothing leaves cpu at 0 and adds no spot row.
    memset(&dal, 0, sizeof dal);
    TDVRAPI::getCaps(&dal, nullptr, nullptr);
    const int outs = dev ? dev->alarmouts : 0;
    // The last three outputs are buzzer, pop-up and spot pop-up. With 7 outputs there are 4 named
    // alarms and 6 rows, or 7 where cpu is 1 or 2; below 3 outputs there are no rows.
    m_numAlarms = qBound(0, outs - 3, kMaxNamed);
    // Buzzer and pop-up always; the spot pop-up where the board has a spot
    // output.
    m_numRows = m_numAlarms + (outs >= 3 ? 2 : 0);
    if (outs >= 3 && (dal.cpu == 1 || dal.cpu == 2))
        ++m_numRows;
    m_numRows = qBound(0, m_numRows, int(PROP_MAX_ALARMOUT));
    const int txtin = dev ? dev->txtin : 0;
    // Where rs232 is 0 one text input is not counted; a single one then gives 0, which hides the
    // POS tab.
    m_numTxtin = qMax(0, dal.rs232 == 0 ? txtin - 1 : txtin);
    m_sensors = dev ? qBound(0, dev->sensors, int(PROP_MAX_CH)) : 0;
    m_videos = cameraCount(1);
}

void TSetupAlarm::buildLabels()
{
    m_rowLabels.clear();
    const PropDevices *dev = static_cast<const PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    const int relays = dev ? dev->alarms_relay : 0;
    const QString alarm = TString::textById(Str_Alarm);
    for (int r = 0; r < m_numAlarms; ++r)
        m_rowLabels << alarm + QString::asprintf(r < relays ? " %d(R)" : " %d", r + 1);
    const unsigned tail[] = {Str_Buzzer, Str_Popup, Str_SpotPopup};
    // Stops at m_numRows, so the spot pop-up gets a label only where readCounts counted its row.
    for (int k = 0; m_rowLabels.size() < m_numRows && k < 3; ++k)
        m_rowLabels << TString::textById(tail[k]);
    // After the output rows: the HD spot pop-up of a board that has the
    // output, then the preset dwell.
    if (g_api.hasHdSpotOut())
        m_rowLabels << TString::textById(Str_HdSpotPopup);
    // These labels lie past the output rows. With the HD label present, Preset is at m_numRows +
    // 1, not at m_numRows.
    m_rowLabels << TString::textById(Str_Preset);
    if (m_table)
        m_table->m_labels = m_rowLabels;
}

void TSetupAlarm::createControls()
{
    m_tab = 0;
    if (!m_tabIcon) {
        m_tabIcon = g_res->makeIcon(g_res->pixmap(PIX_TAB_ON), 4, 1);
        g_res->addIconPixmaps(m_tabIcon, g_res->pixmap(PIX_TAB_OFF), 4, 0);
    }
    for (int k = 0; k < TabCount; ++k) {
        // The tab's index doubles as its button id, which sl_btnclicked relies on.
        m_tabBtn[k] = new TButton(this, m_tabIcon, QString(), k, g_res->color(CLR_TAB_TEXT), 1);
        m_tabBtn[k]->setAlign(Qt::AlignCenter, 0);
        m_tabBtn[k]->setState(k == 0 ? 1 : 2);
    }
    for (int i = 0; i < 20; ++i) {
        // The id is the output row. Sensor combos start at IdSensorCombo instead, because both
        // kinds report to sl_changeIndex, which tells them apart by id.
        m_durCombo[i] = new TCombo(this, i);
        m_durCombo[i]->hide();
        addCombo(m_durCombo[i]);
    }
    for (int i = 0; i < 16; ++i) {
        m_typeCombo[i] = new TCombo(this, IdSensorCombo + i);
        m_typeCombo[i]->hide();
        addCombo(m_typeCombo[i]);
    }
    for (int i = 0; i < 20; ++i) {
        m_nameEdit[i] = new TEdit(this, i, 1);
        m_nameEdit[i]->hide();
        // Binds the edit to the name of output i by its byte offset in PropAlarm; edits from
        // kMaxNamed on stay unbound, as those outputs have no name.
        if (i < kMaxNamed)
            addTextField(m_nameEdit[i], Field_Text, Str_TypeName, 31, IDX_PROP_ALARM,
                         int(offsetof(PropAlarm, outputs) + i * sizeof(PropAlarmOut) + offsetof(PropAlarmOut, name)),
                         int(sizeof(PropAlarmOut::name)));
    }
    m_table = new TAlarmtbl(this);
    m_table->setSize(m_numRows, m_videos);
    m_table->hide();
    m_btnSetup = new TButton(this, nullptr, QString(), IdSetup, QColor(255, 255, 255), -1);
    m_btnSetup->hide();
    const QSize sub = g_res->getSize(PIX_SUBDLG_BG);
    m_presetWnd = new TSetupAlarmPreset(nullptr, -1, QSize(sub.width(), sub.height() + s(80)));
    m_presetWnd->init();
}

void TSetupAlarm::layoutControls()
{
    if (!m_table)
        return;
    // The content frame in design pixels (the panel metrics).
    const int W = 640;
    m_content = QRect(g_res->metric(MET_PANEL_X), g_res->metric(MET_PANEL_Y), g_res->metric(MET_PANEL_W),
                      g_res->metric(MET_PANEL_H));
    // Tabs; the POS tab leaves its place to the next ones when hidden.
    const QSize T = g_res->getSize(PIX_TAB_ON);
    int place = 0;
    for (int k = 0; k < TabCount; ++k) {
        const bool shown = k != TabPos || m_numTxtin > 0;
        m_tabBtn[k]->setVisible(shown);
        if (!shown)
            continue;
        m_tabBtn[k]->setGeometry(s(20) + place * T.width(), s(15), T.width(), T.height());
        ++place;
    }
    // Rows per column, rounded up. With 16 sensors Q is 8, so sensor index 9 goes to column 1, row
    // 1: x = 160 + 300 = 460, y = 92 + 30 = 122. Without sensors Q is 0 and the tests below avoid
    // the division.
    const int Q = (m_sensors + 1) / 2;
    for (int i = 0; i < 16; ++i)
        m_typeCombo[i]->setGeometry(s(W / 4 + (Q > 0 ? i / Q : 0) * 300), s(92 + (Q > 0 ? i % Q : i) * 30), s(85),
                                    g_res->getSize(PIX_CHECK_ON).height() + 5);
    // One more place than rows, for the preset dwell, halved and rounded up: 6 rows make 7 items
    // and V = 4. V is never 0.
    const int V = (m_numRows + 2) / 2;
    for (int i = 0; i < 20; ++i) {
        const int x = W / 4 + (i / V) * 300, y = 92 + (i % V) * 30;
        m_durCombo[i]->setGeometry(s(x), s(y), s(85), s(21));
        m_nameEdit[i]->setGeometry(s(x), s(y), s(180), s(21));
    }
    placeTable();
    m_presetWnd->resize(g_res->getSize(PIX_SUBDLG_BG).width(), g_res->getSize(PIX_SUBDLG_BG).height() + s(80));
    const QSize screen = g_res->getSize(SZ_SCREEN);
    m_presetWnd->move((screen.width() - m_presetWnd->width()) / 2, (screen.height() - m_presetWnd->height()) / 2);
    if (m_presetWnd->isVisible())
        m_presetWnd->hideWnd();
}

// The action table, its cells sized from the camera count, or from the
// sub-page's own column count where that is larger: a board with more
// sensor inputs than cameras would otherwise draw the Sensor In table's
// last columns past the page.  The Setup button and the "Preset" label go
// under the table.
void TSetupAlarm::placeTable()
{
    const int X = 15, Y = 42, W = 640, H = 430;
    const int n = qMax(m_videos, tableColumns());
    const int R = m_numRows + 1;
    const int w = W - 12;
    int width, x, avail;
    // The width is shared by n cell columns and five units beside them, reaching full width at 16.
    // For 8 cameras: 628 * 13 / 21 = 388, x = 15 + 240 / 2 + 10 = 145, and each cell is 388 / 13 =
    // 29 wide.
    if (n < 16) {
        width = w * (n + 5) / 21;
        x = qMin(260, X + (w - width) / 2 + 10);
        avail = qMin(H - 12, R * 24);
    } else {
        width = w;
        x = X + 10;
        avail = H - 40;
    }
    const int cellH = qMin(avail / qMax(1, R), 24);
    const int cellW = width / (n + 5);
    m_table->m_cellW = s(cellW);
    m_table->m_cellH = s(cellH);
    m_table->move(s(x), s(Y + 10));
    m_table->setSize(m_numRows, tableColumns());
    const int bx = x + 4 * width / (n + 5);
    const int by = Y + 10 + R * cellH + 6;
    m_btnSetup->setGeometry(s(bx), s(by), s(85), s(25));
    m_rcPreset = QRect(QPoint(s(x), s(by)), QPoint(s(bx - 11), s(by + 25) - 1));
}

int TSetupAlarm::tableColumns() const
{
    // POS shares the camera columns; only Sensor In counts by sensor inputs. Filling and editing
    // take their column bound from here.
    return m_tab == TabSensorIn ? m_sensors : m_videos;
}

// Gives the on/off bytes of one output for a table tab, one byte per column, as a pointer into the
// record itself, so a write through it is an edit. Null for a missing record, a row out of range
// or a tab without a table.
unsigned char *TSetupAlarm::flagsOf(int tab, int row)
{
    PropAlarm *a = editAlarm();
    if (!a || row < 0 || row >= PROP_MAX_ALARMOUT)
        return nullptr;
    PropAlarmOut &o = a->outputs[row];
    switch (tab) {
    case TabSensorIn: return o.sensorOn;
    case TabMotion: return o.motionOn;
    case TabPos: return o.txtinOn;
    case TabVloss: return o.vlossOn;
    default: return nullptr;
    }
}

// ---- filling ----

void TSetupAlarm::loadControls()
{
    // The old counts are kept to compare: only a change needs the controls placed and the texts
    // built again.
    const int rows = m_numRows, sensors = m_sensors, videos = m_videos, txt = m_numTxtin;
    readCounts();
    if (rows != m_numRows || sensors != m_sensors || videos != m_videos || txt != m_numTxtin) {
        layoutControls();
        evtLanguage();
    } else {
        buildLabels();   // the board's HD spot output, read again
    }
    // The POS tab may have been the one shown when its last text input went away.
    if (m_tab == TabPos && m_numTxtin <= 0)
        m_tab = TabSensorType;
    for (int k = 0; k < TabCount; ++k)
        m_tabBtn[k]->setState(k == m_tab ? 1 : 2);
    setCtrl();
    buildFocus();
}

void TSetupAlarm::setCtrl()
{
    const PropAlarm *a = editAlarm();
    if (!a || !m_table)
        return;
    m_btnSetup->setVisible(m_tab == TabSensorIn || m_tab == TabMotion);
    for (int i = 0; i < 16; ++i)
        m_typeCombo[i]->setVisible(m_tab == TabSensorType && i < m_sensors);
    for (int i = 0; i < 20; ++i) {
        // One combo more than rows: the combo at m_numRows is the preset dwell.
        m_durCombo[i]->setVisible(m_tab == TabDuration && i <= m_numRows);
        m_nameEdit[i]->setVisible(m_tab == TabName && i < m_numAlarms);
    }
    switch (m_tab) {
    case TabSensorType:
        m_table->hide();
        for (int i = 0; i < m_sensors; ++i) {
            // Blocked so that showing a stored value does not come back through sl_changeIndex; an
            // index clamped for display would otherwise overwrite the record.
            const bool b = m_typeCombo[i]->blockSignals(true);
            m_typeCombo[i]->setCurrentIndex(qBound(0, int(a->sensortype[i]), m_typeCombo[i]->count() - 1));
            m_typeCombo[i]->blockSignals(b);
        }
        break;
    case TabSensorIn:
    case TabMotion:
    case TabPos:
    case TabVloss: {
        const int cols = tableColumns();
        // The column count depends on the tab, so the table is sized again before its cells are
        // set.
        placeTable();
        for (int r = 0; r < m_numRows; ++r) {
            const unsigned char *f = flagsOf(m_tab, r);
            for (int c = 0; f && c < cols; ++c)
                m_table->setCell(r, c, f[c] ? 1 : 0);
        }
        m_table->show();
        m_table->update();
        break;
    }
    case TabDuration:
        m_table->hide();
        for (int i = 0; i <= m_numRows && i < 20; ++i) {
            const int v = i < m_numRows ? a->outputs[i].dur : a->dur_preset;
            const bool b = m_durCombo[i]->blockSignals(true);
            m_durCombo[i]->setCurrentIndex(qBound(0, v, m_durCombo[i]->count() - 1));
            m_durCombo[i]->blockSignals(b);
        }
        break;
    case TabName:
        m_table->hide();
        // A name may fill its array without a closing zero: qstrnlen stops at the array's end and
        // the QByteArray copy supplies the zero that constData() needs.
        for (int i = 0; i < m_numAlarms; ++i)
            m_nameEdit[i]->setText(fromUtf8Str(QByteArray(a->outputs[i].name, int(qstrnlen(a->outputs[i].name,
                                                                                   sizeof a->outputs[i].name)))
                                                   .constData()));
        break;
    default:
        break;
    }
    update();
}

int TSetupAlarm::columnRows() const
{
    return m_tab == TabSensorType ? (m_sensors + 1) / 2 : (m_numRows + 2) / 2;
}

// The two-column controls numbered row by row: the control in row r of
// column c is item c x rows + r.
void TSetupAlarm::buildFocus()
{
    setFocusControls(F_Tab, m_tabBtn, TabCount);
    setFocusControl(F_Table, m_table);
    setFocusControl(F_Setup, m_btnSetup);
    const int q = (m_sensors + 1) / 2, v = (m_numRows + 2) / 2;
    // Slots run left, right, then down, while the combos are numbered down each column. With q =
    // 4, slot 3 is combo 1 * 4 + 1 = 5, in row 1 of the right column. Slots from 2 * q on are set
    // to null, so a smaller count leaves no old control behind.
    for (int g = 0; g < 16; ++g)
        setFocusControl(F_Type + g, g < 2 * q ? m_typeCombo[(g % 2) * q + g / 2] : nullptr);
    for (int g = 0; g < 20; ++g) {
        const int item = (g % 2) * v + g / 2;
        setFocusControl(F_Dur + g, g < 2 * v && item < 20 ? m_durCombo[item] : nullptr);
        setFocusControl(F_Name + g, g < 2 * v && item < 20 ? m_nameEdit[item] : nullptr);
    }
}

// The tab row; the action table with the Setup button under it, or the
// two columns of the sub-page.  Down from the tabs and up from Apply and
// Default lead to the sub-page shown.
QVector<TFocusRow> TSetupAlarm::focusRows() const
{
    const int rows = columnRows();
    const int types = 2 * ((m_sensors + 1) / 2), places = 2 * ((m_numRows + 2) / 2);
    int first = F_Table, last = F_Setup, top = F_Tab;
    if (m_tab == TabSensorType || m_tab == TabDuration || m_tab == TabName) {
        first = m_tab == TabSensorType ? F_Type : m_tab == TabDuration ? F_Dur : F_Name;
        // The left control of the last row: 5 sensors make 3 rows, so slot 4. Without rows it
        // falls back to the tabs.
        last = rows > 0 ? first + 2 * (rows - 1) : F_Tab;
        top = m_tab == TabSensorType ? F_Tab : F_Tab + m_tab;
    }
    return {
        // control  right                 left                  down                up
        {F_Tab,     focusStep(F_OwnPage), focusStep(F_OwnPage), first,              F_OwnTab, TabCount, TabCount},
        {F_Table,   F_OwnPage,            F_OwnPage,            F_Setup,            F_Tab},
        {F_Type,    focusStep(F_OwnPage), focusStep(F_OwnPage), focusStep(F_Apply), focusStep(top), types, 2},
        {F_Setup,   F_OwnPage,            F_OwnPage,            F_Apply,            F_Table},
        {F_Dur,     focusStep(F_OwnPage), focusStep(F_OwnPage), focusStep(F_Apply), focusStep(top), places, 2},
        {F_Name,    focusStep(F_OwnPage), focusStep(F_OwnPage), focusStep(F_Apply), focusStep(top), places, 2},
        {F_Apply,   F_Default,            F_Ok,                 F_OwnTab,           last},
        {F_Default, F_Ok,                 F_Apply,              F_OwnTab,           last},
    };
}

// ---- show, hide ----

void TSetupAlarm::evtShow()
{
    TSetupPage::evtShow();
}

void TSetupAlarm::evtHide()
{
    TSetupPage::evtHide();
    // The preset window is a window of its own and would stay on the screen when the page goes.
    closeSubWindows();
}

void TSetupAlarm::closeSubWindows()
{
    if (m_presetWnd && m_presetWnd->isVisible())
        m_presetWnd->sl_btnclicked(TSetupAlarmPreset::IdCancel, 0);
}

void TSetupAlarm::connectTo()
{
    TSetupPage::connectTo();
    // Unique, so a second call without disconnectFrom does not make each table change arrive
    // twice.
    connect(m_table, SIGNAL(sg_request(int,int,int)), this, SLOT(sl_fromTable(int,int,int)),
            Qt::UniqueConnection);
}

void TSetupAlarm::disconnectFrom()
{
    disconnect(m_table, SIGNAL(sg_request(int,int,int)), this, SLOT(sl_fromTable(int,int,int)));
    TSetupPage::disconnectFrom();
}

void TSetupAlarm::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (!m_table)
        return;
    buildLabels();
    const QStringList durs = g_config->getdata(IDX_DATA_ALARM_DUR);
    // clear() loses the chosen index, so it is put back after the new texts; with signals blocked,
    // the rebuild does not reach sl_changeIndex and the record. An index below 0, as before the
    // first fill, becomes 0.
    for (TCombo *c : m_durCombo) {
        const bool b = c->blockSignals(true);
        const int idx = c->currentIndex();
        c->clear();
        c->addItems(durs);
        c->setCurrentIndex(qMax(0, idx));
        c->blockSignals(b);
    }
    const QStringList types = g_config->getdata(IDX_DATA_SENSOR_TYPE);
    for (TCombo *c : m_typeCombo) {
        const bool b = c->blockSignals(true);
        const int idx = c->currentIndex();
        c->clear();
        c->addItems(types);
        c->setCurrentIndex(qMax(0, idx));
        c->blockSignals(b);
    }
    // Indexed by tab number, so the order must match the tab constants.
    const unsigned tabText[TabCount] = {Str_SensorType, Str_SensorIn, Str_MotionDetection, Str_Pos,
                                        Str_Videoloss,  Str_Duration, Str_Name};
    for (int k = 0; k < TabCount; ++k)
        m_tabBtn[k]->setFitText(TString::textById(tabText[k]));
    m_btnSetup->setFitText(TString::textById(Str_Setup));
}

// ---- edits ----

void TSetupAlarm::sl_btnclicked(int id, int state)
{
    if (id >= 0 && id < TabCount) {
        if (m_tabBtn[id]->isHidden())
            return;
        // The old button is switched off while m_tab still names it; setCtrl comes after the
        // change, as it chooses what to show by m_tab.
        m_tabBtn[m_tab]->setState(2);
        m_tabBtn[id]->setState(1);
        m_tab = id;
        setCtrl();
        buildFocus();
        keyMatch();
        update();
        return;
    }
    if (id == IdSetup) {
        if (m_tab != TabSensorIn && m_tab != TabMotion)
            return;
        const bool motion = m_tab == TabMotion;
        const QString title = TString::textById(motion ? Str_MotionDetection : Str_SensorIn)
                            + QStringLiteral(" - ") + TString::textById(Str_Preset);
        m_presetWnd->m_isMotion = motion ? 1 : 0;
        m_presetWnd->setTitle(title);
        m_presetWnd->moveCenter(parentWidget() ? parentWidget() : this);
        m_presetWnd->show();
        m_presetWnd->raise();
        return;
    }
    if (id == IdDefault || id == IdApply || id == IdMenu)
        TSetupPage::sl_btnclicked(id, state);
}

void TSetupAlarm::sl_changeIndex(int id, int idx)
{
    PropAlarm *a = editAlarm();
    if (!a || idx < 0)
        return;
    if (id >= IdSensorCombo && id < IdSensorCombo + 16) {
        if (id - IdSensorCombo < m_sensors)
            a->sensortype[id - IdSensorCombo] = (unsigned char)idx;
    } else if (id >= 0 && id < 20) {
        // With 6 rows, ids 0 to 5 set an output's duration and id 6 the preset dwell; higher ids
        // are ignored.
        if (id == m_numRows)
            a->dur_preset = idx;
        else if (id < m_numRows)
            a->outputs[id].dur = idx;
    }
}

void TSetupAlarm::sl_fromTable(int row, int col, int val)
{
    // The bounds match the table as setCtrl last filled it; flagsOf then picks the array by the
    // tab now shown.
    if (row < 0 || row >= m_numRows || col < 0 || col >= tableColumns())
        return;
    if (unsigned char *f = flagsOf(m_tab, row))
        f[col] = val ? 1 : 0;
}

// ---- painting and keys ----

void TSetupAlarm::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    QPen pen(g_res->color(CLR_CTRL_FRAME));
    pen.setWidth(4);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(m_content);
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    const int flags = Qt::AlignRight | Qt::AlignVCenter;
    // A label ends 9 design pixels left of its control and starts width design pixels left of it.
    auto leftOf = [](QWidget *w, int width) {
        return QRect(QPoint(w->x() - s(width), w->y()), QPoint(w->x() - s(9), w->y() + s(20) - 1));
    };
    switch (m_tab) {
    case TabSensorType:
        for (int i = 0; i < m_sensors; ++i)
            drawFittedText(&p, leftOf(m_typeCombo[i], 40), flags, QString::number(i + 1));
        break;
    case TabDuration:
        // The preset combo gets its text separately, because m_rowLabels at m_numRows may hold the
        // HD spot label.
        for (int i = 0; i < m_numRows; ++i)
            drawFittedText(&p, leftOf(m_durCombo[i], 100), flags, m_rowLabels.value(i));
        // The dwell of the preset go-to of sensor and motion events.
        if (m_numRows < 20)
            drawFittedText(&p, leftOf(m_durCombo[m_numRows], 100), flags, TString::textById(Str_Preset));
        break;
    case TabName:
        for (int i = 0; i < m_numAlarms; ++i)
            drawFittedText(&p, leftOf(m_nameEdit[i], 100), flags, m_rowLabels.value(i));
        break;
    case TabSensorIn:
    case TabMotion:
        drawFittedText(&p, m_rcPreset, flags, TString::textById(Str_Preset));
        break;
    default:
        break;
    }
}

void TSetupAlarm::evtKeydown(int key)
{
    qDebug("============ TSetupAlarm::evtKeydown(%d) ===========", key);
    // The open window takes the key before the page looks at it. postEvent takes ownership, so the
    // event has to come from new.
    if (m_presetWnd && m_presetWnd->isVisible()) {
        QCoreApplication::postEvent(m_presetWnd, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        return;
    }
    for (TCombo *c : m_durCombo)
        if (c->isVisible() && c->popupKey(key))
            return;
    for (TCombo *c : m_typeCombo)
        if (c->isVisible() && c->popupKey(key))
            return;
    if (m_table->isVisible() && m_table->isLock(key))
        return;
    if ((key == Qt::Key_Enter || key == Qt::Key_Return) && m_table->isVisible() && m_table->hasFocus()) {
        // Remembered so that evtKeyup sends the matching release to the table. Return is turned
        // into Enter, so the table sees one key for both.
        m_pressWidget = m_table;
        QCoreApplication::postEvent(m_table, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier));
        return;
    }
    // Only vertical moves are corrected below: Left and Right must be able to stop at the first
    // tab.
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    TSetupPage::evtKeydown(key);
    // Up or Down onto the tab row lands on the tab that is on.
    if (vertical && focusWidget() == m_tabBtn[0] && m_tab != 0) {
        m_tabBtn[m_tab]->setFocus(Qt::OtherFocusReason);
        m_pressWidget = m_tabBtn[m_tab];
    }
}

void TSetupAlarm::evtKeyup(int key)
{
    if (m_presetWnd && m_presetWnd->isVisible()) {
        QCoreApplication::postEvent(m_presetWnd, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        return;
    }
    if (m_pressWidget == m_table) {
        if (key == Qt::Key_Enter || key == Qt::Key_Return)
            QCoreApplication::postEvent(m_table,
                                        new QKeyEvent(QEvent::KeyRelease, Qt::Key_Enter, Qt::NoModifier));
        return;
    }
    TSetupPage::evtKeyup(key);
}
