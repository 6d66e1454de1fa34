/*
 * Runs the storage page's disk jobs and settings. Settings are written into the STORAGE record at
 * once, while a job goes through ask(), which keeps its button id in m_msgIdx until sl_fromMsg
 * gets the answer and emits the request. A summary reply enters at initSet, which fills the disk
 * rows, decides which jobs are possible and remembers the mirroring state in m_mirror. Button ids
 * are computed from m_slots, so creation and click handling must use the same id functions.
 */
#include "tsetupstrgbase.h"

#include <QDebug>
#include <QFontMetrics>
#include <QLabel>
#include <QSignalBlocker>

#include "optionlists.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "texthelpers.h"
#include "tmsgwnd.h"
#include "tsetupwnd.h"
#include "tstring.h"

namespace {

QString text(unsigned id)
{
    return TString::textById(id);
}

// 1 - v for the flags 0 and 1; any other stored value turns the flag off.
int toggled(int v)
{
    return v == 0 || v == 1 ? 1 - v : 0;
}

} // namespace

// The slot count is held within 1 to 16 because the control arrays have 16 entries. The page's own
// buttons follow the alarm boxes: with 4 slots the boxes take ids 8 to 11, then "Default" is 12,
// "Apply" 13 and "Menu" 14.
TSetupStrgBase::TSetupStrgBase(QWidget *parent, int id, int width, int height, int slotTotal)
    : TSetupPage(parent, id, width, height), m_slots(qBound(1, slotTotal, 16))
{
    m_groups = {IDX_PROP_STORAGE};
    m_idDefault = 2 * m_slots + 4;
    m_idApply = 2 * m_slots + 5;
    m_idMenu = 2 * m_slots + 6;
    // The focus goes where the page's own table says, not to a first control.
}

// The bound protects the control arrays from a larger number in the description: 6 on a form of 4
// slots gives 4. Without a description there are no slots.
int TSetupStrgBase::storageSlots() const
{
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
    return dev ? qBound(0, dev->storage, m_slots) : 0;
}

QString TSetupStrgBase::sizeText(int usedMb, int totalMb)
{
    // Dividing by 1024.0 keeps the fraction: 1536 MB becomes 1.5, where whole numbers would give
    // 1.
    return formatDecimal(usedMb / 1024.0, 1) + QLatin1Char('/') + formatDecimal(totalMb / 1024.0, 1)
         + QStringLiteral(" GB");
}

QString TSetupStrgBase::stateText(const TDVRAPI::StrgRow &row)
{
    // The name may fill its field without a terminator, so the length search stops at the field's
    // end.
    const int len = int(qstrnlen(row.name, sizeof row.name));
    return QString::fromUtf8(row.name, utf8PrefixLength(row.name, len, int(sizeof row.name) - 1));
}

// The size of the hard disk in a summary row; 0 for a slot without one (a
// slot that lost its disk keeps the old sizes in the summary).
static int diskSize(const TDVRAPI::StrgRow &row)
{
    // A disk is recognised by its text alone, so the name in the row has to equal the string for
    // Str_Hdd or Str_NotFormat exactly.
    const QString state = TSetupStrgBase::stateText(row);
    return state == TString::textById(Str_Hdd) || state == TString::textById(Str_NotFormat) ? row.capMb : 0;
}

void TSetupStrgBase::setFitLabel(QLabel *label, const QString &text)
{
    QFont f = label->font();
    // Measuring starts from the normal width; otherwise a label narrowed for an earlier text would
    // be narrowed again from there.
    f.setStretch(100);
    const int tw = QFontMetrics(f).horizontalAdvance(text);
    const int avail = label->width() - 6;
    // A text of 200 pixels with 160 available gets a stretch of 80. The stretch stops at 50, and a
    // label without usable width keeps the normal font.
    if (tw > avail && tw > 0 && avail > 0)
        f.setStretch(qMax(50, avail * 100 / tw));
    label->setFont(f);
    label->setText(text);
}

