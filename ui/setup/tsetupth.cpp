/*
 * Runs settings requests one after another on a worker thread and turns changed settings groups
 * into device calls. request() queues an entry and starts the thread; run() takes entries until
 * the queue is empty, runOne() dispatches each by its flag, and finished entries wait in m_done
 * for takeFinished(). m_queueLock guards the queue, the finished list and m_active, while
 * configLock() covers the group moves inside g_config. OK and CANCEL collect the changed groups
 * first and then share pushChanged(); a page run has its own push table in runPage(); import and
 * default load the edit copy, then refresh previews and display.
 */
#include "tsetupth.h"
#include "tsetuppages.h"

#include <QDebug>
#include <QMutexLocker>

#include <vector>

#include "dvrmessage.h"
#include "setupids.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tlog.h"
#include "tproperty.h"
#include "tstring.h"

namespace {

// Group idx in the edit copy (second argument 0). The cast is unchecked, so T must be the record
// type that belongs to idx.
template <class T>
T *edit(int idx)
{
    return static_cast<T *>(g_config->getgroup(idx, 0));
}
// Same as edit(), but for the working copy (second argument 1), which holds the new values once
// apply() has run.
template <class T>
T *work(int idx)
{
    return static_cast<T *>(g_config->getgroup(idx, 1));
}

// The user groups a run walks: 1..30 without the presets.
bool userGroup(int idx)
{
    // A range test, so it depends on the order of the IDX_PROP_ constants: a new group is walked
    // by OK and CANCEL only if it lies between OSD and SMART.
    return idx >= IDX_PROP_OSD && idx <= IDX_PROP_SMART && idx != IDX_PROP_PRESET;
}

// Groups whose change makes pushChanged() stop the encoder before the first push and start it
// again after the last.
bool recordingGroup(int idx)
{
    return idx == IDX_PROP_RECORD || idx == IDX_PROP_GROUP || idx == IDX_PROP_SCHEDULE
        || idx == IDX_PROP_HOLIDAY || idx == IDX_PROP_EVENT || idx == IDX_PROP_DATETIME
        || idx == IDX_PROP_STORAGE;
}

// Two record copies per group, sized for the group.
struct GroupCopies {
    // No QByteArray can be made from a lone integer, so the braces pick the size constructor:
    // IDX_PROP_COUNT empty arrays, not a list of one element.
    std::vector<QByteArray> a{IDX_PROP_COUNT};
    std::vector<QByteArray> b{IDX_PROP_COUNT};
    GroupCopies()
    {
        for (int i = 0; i < IDX_PROP_COUNT; ++i) {
            // At least one byte, so that data() gives a usable buffer even for a group of size 0.
            // The zero fill makes a copy that was never written read as zeros.
            a[i] = QByteArray(qMax(1, TProperty::groupSize(i)), 0);
            b[i] = QByteArray(qMax(1, TProperty::groupSize(i)), 0);
        }
    }
};

// In these editions runPage() pushes PTZ, controller and POS together when any one of the three
// pages is applied.
bool editions6or12()
{
    const int oem = TDefault::currentOem();
    return oem == 6 || oem == 12;
}

// Log text for a page's button id, found by linear search through pairs of button id and string
// id. A page without a pair gives an empty string, never null.
const char *pageLogText(int page)
{
    static const unsigned ids[][2] = {
        {Btn_Display_Osd, Str_Osd}, {Btn_Display_Disp, Str_Display}, {Btn_Display_SpotHd, Str_HdSpot},
        {Btn_Display_Spot, Str_Spot}, {Btn_Display_Color, Str_Color}, {Btn_Record_Record, Str_Record},
        {Btn_Record_Group, Str_Group}, {Btn_Record_Schedule, Str_Schedule},
        {Btn_Record_Holiday, Str_Holiday}, {Btn_Record_Eventin, Str_EventIn},
        {Btn_Device_Camera, Str_Camera}, {Btn_Device_Private, Str_PrivateZone},
        {Btn_Device_Audio, Str_Audio}, {Btn_Device_Motion, Str_MotionDetection},
        {Btn_Device_Alarm, Str_AlarmOut}, {Btn_Device_Ptz, Str_Ptz}, {Btn_Device_Ctrl, Str_Controller},
        {Btn_Device_Pos, Str_Pos}, {Btn_Network_Addr, Str_Address}, {Btn_Network_Port, Str_Port},
        {Btn_Network_Ddns, Str_Ddns}, {Btn_Network_Email, Str_EMail},
        {Btn_Network_NetCtrl, Str_Streaming}, {Btn_System_Dt, Str_DateTime},
        {Btn_System_User, Str_UserAuthority}, {Btn_System_Strg, Str_Storage},
        {Btn_System_Smart, Str_Smart}};
    for (const auto &e : ids)
        if (int(e[0]) == page)
            return TString::textUtf8ById(e[1]);
    return "";
}


} // namespace

