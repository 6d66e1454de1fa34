// Network events of the device library and the remote client's commands.
//
// The library's network thread calls runNet.  Command packets are checked
// and answered by the packet handler (tdvrapi-remote-packet.cpp); what they
// change is queued to the GUI thread, which makes the change once no apply
// runs (m_setupBusy clear), in the order the commands came.
#include "tdvrapi.h"

#include "fileops.h"
#include "tconfig.h"
#include "tdvrapi_p.h"
#include "tdvrth.h"
#include "tlog.h"
#include "tstring.h"
#include "unitpath.h"

#include <QByteArray>
#include <QDebug>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <sys/stat.h>

using Remote::RemoteChange;

namespace {

// infoBlock hands these records out byte for byte, with their sizeof as the reply length, so a
// field change that alters a size stops the build here instead of changing a reply.
static_assert(sizeof(TDVRAPI::CamSignal) * PROP_MAX_CH == 1216, "camera-check table");
static_assert(sizeof(TDVRAPI::NetText) == 256, "address texts");
static_assert(sizeof(TDVRAPI::ClientBlock) == 3344, "client information");
static_assert(sizeof(TDVRAPI::StrgSummary) == 1248, "storage summary");
static_assert(sizeof(TDVRAPI::SmartTable) == 448, "S.M.A.R.T. table");
static_assert(sizeof(UpnpResult) == 316 && sizeof(DdnsResult) == 548, "service results");

const int kPtzHoldTicks = 20;

QString text(int id)
{
    return TString::textById(unsigned(id));
}

// The real path of a file in the upload folder.
QString uploadPath(const std::string &name)
{
    // The name is joined as it stands, with nothing stripped from it, so callers must pass a bare
    // file name such as Remote::uploadName returns.
    return unitPath(QStringLiteral(DAL_NET_UPLOAD_DIR "/") + QString::fromStdString(name));
}

// A regular file (not a link) in a real upload folder; its size into *size.
bool regularUpload(const std::string &name, qint64 *size = nullptr)
{
    struct stat st;
    const QByteArray dir = QFile::encodeName(unitPath(QStringLiteral(DAL_NET_UPLOAD_DIR)));
    // lstat looks at a link itself and not at its target, so a link in place of the folder fails
    // S_ISDIR even when it points to a real directory. The file below gets the same treatment
    // through S_ISREG.
    if (lstat(dir.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    const QByteArray file = QFile::encodeName(uploadPath(name));
    if (lstat(file.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // The size is written only on success; on failure the caller's value stays, which is why
    // netFuend starts its own at -1.
    if (size)
        *size = qint64(st.st_size);
    return true;
}

// Returns a pointer into the store's edit copy (copy 0), so writes through it take effect at once.
// The cast is unchecked: T has to be the record type that belongs to idx.
template <class T>
T *editGroup(int idx)
{
    return static_cast<T *>(g_config->getgroup(idx, 0));
}

// Copies a record a command carries over its group in the edit copy.
template <class T>
void setEdit(int idx, const std::vector<unsigned char> &record)
{
    // A record of another size, including the empty one of a change without a record, leaves the
    // edit copy as it was, and the caller gets no sign of it.
    if (record.size() == sizeof(T))
        memcpy(editGroup<T>(idx), record.data(), sizeof(T));
}

// Clears the whole field first so that no tail of a longer old text remains, then copies at most
// size - 1 bytes to keep a terminator. A 20-character value in a 16-byte field ends up as 15
// characters and a zero. The size must be at least 1, as size - 1 would wrap at 0.
void copyText(char *field, size_t size, const std::string &value)
{
    memset(field, 0, size);
    memcpy(field, value.data(), qMin(value.size(), size - 1));
}

// One word of the upload report: the text after `key` up to the next
// blank, at most 63 bytes.
QByteArray reportField(const QByteArray &report, const char *key)
{
    // Takes the first place where the key occurs. In "fname:a.bin size:1200 ver:2" the key "size:"
    // is found at 12, the value starts at 17 and the blank at 21 ends it, giving "1200". A missing
    // key and a key with nothing after it both give an empty result.
    const int at = report.indexOf(key);
    if (at < 0)
        return QByteArray();
    const int from = at + int(strlen(key));
    int end = from;
    while (end < report.size() && report.at(end) != ' ' && report.at(end) != '\t' && report.at(end) != '\n')
        ++end;
    return report.mid(from, qMin(end - from, 63));
}

} // namespace

// What the packet handler reads of the unit and where its changes go.
class RemoteEnvApi : public Remote::RemoteEnv
{
public:
    // Keeps the pointer without owning it. Objects of this class are built on the stack for one
    // packet or one layout check, so the TDVRAPI outlives them.
    explicit RemoteEnvApi(TDVRAPI *api) : m_api(api) {}

    // The line goes through "%s" so that percent signs in it are printed and not taken as format
    // directives.
    void log(const char *line) override { qDebug("%s", line); }
    int cameras() override { return TDVRAPI::numVideos(); }
    int relays() override
    {
        // alarmouts is stored with an offset of 3: a value of 7 means 4 relays, and anything up to
        // 3 gives 0 after the clamp.
        return qBound(0, workGroup<PropDevices>(IDX_PROP_DEVICES)->alarmouts - 3, int(PROP_MAX_CH));
    }
    std::string model() override
    {
        const PropDevices *dev = workGroup<PropDevices>(IDX_PROP_DEVICES);
        // The length is bounded by the field, so a model text that fills it without a terminator
        // is not read past its end.
        return std::string(dev->model, qstrnlen(dev->model, sizeof dev->model));
    }
    // The getters here and below copy the whole group, so what the packet handler does with its
    // record does not reach the settings store.
    void colorEdit(PropColor *out) override { *out = *editGroup<PropColor>(IDX_PROP_COLOR); }
    void motionEdit(PropMotion *out) override { *out = *editGroup<PropMotion>(IDX_PROP_MOTION); }
    void alarmWork(PropAlarm *out) override { *out = *workGroup<PropAlarm>(IDX_PROP_ALARM); }
    void defaults(PropDefault *out) override { *out = *workGroup<PropDefault>(IDX_PROP_DEFAULT); }
    bool testRunning() override { return m_api->testRunning(); }
    void startRemoteTest() override { m_api->startRemoteTest(); }
    int takeResult(std::string *out) override
    {
        QString text;
        const int r = m_api->takeTestResult(&text);
        // The text is set only when a result was taken; 0 (queue empty) and -1 pass through with
        // *out untouched.
        if (r > 0)
            *out = text.toStdString();
        return r;
    }
    void layout(int *lay, int *page) override { m_api->layoutNow(lay, page); }
    bool layoutValid(int lay, int page) override
    {
        // The count is clamped so that layoutAt is not asked for an index beyond the layout table.
        // Pages count from 0: a layout with 4 pages accepts 0 to 3. numLayoutSwitch is asked only
        // once lay is known to exist.
        const int count = qBound(0, m_api->m_numLayout, int(DAL_VOUT_MAX_LAYOUT));
        bool known = false;
        for (int n = 0; n < count && !known; ++n)
            known = m_api->layoutAt(n) == lay;
        return known && page >= 0 && page < m_api->numLayoutSwitch(lay);
    }
    // This runs on the network thread: what the library reports is read
    // into local records, what the GUI thread keeps is read through its
    // copy; nothing the other threads use is written here.
    int infoBlock(int type, unsigned char *out, int size) override
    {
        TDVRAPI *a = m_api;
        // Each case fills a local record and lets put copy it out, so the result is the record's
        // full size, or -1 when the buffer is too small or the type has no block.
        switch (type) {
        case Remote::ActInfoCamera: {
            TDVRAPI::CamSignal table[PROP_MAX_CH];
            TDVRAPI::readCamSignals(table);
            return put(out, size, table, sizeof table);
        }
        case Remote::ActInfoMotion: {
            // The local grid takes its size from m_motionState, so the two stay equal if the
            // motion state grows.
            unsigned char grid[sizeof a->m_motionState];
            a->readMotionState(grid);
            return put(out, size, grid, sizeof grid);
        }
        case Remote::ActInfoPos: {
            // Zeroed first, so that an entry DalPosScan leaves alone goes out as 0 and not as
            // stale stack contents.
            int scan[8] = {};
            DalPosScan(scan);
            return put(out, size, scan, sizeof scan);
        }
        case Remote::ActInfoDhcp: {
            // The working copy's address texts follow in the GUI thread.
            QMetaObject::invokeMethod(a, [a] { a->checkIp(); }, Qt::QueuedConnection);
            // The queued checkIp is not waited for. The reply takes its texts from readNetText
            // directly and so does not depend on the working copy having been refreshed.
            TDVRAPI::NetText text;
            TDVRAPI::readNetText(&text);
            return put(out, size, &text, sizeof text);
        }
        case Remote::ActInfoUpnp: {
            UpnpResult r;
            // put sends the whole struct, padding included, so memset clears all of its bytes
            // before the library fills in what it has.
            memset(&r, 0, sizeof r);
            DalNeseGetUpnpResult(&r);
            return put(out, size, &r, sizeof r);
        }
        case Remote::ActInfoDdns: {
            DdnsResult r;
            memset(&r, 0, sizeof r);
            DalNeseGetDdnsResult(&r);
            return put(out, size, &r, sizeof r);
        }
        case Remote::ActInfoStatus: {
            TDVRAPI::ClientBlock info;
            TDVRAPI::readClientInfo(&info);
            return put(out, size, &info, sizeof info);
        }
        case Remote::ActInfoStrg: {
            const TDVRAPI::DiskView view = a->diskView();
            return put(out, size, &view.summary, sizeof view.summary);
        }
        case Remote::ActInfoSmart: {
            // Summary and S.M.A.R.T. replies both work on a local DiskView taken once, so the disk
            // list and its count come from the same view.
            const TDVRAPI::DiskView view = a->diskView();
            TDVRAPI::SmartTable table;
            TDVRAPI::readSmart(view.disks, view.count, &table, nullptr);
            return put(out, size, &table, sizeof table);
        }
        default:
            return -1;
        }
    }
    std::string webCode() override
    {
        TDVRAPI::ClientBlock info;
        TDVRAPI::readClientInfo(&info);
        return std::string(info.webCode, qstrnlen(info.webCode, sizeof info.webCode));
    }
    bool uploadedFile(const std::string &name) override { return regularUpload(name); }
    void queue(const RemoteChange &c) override { m_api->queueRemote(c); }
    void waitApply() override
    {
        // The reply waits for the apply this command asked for, ten
        // rounds at most.
        for (int k = 0; k < 10; ++k) {
            // Both conditions are needed: a change still in the queue has not set m_setupBusy yet,
            // but it already counts in remotePending. This must not run in the GUI thread, which
            // has to be free to work off the queue meanwhile.
            if (!m_api->m_setupBusy && m_api->remotePending() == 0)
                break;
            // qMax keeps a negative setting from turning into a huge unsigned sleep. With 200 ms
            // per round the wait ends after about 2 seconds, whether or not the apply has
            // finished.
            QThread::msleep(unsigned(qMax(0, m_api->m_remoteWaitMs)));
            qDebug("DNPC_RS_APP_APPLY setupBusy!! k:%d", k);
        }
    }

private:
    // Copies all or nothing: a buffer too small for the record gives -1 and stays unwritten, so no
    // cut-off record is ever reported as a block.
    static int put(unsigned char *out, int size, const void *src, size_t n)
    {
        if (n > size_t(size))
            return -1;
        memcpy(out, src, n);
        return int(n);
    }

    TDVRAPI *m_api;
};

// ---- network thread ----

int TDVRAPI::runNet(int type, void *packet, NetReply *reply, int extra)
{
    qDebug("runNet.. type:%04x ", unsigned(type));
    // The meaning of extra depends on the type: the valid flag for FU_END, the received byte count
    // for PACKET, the link state for LINK and the camera for PTZ_HOLD. Unknown types are ignored,
    // and the result is 0 in each case.
    switch (type) {
    case CBT_NET_SET:
        qDebug("============= runNetpack net set ============");
        // The library changed the network settings: the services follow
        // in the GUI thread.
        QMetaObject::invokeMethod(this, [this] { remoteNetSet(); }, Qt::QueuedConnection);
        break;
    case CBT_NET_FU_START:
        qDebug("CBT_NET_FU_START.. --1--");
        netFustart();
        break;
    case CBT_NET_FU_END: {
        // The report is copied at most 512 bytes long; one without its
        // end counts as no report.
        const char *report = static_cast<const char *>(packet);
        // qstrnlen gives 512 when no terminator lies in the first 512 bytes, so a text of 511
        // characters is the longest that counts.
        const size_t n = report ? qstrnlen(report, 512) : 0;
        const QByteArray copy = report && n < 512 ? QByteArray(report, int(n)) : QByteArray();
        // An empty copy forces valid to 0. netFuend still runs then, so that the end signals go
        // out for a failed upload too.
        netFuend(copy.constData(), copy.isEmpty() ? 0 : extra);
        break;
    }
    case CBT_NET_FU_STOP:
        emit sg_dvrNotify(SIG_STATE_UPDATE, 0, 0, 0, text(Str_Upgrade), text(Str_StopByUser));
        emit sg_dvrNotify(SIG_FU_STOP, 0, 0, 0, QString(), QString());
        break;
    case CBT_NET_PACKET:
        // The size is cast to int because a negative extra compared with an unsigned sizeof would
        // pass as a very large number. The packet has to hold at least its header before it is
        // handed on.
        if (extra < int(sizeof(NetPacket)) || !packet) {
            qDebug("runNet.. packet without its size");
            if (reply) {
                reply->len = 0;
            }
            break;
        }
        handleNetPacket(static_cast<const unsigned char *>(packet), size_t(extra), reply);
        break;
    case CBT_NET_LINK:
        emit sg_dvrNotify(SIG_NET_LINK, extra ? 1 : 0, 0, 0, QString(), QString());
        writeEventLog(extra ? LOG_NET_CABLE_CONNECTED : LOG_NET_CABLE_DISCONNECTED, nullptr, nullptr, 0);
        break;
    case CBT_NET_SETUP_START:
        writeEventLog(LOG_SETUP_START, nullptr, "(Remote)", 0);
        break;
    case CBT_NET_SETUP_STOP:
        writeEventLog(LOG_SETUP_STOP, nullptr, "(Remote)", 0);
        break;
    case CBT_NET_PTZ_HOLD:
        // Here extra is the camera number, and one outside the unit's cameras is dropped.
        if (extra >= 0 && extra < numVideos())
            holdPtzTour(extra, kPtzHoldTicks);
        break;
    default:
        break;
    }
    return 0;
}

int TDVRAPI::runNetpack(int cmd, int len, const unsigned char *payload, NetReply *reply)
{
    // A null payload is accepted only with length 0. The refusal empties the reply, so the caller
    // does not send what an earlier command left in it.
    if (len < 0 || (len > 0 && !payload)) {
        if (reply)
            reply->len = 0;
        return 0;
    }
    // Puts a command that arrives in separate parts back into packet form, so that it passes the
    // same checks as one from the network. A payload of 40 bytes gives hdr.len 40 and a size of
    // sizeof(NetPacket) + 40.
    QByteArray bytes(int(sizeof(NetPacket)), '\0');
    NetPacket hdr;
    hdr.reserved = 0;
    hdr.cmd = uint16_t(cmd);
    hdr.len = len;
    memcpy(bytes.data(), &hdr, sizeof hdr);
    bytes.append(reinterpret_cast<const char *>(payload), len);
    handleNetPacket(reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()), reply);
    return 0;
}

int TDVRAPI::handleNetPacket(const unsigned char *bytes, size_t size, NetReply *reply)
{
    // The handler's result, 0 or -1, is returned here, but runNet and runNetpack do not pass it
    // on; the client sees only the reply.
    RemoteEnvApi env(this);
    return Remote::handleRemotePacket(bytes, size, reply, env);
}

void TDVRAPI::netFustart()
{
    emit sg_dvrNotify(SIG_FU_START, 0, 0, 0, QString(), QString());
    emit sg_dvrNotify(SIG_STATE_START, 0, 0, 0, text(Str_Upgrade), text(Str_Downloading));
    qDebug("netFustart.. --1--");
}

void TDVRAPI::netFuend(const char *report, int valid)
{
    const QByteArray rep(report ? report : "");
    qDebug("netFuend!! szfustart:%s valid:%d", rep.constData(), valid);
    const QByteArray fname = reportField(rep, "fname:");
    const QByteArray sizeText = reportField(rep, "size:");
    const QByteArray version = reportField(rep, "ver:");
    qDebug("netFuend.. --1--");

    // Only a file of the upload folder is ever taken or removed.
    const std::string name = Remote::uploadName(fname.toStdString());
    // toLongLong leaves sizeOk false for a missing or non-numeric size, and actual stays -1 when
    // the file is absent, so neither case can meet the comparison that sets ready.
    bool sizeOk = false;
    const qint64 declared = sizeText.toLongLong(&sizeOk);
    qint64 actual = -1;
    const bool present = !name.empty() && regularUpload(name, &actual);

    // The image becomes the pending upgrade only when the library says it
    // is valid, the whole file is there and its upgrade tool unpacks: the
    // tool then runs on the new image after the restart.
    bool ready = valid && present && sizeOk && declared > 0 && actual == declared;
    if (ready) {
        const QString src = uploadPath(name);
        // The steps run in this order and the first failure skips the rest. The size is compared
        // again on the copy, since the check above looked only at the uploaded file.
        ready = FileOps::copyFileAtomic(src, unitPath("/dvr/fwr"), 0644)
                && QFileInfo(unitPath("/dvr/fwr")).size() == declared
                && FileOps::writeFileAtomic(unitPath("/dvr/fwr_ver"), version + '\n')
                && unpackUpgradeTool();
        if (!ready) {
            qWarning("netFuend.. staging the image failed");
            // Both files are removed whichever step failed, so that an image never stays behind
            // without its version or its unpacked tool.
            FileOps::removeFile(unitPath("/dvr/fwr"));
            FileOps::removeFile(unitPath("/dvr/fwr_ver"));
        }
        // The upload goes away on success as well as on failure; once staged, the copy under /dvr
        // is the one that counts.
        FileOps::removeFile(src);
    }
    if (valid && !ready)
        qWarning("netFuend.. upload refused: %s", name.empty() ? "outside the upload folder" : "incomplete");
    // Set before the end signals below, and also written as 0, so that a failed upload withdraws
    // the mark of an earlier good one.
    if (m_dvrTh)
        m_dvrTh->m_fwrValid = ready ? 1 : 0;

    const QString f = QString::fromUtf8(fname);
    const QString v = QString::fromUtf8(version);
    if (!ready) {
        emit sg_dvrNotify(SIG_STATE_END, 0, 0, 0, f, v);
        emit sg_dvrNotify(SIG_FU_END, 0, 0, 0, f, v);
        // Catches uploads refused before staging, for example a file of 4096 bytes declared as
        // 5000. After a failed staging the file has already been removed above.
        if (present)
            FileOps::removeFile(uploadPath(name));
        return;
    }
    // Set before the signal, so that a receiver of SIG_FU_END with 1 finds the flag in place.
    m_fUpgrade = 1;
    emit sg_dvrNotify(SIG_FU_END, 1, 0, 0, f, v);
}

// ---- GUI thread ----

void TDVRAPI::queueRemote(const RemoteChange &c)
{
    // Counted before the call is posted: otherwise waitApply on the network thread could see 0
    // while the change is still on its way to the GUI thread.
    m_remotePending.ref();
    // The lambda holds its own copy of the change, as the caller's object may be gone when the GUI
    // thread gets to it. Appending there keeps m_remoteQueue within one thread, so it needs no
    // lock.
    QMetaObject::invokeMethod(this, [this, c] {
        m_remoteQueue.append(c);
        runRemoteQueue();
    }, Qt::QueuedConnection);
}

void TDVRAPI::runRemoteQueue()
{
    while (!m_remoteQueue.isEmpty()) {
        // Tested again before each change, because the one just made may have started an apply. If
        // a Reload for page 8 is followed by a Run, the Reload sets m_setupBusy and the Run stays
        // queued until the flag clears.
        if (m_setupBusy) {
            // An apply runs: the changes wait for its end.
            if (!m_remoteRetry) {
                // One timer at a time: changes that arrive during the wait find m_remoteRetry set
                // and only join the queue.
                m_remoteRetry = true;
                QTimer::singleShot(100, this, [this] {
                    m_remoteRetry = false;
                    runRemoteQueue();
                });
            }
            return;
        }
        const RemoteChange c = m_remoteQueue.takeFirst();
        applyRemote(c);
        // Lowered only after applyRemote returns, so a Reload has set m_setupBusy before its
        // change stops counting as pending.
        m_remotePending.deref();
    }
}

void TDVRAPI::applyRemote(const RemoteChange &c)
{
    // Without a settings store the change is dropped; runRemoteQueue still lowers the pending
    // count, so waitApply is not held up by it.
    if (!g_config)
        return;
    switch (c.kind) {
    case RemoteChange::Reload: {
        // The file is checked again here: the settings store takes only a
        // regular file of the upload folder.
        const QString unit = QStringLiteral(DAL_NET_UPLOAD_DIR "/") + QString::fromStdString(c.name);
        if (g_config->reload(unit) < 0) {
            // Refused (another unit's file, or one cut short): no setup
            // step runs on what the edit copy holds, and no apply waits.
            qDebug("applyRemote WARNING!! settings file refused, no setup step: %s", c.name.c_str());
            // Clearing the flag lets the rest of the queue run and ends the wait of an APPLY
            // command.
            m_setupBusy = 0;
        } else {
            // A page id marks an apply as running before the event goes out, which holds back the
            // changes queued behind it. Type 1, the OK, leaves the flag alone.
            if (c.type != 1)
                m_setupBusy = 1;
            notifyEvent(SIG_NET_SETUP, 0, 0, c.type);
        }
        // The uploaded file serves for one reload only and is removed whether it was taken or
        // refused.
        FileOps::removeFile(unitPath(unit));
        break;
    }
    case RemoteChange::Cancel:
        notifyEvent(SIG_NET_SETUP, 0, 0, 2);
        break;
    case RemoteChange::Run: {
        switch (c.type) {
        case Remote::ActOsdAlpha:
            editGroup<PropOsd>(IDX_PROP_OSD)->alpha = c.val1;
            break;
        case Remote::ActColorApply:
            setEdit<PropColor>(IDX_PROP_COLOR, c.record);
            break;
        case Remote::ActColorBright:
        case Remote::ActColorContrast:
        case Remote::ActColorSaturation:
        case Remote::ActColorHue:
            if (c.val1 >= 0 && c.val1 < numVideos()) {
                unsigned char *item = reinterpret_cast<unsigned char *>(&editGroup<PropColor>(IDX_PROP_COLOR)->data[c.val1]);
                // Actions 40 to 43 select bytes 0 to 3 of the item, so ActColorSaturation (42)
                // writes byte 2. This relies on PropColorItem starting with four one-byte values
                // in the order of the action numbers; reordering either side breaks it.
                item[c.type - Remote::ActColorBright] = static_cast<unsigned char>(c.val2 & 0xff);
            }
            break;
        case Remote::ActDispColor: {
            PropDisplay *d = editGroup<PropDisplay>(IDX_PROP_DISPLAY);
            // The index follows the order bri, sat, hue, con, which differs from the order of the
            // ActColor actions above.
            int *field[4] = {&d->bri, &d->sat, &d->hue, &d->con};
            if (c.val1 >= 0 && c.val1 < 4)
                *field[c.val1] = c.val2;
            break;
        }
        case Remote::ActPrvApply:
            setEdit<PropPrivate>(IDX_PROP_PRIVATE, c.record);
            setPrivacy(c.val1, 0);
            break;
        case Remote::ActAudioMon:
            setEdit<PropAudio>(IDX_PROP_AUDIO, c.record);
            break;
        case Remote::ActMotionArea:
        case Remote::ActMotionSens:
            setEdit<PropMotion>(IDX_PROP_MOTION, c.record);
            setMotion(c.val1);
            break;
        case Remote::ActMotionView:
            setMotionTrace(c.val1);
            break;
        case Remote::ActPtzDevice:
            setEdit<PropPtz>(IDX_PROP_PTZ, c.record);
            break;
        default:
            break;
        }
        // Sent after the edit copy is updated, so receivers find the new values there. Actions
        // without a case above, such as the PTZ tests, store nothing and consist of this event
        // alone.
        notifyEvent(SIG_NET_RS_SET, c.val1, c.val2, c.type);
        break;
    }
    case RemoteChange::Test:
        // Only these four groups may bring a record. With group -1 nothing is stored and the test
        // event still goes out.
        switch (c.group) {
        case IDX_PROP_NETPORT:
            setEdit<PropNetPort>(c.group, c.record);
            break;
        case IDX_PROP_NETDDNS:
            setEdit<PropNetDdns>(c.group, c.record);
            break;
        case IDX_PROP_NETEMAIL:
            setEdit<PropNetEmail>(c.group, c.record);
            break;
        case IDX_PROP_DATETIME:
            setEdit<PropDateTime>(c.group, c.record);
            break;
        default:
            break;
        }
        notifyEvent(SIG_NET_RS_TEST, c.val1, c.val2, c.type);
        break;
    case RemoteChange::ColorSet:
        // The record is a single camera's item here, not the whole COLOR group as with
        // ActColorApply, hence the separate size check.
        if (c.val1 >= 0 && c.val1 < numVideos() && c.record.size() == sizeof(PropColorItem)) {
            PropColorItem &it = editGroup<PropColor>(IDX_PROP_COLOR)->data[c.val1];
            memcpy(&it, c.record.data(), sizeof it);
            // The second argument numbers the component as 0 bri, 1 sat, 2 hue, 3 con. It is not
            // the byte offset used for the ActColor actions, where 1 is contrast.
            DalVinSetCSC(c.val1, 0, it.bri);
            DalVinSetCSC(c.val1, 3, it.con);
            DalVinSetCSC(c.val1, 1, it.sat);
            DalVinSetCSC(c.val1, 2, it.hue);
        }
        break;
    case RemoteChange::ColorRevert: {
        PropColor *edit = editGroup<PropColor>(IDX_PROP_COLOR);
        const PropColor *work = workGroup<PropColor>(IDX_PROP_COLOR);
        const int videos = numVideos();
        // ColorSet passes its values to DalVinSetCSC as well as to the edit copy, so undoing it
        // takes both steps. Entries beyond the unit's cameras are left alone.
        for (int ch = 0; ch < videos; ++ch) {
            edit->data[ch] = work->data[ch];
            DalVinSetCSC(ch, 0, edit->data[ch].bri);
            DalVinSetCSC(ch, 3, edit->data[ch].con);
            DalVinSetCSC(ch, 1, edit->data[ch].sat);
            DalVinSetCSC(ch, 2, edit->data[ch].hue);
        }
        break;
    }
    case RemoteChange::ColorApply:
        emit sg_dvrNotify(SIG_NET_COLOR_APPLY, 0, 0, c.type, QString(), QString());
        break;
    case RemoteChange::Layout: {
        // The layouts may have changed since the command was checked.
        RemoteEnvApi env(this);
        // A layout or page that no longer exists is dropped without an answer, since the reply to
        // the command was not held for this step.
        if (env.layoutValid(c.val1, c.val2))
            dispLayout(c.val1, c.val2);
        break;
    }
    case RemoteChange::Panic:
        emit sg_dvrNotify(SIG_IO_PANIC, c.val1, 0, 0, QString(), QString());
        break;
    case RemoteChange::Network: {
        // Working copy (1) and edit copy (0) get the same values; if only one were written, the
        // edit copy would still hold the old addresses for the next setup step to work on.
        for (int copy : {1, 0}) {
            PropNetAddr *a = static_cast<PropNetAddr *>(g_config->getgroup(IDX_PROP_NETADDR, copy));
            a->dnsauto = 0;
            a->dhcp = short(c.dhcp);
            copyText(a->ip, sizeof a->ip, c.addr[0]);
            copyText(a->mask, sizeof a->mask, c.addr[1]);
            copyText(a->gate, sizeof a->gate, c.addr[2]);
            copyText(a->dns, sizeof a->dns, c.addr[3]);
            PropNetPort *p = static_cast<PropNetPort *>(g_config->getgroup(IDX_PROP_NETPORT, copy));
            // One port number serves watch, search and setup. The cast keeps the low 16 bits, so
            // 40000 is stored as -25536 and comes back as 40000 only through an unsigned 16-bit
            // type.
            p->watch = p->search = p->setup = short(c.port);
            p->web = short(c.webPort);
        }
        // Runs only after both copies are complete. Saving follows for just the two groups changed
        // here, and flush comes after both saves so that one call covers them.
        addrSetdevice();
        setNetPort(1, 1);
        g_config->save(IDX_PROP_NETADDR);
        g_config->save(IDX_PROP_NETPORT);
        g_config->flush();
        break;
    }
    default:
        break;
    }
}

void TDVRAPI::remoteNetSet()
{
    // checkIp goes first because it brings the working copy's address texts up to date; the
    // services are set after it, and the signal goes out once all of them have been called.
    checkIp();
    upnpSet(workGroup<PropNetPort>(IDX_PROP_NETPORT)->upnp, 1);
    ddnsSetdevice();
    dtSetdevice(1);
    emit sg_dvrNotify(SIG_NET_DHCP, 0, 0, 0, QString(), QString());
}