bool TSetupStrgBase::mirrorFits(const TDVRAPI::StrgSummary &info, int n)
{
    n = qBound(0, n, 16);
    bool ok = true;
    // Steps through the slots in pairs. With no slots the loop does not run and the answer is
    // true; with three, a disk in the last slot has no partner and makes it false.
    for (int i = 0; i < n; i += 2) {
        const int a = diskSize(info.row[i]);
        // The partner of the last slot of an odd count is no disk.
        const int b = i + 1 < n ? diskSize(info.row[i + 1]) : 0;
        qDebug("initSet.. i:%d total:%d, %d", i, a, b);
        if (a > 0 && b <= 0)
            ok = false;
        // Against a second disk of 950 MB, a first one of 1000 still fits and one of 1001 does
        // not. A larger second disk is accepted.
        if (a > 0 && qint64(a) - 50 > b)
            ok = false;
        if (a <= 0 && b > 0)
            ok = false;
    }
    return ok;
}

void TSetupStrgBase::createControls()
{
    const QColor white(255, 255, 255);
    // The "Format" button's id is its slot index, which sl_fromMsg passes on as the slot to
    // format.
    for (int i = 0; i < m_slots; ++i) {
        m_format[i] = new TButton(this, nullptr, QString(), i, white, -1);
        m_state[i] = new QLabel(this);
        m_state[i]->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        m_state[i]->setAlignment(Qt::AlignCenter);
    }
    m_total = new QLabel(this);
    m_total->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    m_total->setAlignment(Qt::AlignCenter);
    m_formatAll = new TButton(this, nullptr, QString(), idFormatAll(), white, -1);
    m_run = new TButton(this, nullptr, QString(), idRun(), white, -1);
    m_overwrite = makeCheck(idOverwrite());
    m_mirrorBox = makeCheck(idMirror());
    for (int i = 0; i < m_slots; ++i)
        m_alarm[i] = makeCheck(idAlarm(i));
    // sl_changeIndex tells the two combos apart by the ids 0 and 1 given here.
    m_autoDel = new TCombo(this, 0);
    m_alarmOut = new TCombo(this, 1);
    addCombo(m_autoDel);
    addCombo(m_alarmOut);
    setFocusControls(F_Format, m_format, m_slots);
    // The order must match the focus numbers from F_FormatAll to F_AutoDel. These start at 16
    // whatever the slot count, so a form with 4 slots leaves the numbers between unused.
    QWidget *const focus[] = {m_formatAll, m_run, m_overwrite, m_mirrorBox, m_autoDel};
    setFocusControls(F_FormatAll, focus, 5);
    setFocusControls(F_Alarm, m_alarm, m_slots);
    setFocusControl(F_AlarmOut, m_alarmOut);
}

void TSetupStrgBase::loadControls()
{
    const PropStorage *st = static_cast<PropStorage *>(g_config->getgroup(IDX_PROP_STORAGE, 0));
    const int n = storageSlots();
    m_hddNum = n;
    if (!st)
        return;
    m_overwrite->setChecked(st->overwrite != 0);
    {
        // Showing the stored value is no edit, so the combo must not report it to sl_changeIndex.
        const QSignalBlocker b(m_autoDel);
        m_autoDel->setCurrentIndex(st->autodelete);
    }
    for (int i = 0; i < m_slots; ++i) {
        if (i < n) {
            m_alarm[i]->setChecked(st->alarm[i] != 0);
            m_alarm[i]->setEnabled(true);
        } else {
            // Slots the model does not have take no job and raise no alarm.
            m_alarm[i]->setChecked(false);
            m_alarm[i]->setEnabled(false);
            // For existing slots the button is left alone here, since initSet decides it from the
            // disk's state.
            m_format[i]->setEnabled(false);
            m_state[i]->clear();
        }
    }
    const QSignalBlocker b(m_alarmOut);
    m_alarmOut->setCurrentIndex(st->alarm_type);
}

void TSetupStrgBase::evtLanguage()
{
    TSetupPage::evtLanguage();
    const QStringList lists[2] = {g_config->getdata(IDX_DATA_AUTODELETE), g_config->getdata(IDX_DATA_ALARM_OUT)};
    TCombo *combos[2] = {m_autoDel, m_alarmOut};
    for (int k = 0; k < 2; ++k) {
        const QSignalBlocker b(combos[k]);
        const int idx = combos[k]->currentIndex();
        combos[k]->clear();
        combos[k]->addItems(lists[k]);
        combos[k]->setCurrentIndex(idx);
    }
    for (int i = 0; i < m_slots; ++i)
        m_format[i]->setFitText(text(Str_Format));
    m_formatAll->setFitText(text(Str_Format));
    m_run->setFitText(text(Str_Run));
    update();
}

// ---- questions ----