TSetupth::TSetupth(QObject *parent) : QThread(parent) {}

TSetupth::~TSetupth()
{
    // The thread uses this object's members, so it must end before they go. run() leaves only on
    // an empty queue, so requests still waiting are carried out first.
    wait();
}

QMutex &TSetupth::configLock()
{
    // One mutex for the whole process, created on first use. It is not recursive: code that holds
    // it must not call flush(), which takes it again.
    static QMutex lock;
    return lock;
}

void TSetupth::set(int type, int val1, int val2, QString text, int loginIdx)
{
    QMutexLocker lock(&m_queueLock);
    // A thread that has taken its last request may still be on its way out;
    // it is let go, so that start() begins a new one.
    if (!m_active && isRunning()) {
        lock.unlock();
        // Waits without the queue lock, so that isBusy() and takeFinished() in other threads are
        // not held up meanwhile.
        wait();
        lock.relock();
    }
    g_api.setSetupBusy(1);
    m_queue.append(Request{type, val1, val2, text, loginIdx, 0});
    // Set here and not in run(), so that isBusy() is already true between queuing and the thread's
    // first step. After set() alone it stays true until someone calls start().
    m_active = true;
}

void TSetupth::request(int type, int val1, int val2, QString text, int loginIdx)
{
    set(type, val1, val2, text, loginIdx);
    // Does nothing while the thread is running; the loop in run() then picks the new request up by
    // itself.
    start(QThread::InheritPriority);
}

bool TSetupth::isBusy() const
{
    QMutexLocker lock(&m_queueLock);
    // The queue alone is not enough: a request being worked on has already been taken out of it,
    // and m_active covers that time.
    return m_active || !m_queue.isEmpty();
}

QList<TSetupth::Request> TSetupth::takeFinished()
{
    QMutexLocker lock(&m_queueLock);
    QList<Request> done;
    // The swap leaves m_done empty under the lock, so each finished request is handed over once.
    done.swap(m_done);
    return done;
}

void TSetupth::run()
{
    for (;;) {
        Request r;
        {
            QMutexLocker lock(&m_queueLock);
            if (m_queue.isEmpty()) {
                // Cleared under the same lock as the empty test. Otherwise set() could append a
                // request in between, see an active thread, and the request would be left lying.
                m_active = false;
                return;
            }
            r = m_queue.takeFirst();
        }
        // Runs without the queue lock, so new requests can be queued during the work. The entry
        // goes to m_done only afterwards, with its result filled in.
        runOne(r);
        QMutexLocker lock(&m_queueLock);
        m_done.append(r);
    }
}

void TSetupth::runOne(Request &r)
{
    msleep(m_startDelay);
    m_flag = r.flag;
    qDebug("TSetupth::run.. Enter.. m_flag:%d", r.flag);
    m_result = r.result = 0;
    switch (r.flag) {
    case Act_SetupOk:
        runOk(r);
        break;
    case Act_SetupCancel:
        runCancel();
        break;
    case Act_ConfImport:
        runImport(r);
        break;
    case Act_ConfDefault:
        runDefault();
        break;
    default:
        if (r.flag >= 3 && r.flag < SETUP_BTN_COUNT)
            runPage(r);
        break;
    }
    // Only page runs are written to flash here. runOk() flushes by itself before it pushes, and
    // the other runs do not change the working copy. Coming after runPage(), this also stores the
    // clock correction that the date page clears.
    if (r.flag >= 3 && r.flag < SETUP_BTN_COUNT)
        flush();
    m_result = r.result;
    qDebug("TSetupth::run.. Exit");
}

// Reports a failure in the event log and the status pop-up, but does not end the run: callers go
// on with their next step. `what` is appended untranslated, for example "flash write".
void TSetupth::failed(const char *what)
{
    qWarning("TSetupth: %s failed", what);
    const QByteArray text = QByteArray(TString::textUtf8ById(Str_Failed)) + ": " + what;
    g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, text.constData(), 1);
    emit sg_status(SIG_STATE_UPDATE, TString::textById(Str_Setup),
                   TString::textById(Str_Failed) + QStringLiteral("!! ") + QString::fromLatin1(what));
}

void TSetupth::flush()
{
    bool ok;
    {
        // The lock ends with this block, before failed() writes the log and emits its signal.
        QMutexLocker lock(&configLock());
        ok = g_config->flush();
    }
    if (!ok)
        failed("flash write");
}

void TSetupth::runOk(Request &r)
{
    GroupCopies c;
    bool changed[IDX_PROP_COUNT] = {};
    void *stay[IDX_PROP_COUNT] = {};
    void *gone[IDX_PROP_COUNT] = {};
    {
        QMutexLocker lock(&configLock());
        // Asked before the loop, because apply() is what brings the two copies into line. An OK
        // run gets this single entry, not one per group.
        if (g_config->ischanged())
            g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, "OK", 1);
        for (int idx = 0; idx < IDX_PROP_COUNT; ++idx) {
            if (!userGroup(idx))
                continue;
            // `stay` receives the values in force after the run and `gone` those they replace;
            // pushChanged() reads them as new and old.
            stay[idx] = c.a[idx].data();
            gone[idx] = c.b[idx].data();
            if (g_config->apply(idx, stay[idx], gone[idx], 0)) {
                changed[idx] = true;
                g_config->save(idx);
                // Lets a GUI thread waiting for configLock() in between two groups. Whoever takes
                // it then may find some groups applied and later ones not yet.
                lock.unlock();
                msleep(1);
                lock.relock();
            }
        }
    }
    // Before the push, so the settings are stored before the slower device calls begin, and
    // outside the block above because flush() takes configLock() itself.
    flush();
    pushChanged(changed, stay, gone, true, r);
}

void TSetupth::runCancel()
{
    GroupCopies c;
    bool changed[IDX_PROP_COUNT] = {};
    void *stay[IDX_PROP_COUNT] = {};
    void *gone[IDX_PROP_COUNT] = {};
    {
        QMutexLocker lock(&configLock());
        for (int idx = 0; idx < IDX_PROP_COUNT; ++idx) {
            if (!userGroup(idx))
                continue;
            // The roles are turned round against runOk(): the edited values are the ones dropped,
            // the working values stay. Nothing is flushed, since the working copy is not altered.
            gone[idx] = c.a[idx].data();
            stay[idx] = c.b[idx].data();
            changed[idx] = g_config->restore(idx, gone[idx], stay[idx]) != 0;
            if (idx == IDX_PROP_OSD)
                qDebug("IDX_PROP_OSD.. alpha:%d,%d", static_cast<PropOsd *>(stay[idx])->alpha,
                       static_cast<PropOsd *>(gone[idx])->alpha);
        }
    }
    // With ok false and loginIdx -1, the push neither sets the clock nor logs anyone off.
    pushChanged(changed, stay, gone, false, Request{Act_SetupCancel, 0, 0, QString(), -1, 0});
}