void TSetupStrgBase::ask(int idx)
{
    if (!g_msgWnd)
        return;
    // The box reports only which of its buttons was pressed, so the job in question has to be
    // remembered here.
    m_msgIdx = idx;
    g_msgWnd->setType(MsgType_OkCancel);
    if (idx == idRun()) {
        g_msgWnd->setTitle(text(Str_HddCheck));
        g_msgWnd->setText(text(Str_RecordWillStop) + QStringLiteral(".  ") + text(Str_Continue)
                          + QLatin1Char('?'));
    } else if (idx == idMirror()) {
        g_msgWnd->setTitle(text(Str_Format));
        g_msgWnd->setText(text(Str_NeedToFormatContinue) + QLatin1Char('?'));
    } else {
        g_msgWnd->setTitle(text(Str_Format));
        g_msgWnd->setText(text(Str_AreYouSure) + QLatin1Char('?'));
    }
    g_msgWnd->moveCenter(parentWidget());
    g_msgWnd->show();
    g_msgWnd->raise();
    // A second question asked before the first is answered must not connect twice, or one answer
    // would start the job twice.
    connect(g_msgWnd, SIGNAL(sg_request(int)), this, SLOT(sl_fromMsg(int)), Qt::UniqueConnection);
}

void TSetupStrgBase::sl_fromMsg(int button)
{
    // The message box is shared, so the page stops listening after one answer; later answers may
    // belong to another page's question.
    if (g_msgWnd)
        disconnect(g_msgWnd, SIGNAL(sg_request(int)), this, SLOT(sl_fromMsg(int)));
    const int idx = m_msgIdx;
    if (button == MsgBtn_Ok) {
        // Taken from the check box, not from m_mirror: the box shows what the user wants, m_mirror
        // what the last summary reported.
        const int mirror = m_mirrorBox->isChecked() ? 1 : 0;
        // In a format request a number from 0 names one slot, -1 means all disks, and -2 a format
        // because mirroring was switched.
        if (idx == idRun())
            emit sg_action(Act_CheckStrg, 0, 0);
        else if (idx >= 0 && idx < m_slots)
            emit sg_action(Act_FormatStrg, idx, mirror);
        else if (idx == idFormatAll())
            emit sg_action(Act_FormatStrg, -1, mirror);
        else if (idx == idMirror())
            emit sg_action(Act_FormatStrg, -2, mirror);
        return;
    }
    // Refusing puts the box back to the last reported state. The other questions changed nothing
    // on the page, so they need no undoing.
    if (idx == idMirror())
        m_mirrorBox->setChecked(m_mirror != 0);
}

// ---- controls ----

void TSetupStrgBase::sl_btnclicked(int id, int state)
{
    PropStorage *st = static_cast<PropStorage *>(g_config->getgroup(IDX_PROP_STORAGE, 0));
    // With 4 slots, ids 0 to 5 and 7 start a question. Id 6, between them, is "HDD Overwrite",
    // which is stored without asking.
    if ((id >= 0 && id <= idRun()) || id == idMirror()) {
        ask(id);
    } else if (id == idOverwrite()) {
        if (st)
            st->overwrite = toggled(st->overwrite);
    } else if (id >= idAlarm(0) && id < idAlarm(m_slots)) {
        if (st)
            st->alarm[id - idAlarm(0)] = toggled(st->alarm[id - idAlarm(0)]);
    } else {
        TSetupPage::sl_btnclicked(id, state);
    }
}

void TSetupStrgBase::sl_changeIndex(int id, int idx)
{
    PropStorage *st = static_cast<PropStorage *>(g_config->getgroup(IDX_PROP_STORAGE, 0));
    // A negative index is no choice and leaves the record unchanged.
    if (!st || idx < 0)
        return;
    if (id == 0)
        st->autodelete = idx;
    else if (id == 1)
        st->alarm_type = idx;
}

// ---- the storage summary ----