void TSetupth::pushChanged(const bool changed[], void *const stay[], void *const gone[], bool ok,
                           const Request &r)
{
    // Worked out over all groups beforehand, because the encoder has to stop before the first
    // group is pushed, whichever index the recording change has.
    bool rec = false;
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx)
        rec = rec || (changed[idx] && recordingGroup(idx));
    const bool addr = changed[IDX_PROP_NETADDR], port = changed[IDX_PROP_NETPORT];
    qDebug("TSetupth::run.. --1--");
    qDebug("TSetupth::run.. encChanged:%d net.. %d,%d", rec, addr || port, port);
    if (rec)
        g_api.encStop();
    bool timeSet = false;
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx) {
        if (!changed[idx])
            continue;
        msleep(1);
        qDebug("TSetupth::run.. changed idx:%d", idx);
        switch (idx) {
        case IDX_PROP_OSD:
        case IDX_PROP_DTFORM:
        case IDX_PROP_INFOBAR:
            g_api.osdSetdevice(1);
            break;
        case IDX_PROP_DISPLAY:
            g_api.dispcolorSetdevice();
            g_api.dispLayout(-1, -1);
            g_api.saveChOrder();
            qDebug("IDX_PROP_DISPLAY --2--");
            break;
        case IDX_PROP_SPOTHD:
            g_api.spothdSetdevice();
            break;
        case IDX_PROP_SPOT:
            g_api.spotSetdevice();
            break;
        case IDX_PROP_COLOR:
            g_api.colorSetdevice(-1, 1);
            break;
        case IDX_PROP_CAMERA:
            g_api.camSetdevice(1);
            g_api.writeWebAccount();
            g_api.dispLayout(-1, -1);
            g_api.saveChOrder();
            break;
        case IDX_PROP_PRIVATE:
            g_api.setPrivacy(-1, 1);
            break;
        case IDX_PROP_AUDIO:
            g_api.audioSetdevice();
            break;
        case IDX_PROP_MOTION:
            g_api.motionSetdevice(1);
            break;
        case IDX_PROP_ALARM:
            g_api.alarmSetdevice();
            break;
        case IDX_PROP_PTZ:
            g_api.ptzSetdevice(-1, 1);
            break;
        case IDX_PROP_POS:
            g_api.posSetdevice();
            break;
        case IDX_PROP_CONTROL:
            g_api.controlSetdevice();
            break;
        case IDX_PROP_NETADDR:
            g_api.addrSetdevice();
            break;
        case IDX_PROP_NETPORT: {
            g_api.netportSetdevice();
            const int upnp = static_cast<PropNetPort *>(stay[idx])->upnp;
            // A failure counts only when UPnP is wanted; if it is being switched off, a refused
            // call is passed over. E-mail below follows the same rule with its `on` field.
            if (!g_api.upnpSet(upnp, 0) && upnp)
                failed("UPnP");
            break;
        }
        case IDX_PROP_NETEMAIL:
            if (!g_api.emailSetdevice(1) && work<PropNetEmail>(IDX_PROP_NETEMAIL)->on)
                failed("E-mail");
            break;
        case IDX_PROP_NETCONTROL:
            g_api.netctrlSetdevice();
            break;
        case IDX_PROP_NETDDNS:
            g_api.ddnsSetdevice();
            break;
        case IDX_PROP_DATETIME: {
            g_api.dtSetdevice(0);
            const int diffNew = static_cast<PropDateTime *>(stay[idx])->diff;
            const int diffOld = static_cast<PropDateTime *>(gone[idx])->diff;
            // The clock is moved only on OK and only if the correction differs: new 30 against old
            // 0 calls setTime(30), while equal values leave it alone. Clearing `diff` waits until
            // the loop is done.
            if (ok && diffNew != diffOld) {
                g_api.encStop();
                g_api.setTime(diffNew);
                g_api.encStart();
                timeSet = true;
            }
            break;
        }
        case IDX_PROP_USER: {
            emit sg_autolock();
            g_api.camSetdevice(0);
            g_api.writeWebAccount();
            // Only the id of the account that was logged in at request time is compared, so a
            // change to its other fields does not log the user off. The range test also keeps -1,
            // nobody, from being used as an index.
            if (ok && r.loginIdx >= 0 && r.loginIdx < PROP_MAX_USER) {
                const UserRecord &n = static_cast<PropUser *>(stay[idx])->users[r.loginIdx];
                const UserRecord &o = static_cast<PropUser *>(gone[idx])->users[r.loginIdx];
                if (qstrncmp(n.id, o.id, sizeof n.id) != 0)
                    emit sg_logoff();
            }
            g_api.setUserInfo();
            break;
        }
        case IDX_PROP_STORAGE:
            g_api.strgSetdevice();
            break;
        case IDX_PROP_SMART:
            g_api.smartSetdevice();
            break;
        default:
            break;
        }
    }
    if (rec)
        g_api.encStart();
    if (addr || port)
        g_api.setNetPort(addr || port, port);
    emit sg_autolock();
    if (timeSet) {
        // The correction is in the clock now: cleared in both copies and
        // written back, so that the next start does not apply it again.
        QMutexLocker lock(&configLock());
        edit<PropDateTime>(IDX_PROP_DATETIME)->diff = 0;
        g_config->apply(IDX_PROP_DATETIME, nullptr, nullptr, 1);
        // Calls g_config directly, since the member flush() would lock configLock() a second time
        // and hang.
        if (!g_config->flush()) {
            lock.unlock();
            failed("flash write");
        }
    }
}