void TSetupStrgBase::initSet(void *param)
{
    const TDVRAPI::StrgSummary *info = static_cast<const TDVRAPI::StrgSummary *>(param);
    if (!info)
        return;
    const char *cls = metaObject()->className();
    const int n = storageSlots();
    // Set before the loop, which uses it to disable the second disk of each pair.
    m_mirror = info->mirror;
    const bool ok = mirrorFits(*info, n);
    qDebug("%s::initSet mirror:%d", cls, ok ? 1 : 0);

    const QString hdd = text(Str_Hdd);
    const QString notFormat = text(Str_NotFormat);
    int usable = 0;
    for (int i = 0; i < n; ++i) {
        const TDVRAPI::StrgRow &row = info->row[i];
        const QString state = stateText(row);
        qDebug("========= %s::initSet %s %d/%d ===========", cls, state.toUtf8().constData(), row.usedMb,
               row.capMb);
        // A working disk and an unformatted one can both be formatted. Any other state is shown as
        // received, with its button disabled.
        bool enable;
        if (state == hdd) {
            setFitLabel(m_state[i], sizeText(row.usedMb, row.capMb));
            enable = true;
        } else if (state == notFormat) {
            setFitLabel(m_state[i], notFormat);
            enable = true;
        } else {
            setFitLabel(m_state[i], state);
            enable = false;
        }
        // Counted before mirroring is looked at, so both disks of a pair are included: four good
        // mirrored disks give 4, though only the buttons of slots 0 and 2 are enabled.
        if (enable)
            ++usable;
        qDebug("========= %s::initSet %s ===========", cls, m_state[i]->text().toUtf8().constData());
        // The second disk of a mirrored pair follows the first.
        if (m_mirror && (i & 1))
            enable = false;
        m_format[i]->setEnabled(enable);
    }
    // Slots past the model's are cleared whatever the summary holds for them.
    for (int i = n; i < m_slots; ++i) {
        m_state[i]->clear();
        m_format[i]->setEnabled(false);
    }
    // Rows 0 to 15 belong to the slots; the one after them holds the sum.
    const TDVRAPI::StrgRow &sum = info->row[16];
    qDebug("========= %s::initSet %s %d/%d ===========", cls, stateText(sum).toUtf8().constData(), sum.usedMb,
           sum.capMb);
    showTotal(sum);
    m_mirrorBox->setChecked(m_mirror != 0);
    // A mirroring switch is offered only when the disks pair up.
    m_mirrorBox->setEnabled(ok);
    afterReply(usable);
}

// The sizes count only when the sum's state is one of the two disk states. Otherwise the state
// text stands alone, and neither formatting all disks nor the check can be started.
void TSetupStrgBase::showTotal(const TDVRAPI::StrgRow &sum)
{
    const QString state = stateText(sum);
    const bool known = state == text(Str_Hdd) || state == text(Str_NotFormat);
    setFitLabel(m_total, known ? sizeText(sum.usedMb, sum.capMb) : state);
    m_formatAll->setEnabled(known);
    m_run->setEnabled(known);
}

// ---- focus table and keys ----

void TSetupStrgBase::evtKeydown(int key)
{
    qDebug("============ %s::evtKeydown(%d) ===========", metaObject()->className(), key);
    // An open combo list gets the key first; a key it takes must not move the focus or close the
    // page as well.
    for (TCombo *c : {m_autoDel, m_alarmOut})
        if (c->isVisible() && c->popupKey(key))
            return;
    // This is a copy, so the search works on entries of its own and not on the page's table.
    QVector<TFocusLink> links = focusTable();
    TFocusLink *table = links.data();
    const int count = links.size();
    switch (key) {
    case Qt::Key_Escape:
        emit sg_action(Act_SetupCancel, 0, 0);
        return;
    case Qt::Key_Enter: {
        QWidget *w = findFocused(key, table, count);
        m_pressWidget = w;
        // Records that a press was begun, so that evtKeyup releases just what was pressed here.
        m_spacePosted = w != nullptr;
        if (w)
            enterPress(w);
        return;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY: {
        const bool jog = key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY;
        QWidget *w = jog ? findNextFocusJog(key, table, count) : findNextFocus(key, table, count);
        // When the table leads nowhere, the page's fallback takes the focus, and the jog keys can
        // have a different one from the arrows.
        if (!w)
            w = jog ? jogFallback() : arrowFallback();
        m_pressWidget = w;
        if (w)
            w->setFocus(Qt::OtherFocusReason);
        return;
    }
    default:
        return;
    }
}

void TSetupStrgBase::evtKeyup(int key)
{
    // The flag is cleared before the release, so a second key-up without a new press does nothing.
    if (key == Qt::Key_Enter && m_pressWidget && m_spacePosted) {
        m_spacePosted = false;
        enterRelease();
    }
}