void TSetupth::runPage(Request &r)
{
    const QList<int> groups = setupPageGroups(r.flag);
    GroupCopies c;
    bool changed = false;
    {
        // Held across the whole list, unlike in runOk(), so the groups of one page change together
        // for anyone else who takes the lock.
        QMutexLocker lock(&configLock());
        for (int idx : groups)
            if (g_config->apply(idx, c.a[idx].data(), c.b[idx].data(), 1))
                changed = true;
    }
    auto log = [&r]() {
        g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, pageLogText(r.flag), 1);
    };
    // Travels back in the finished request, so the taker of takeFinished() can tell whether the
    // address really changed.
    if (r.flag == Btn_Network_Addr)
        r.result = changed ? 1 : 0;
    if (r.flag == Btn_Network_Port) {
        const PropNetPort *n = reinterpret_cast<PropNetPort *>(c.a[IDX_PROP_NETPORT].data());
        const PropNetPort *o = reinterpret_cast<PropNetPort *>(c.b[IDX_PROP_NETPORT].data());
        if (!changed) {
            // Apply on an unchanged port page still tries UPnP again if it is on, without a log
            // entry. This needs apply() to fill the copies for an unchanged group too.
            if (n->upnp) {
                qDebug("ONLY upnp!!");
                if (!g_api.upnpSet(n->upnp, 0))
                    failed("UPnP");
            }
            return;
        }
        log();
        g_api.netportSetdevice();
        g_api.ddnsSetdevice();
        g_api.setNetPort(1, 1);
        qDebug("Btn_Network_Port.. tport.web:%d oport.web:%d", n->web, o->web);
        if (!g_api.upnpSet(n->upnp, 0) && n->upnp)
            failed("UPnP");
        return;
    }
    if (!changed)
        return;
    // The OSD page writes its entry after its push instead, in its own case, so it must be left
    // out here to avoid two entries.
    if (r.flag != Btn_Display_Osd)
        log();
    const bool all3 = editions6or12();
    switch (r.flag) {
    case Btn_Display_Osd:
        g_api.osdSetdevice(1);
        log();
        break;
    case Btn_Display_Disp:
        g_api.dispcolorSetdevice();
        g_api.dispLayout(-1, -1);
        g_api.saveChOrder();
        break;
    case Btn_Display_SpotHd:
        g_api.spothdSetdevice();
        break;
    case Btn_Display_Spot:
        g_api.spotSetdevice();
        break;
    case Btn_Record_Record:
    case Btn_Record_Group:
    case Btn_Record_Schedule:
    case Btn_Record_Holiday:
        // The record pages refresh the encoder in one call, where pushChanged() puts a stop and a
        // start around all its pushes.
        g_api.encRefresh();
        break;
    case Btn_Record_Eventin:
        g_api.encRefresh();
        g_api.eventinSetdevice();
        break;
    case Btn_Device_Camera:
        g_api.camSetdevice(1);
        g_api.writeWebAccount();
        g_api.dispLayout(-1, -1);
        g_api.saveChOrder();
        break;
    case Btn_Device_Private:
        g_api.setPrivacy(-1, 1);
        break;
    case Btn_Device_Audio:
        g_api.audioSetdevice();
        break;
    case Btn_Device_Motion:
        g_api.motionSetdevice(1);
        break;
    case Btn_Device_Alarm:
        g_api.alarmSetdevice();
        break;
    case Btn_Device_Ptz:
        g_api.ptzSetdevice(-1, 1);
        // The page's own device comes first, then the other two; the controller and POS cases
        // below mirror this.
        if (all3) {
            g_api.controlSetdevice();
            g_api.posSetdevice();
        }
        break;
    case Btn_Device_Ctrl:
        g_api.controlSetdevice();
        if (all3) {
            g_api.posSetdevice();
            g_api.ptzSetdevice(-1, 1);
        }
        break;
    case Btn_Device_Pos:
        g_api.posSetdevice();
        if (all3) {
            g_api.controlSetdevice();
            g_api.ptzSetdevice(-1, 1);
        }
        break;
    case Btn_Network_Addr: {
        g_api.addrSetdevice();
        g_api.setNetPort(1, 0);
        // The UPnP switch belongs to the port group, so it is read from the working copy and not
        // from this page's copies.
        const int upnp = work<PropNetPort>(IDX_PROP_NETPORT)->upnp;
        if (upnp && !g_api.upnpSet(upnp, 0))
            failed("UPnP");
        break;
    }
    case Btn_Network_Ddns:
        g_api.ddnsSetdevice();
        break;
    case Btn_Network_Email:
        if (!g_api.emailSetdevice(1) && work<PropNetEmail>(IDX_PROP_NETEMAIL)->on)
            failed("E-mail");
        break;
    case Btn_Network_NetCtrl:
        g_api.netctrlSetdevice();
        break;
    case Btn_System_Dt: {
        const int diffNew = reinterpret_cast<PropDateTime *>(c.a[IDX_PROP_DATETIME].data())->diff;
        const int diffOld = reinterpret_cast<PropDateTime *>(c.b[IDX_PROP_DATETIME].data())->diff;
        // The encoder is stopped over both the date settings and the clock change, so recording
        // does not run across a jump in time.
        g_api.encStop();
        g_api.dtSetdevice(0);
        const bool timeSet = diffNew != diffOld;
        if (timeSet)
            g_api.setTime(diffNew);
        g_api.encStart();
        g_api.setNetPort(0, 0);
        if (timeSet) {
            QMutexLocker lock(&configLock());
            edit<PropDateTime>(IDX_PROP_DATETIME)->diff = 0;
            // No flush here: runOne() does it once this function returns.
            g_config->apply(IDX_PROP_DATETIME, nullptr, nullptr, 1);
        }
        break;
    }
    case Btn_System_User: {
        g_api.setUserInfo();
        g_api.camSetdevice(0);
        emit sg_autolock();
        g_api.writeWebAccount();
        g_api.ddnsSetdevice();
        g_api.setNetPort(0, 0);
        // Checks the working copy, already updated by apply(): an empty id means the account that
        // was logged in no longer exists.
        if (r.loginIdx >= 0 && r.loginIdx < PROP_MAX_USER
            && work<PropUser>(IDX_PROP_USER)->users[r.loginIdx].id[0] == '\0')
            emit sg_logoff();
        break;
    }
    case Btn_System_Strg:
        g_api.encStop();
        g_api.strgSetdevice();
        g_api.encStart();
        break;
    case Btn_System_Smart:
        g_api.smartSetdevice();
        break;
    default:
        break;
    }
}

void TSetupth::runImport(const Request &r)
{
    const QString name = r.text;
    int ok;
    {
        // The device description is the unit's still: an import brings
        // the settings only.
        QMutexLocker lock(&configLock());
        // Negative means the file was not accepted; the run then ends after the pop-up, with no
        // log entry and no preview.
        ok = g_config->reload(QStringLiteral("/backup/") + name);
    }
    if (ok < 0) {
        emit sg_status(SIG_STATE_UPDATE, QString(), TString::textById(Str_FailedInvalidConfigurationFile));
        return;
    }
    g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, TString::textUtf8ById(Str_ConfigurationImport), 1);
    emit sg_status(SIG_STATE_UPDATE, TString::textById(Str_ConfigurationImport), TString::textById(Str_Success));
    previewEdit();
    g_api.dispcolorSetdevice();
    g_api.dispLayout(-1, -1);
    g_api.saveChOrder();
}

void TSetupth::runDefault()
{
    {
        QMutexLocker lock(&configLock());
        // Like an import, this touches the edit copy only, so a later OK makes the values
        // effective and CANCEL takes them back.
        g_config->setdefault(IDX_PROP_ALL);
    }
    previewEdit();
    g_api.dispcolorSetdevice();
    g_api.dispLayout(-1, -1);
    g_api.saveChOrder();
    emit sg_repaint();
}

// Called after configLock() has been released. Only the OSD alpha travels as a value; the other
// previews carry just a code and fixed arguments.
void TSetupth::previewEdit()
{
    emit sg_preview(Act_OsdAlpha, edit<PropOsd>(IDX_PROP_OSD)->alpha, 0);
    emit sg_preview(Act_DispColor, -1, 0);
    emit sg_preview(Act_ColorApply, -1, 0);
    emit sg_preview(Act_AudioMon, 0, 0);
    emit sg_preview(Act_PtzDevice, 0, 0);
    emit sg_preview(Act_PrvApply, -1, 0);
}
