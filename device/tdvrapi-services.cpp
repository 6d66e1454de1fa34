// UPnP port mapping, notification e-mail and NTP: the settings pushes, the
// one-off tests (one network test at a time, shared with DDNS), the UPnP
// result text and the e-mail lines of alarm and disk events.  The e-mail
// account's password goes to the library only; it is never logged.
#include "tdvrapi.h"

#include "optionlists.h"
#include "tdvrapi_p.h"
#include "tstring.h"

#include <QDebug>
#include <QTimer>

#include <cstring>

namespace {

// Looks up a UI string by id. The cast is there because the ids reach this helper as int while
// textById takes an unsigned number.
QString text(int id)
{
    return TString::textById(unsigned(id));
}

// The array size bounds the scan, so a settings field filled to its last byte, with no terminating
// zero, is still read correctly.
template <size_t N>
QByteArray field(const char (&f)[N])
{
    return QByteArray(f, int(qstrnlen(f, N)));
}

// qstrncpy always ends the copy with a zero, so at most N - 1 bytes of the text arrive and a
// longer text is cut.
template <size_t N>
void putText(char (&dst)[N], const QByteArray &t)
{
    qstrncpy(dst, t.constData(), N);
}

// UTF-8 cut to at most n bytes on a character boundary.
QByteArray cutUtf8(const QByteArray &s, int n)
{
    if (s.size() <= n)
        return s;
    // Bytes of the form 10xxxxxx continue a character. If the first byte to be dropped is one, the
    // cut would split a character, so it moves back to the lead byte. With the bytes 61 C3 A9 and
    // n = 2, s.at(2) is A9, n becomes 1 and only "a" is kept.
    while (n > 0 && (static_cast<unsigned char>(s.at(n)) & 0xC0) == 0x80)
        --n;
    return s.left(n);
}

// Shared by the settings push and the test, so both hand the library the same account. The
// sender's display name comes from the address group, the rest from the e-mail group.
void buildEmail(const PropNetEmail *em, const PropNetAddr *addr, EmailCfg *cfg)
{
    memset(cfg, 0, sizeof *cfg);
    cfg->interval = g_config->getvaluefromindex(IDX_DATA_EMAIL_DUR, em->dur);
    putText(cfg->server, field(em->server));
    // A port no server can have is the mail port.
    cfg->port = em->port >= 1 && em->port <= 65535 ? em->port : 25;
    putText(cfg->name, field(addr->dvr_name));
    putText(cfg->from, field(em->from));
    cfg->authOn = em->authOn ? 1 : 0;
    cfg->sslOn = em->sslOn ? 1 : 0;
    putText(cfg->id, field(em->id));
    putText(cfg->pw, field(em->pw));
    putText(cfg->to, field(em->to));
}

// Upnp push and test both take their four ports from here, so a test asks for the same mapping
// that a push would set.
UpnpPorts portsOf(const PropNetPort *p)
{
    UpnpPorts ports;
    ports.watch = p->watch;
    ports.search = p->search;
    ports.setup = p->setup;
    ports.web = p->web;
    return ports;
}

QString stamp(int y, int mo, int d, int h, int mi, int s)
{
    return g_config->datestr(y, mo, d) + QLatin1Char(' ') + g_config->timestr(h, mi, s);
}

} // namespace

// ---- the network-test pattern ----

int TDVRAPI::beginNetTest(const QString &title)
{
    // When refused, the running test keeps its title and serial, and the user only sees the busy
    // text.
    if (!startTest(title)) {
        emit sg_dvrNotify(SIG_STATE_START, 0, 0, 0, title, text(Str_DvrBusy));
        return 0;
    }
    // Gives each started test its own number, which lets a timer left over from an earlier test
    // recognise that it is out of date.
    ++m_netTestSerial;
    emit sg_dvrNotify(SIG_STATE_START, 0, 0, 0, title, text(Str_PleaseWait));
    return 1;
}

// Common end for a test that failed here. The reason is shown first, then the state is freed, then
// the notice is closed. With keepResult the reason is also queued, but endTest does that only for
// a remotely requested test.
void TDVRAPI::failNetTest(const QString &title, const QString &why, bool keepResult)
{
    emit sg_dvrNotify(SIG_STATE_UPDATE, 0, 0, 0, title, why);
    endTest(keepResult ? &why : nullptr);
    emit sg_dvrNotify(SIG_STATE_END, 2000, 0, 0);
}

// Check and claim happen under one lock, so two callers cannot both get the test. It never waits:
// a second caller gets false at once.
bool TDVRAPI::startTest(const QString &title)
{
    std::lock_guard<std::mutex> lock(m_testLock);
    if (m_nTest)
        return false;
    m_nTest = 1;
    m_netTestTitle = title;
    return true;
}

// The result must be queued before m_nTestNet is cleared, since that flag decides whether anyone
// is collecting. The queue itself stays, so a remote caller can still fetch results after the end.
void TDVRAPI::endTest(const QString *result)
{
    std::lock_guard<std::mutex> lock(m_testLock);
    if (result && m_nTestNet)
        m_testResults << *result;
    m_nTest = 0;
    m_nTestNet = 0;
}

void TDVRAPI::addTestResult(const QString &text)
{
    std::lock_guard<std::mutex> lock(m_testLock);
    if (m_nTestNet)
        m_testResults << text;
}

// Only a snapshot, as the state may change once the lock is released. To claim a test, rely on
// startTest, not on this.
bool TDVRAPI::testRunning() const
{
    std::lock_guard<std::mutex> lock(m_testLock);
    return m_nTest != 0;
}

// Marks the results as wanted and drops those of an earlier run. It does not claim the test
// itself. A result that arrives before this call is not queued.
void TDVRAPI::startRemoteTest()
{
    std::lock_guard<std::mutex> lock(m_testLock);
    m_nTestNet = 1;
    m_testResults.clear();
}

// Returns 1 with the oldest result, 0 while a remote test is still open with nothing queued, and
// -1 when nothing more will come. The queue is looked at first, so results of a test that has
// already ended are delivered before the -1.
int TDVRAPI::takeTestResult(QString *text)
{
    std::lock_guard<std::mutex> lock(m_testLock);
    if (!m_testResults.isEmpty()) {
        *text = m_testResults.takeFirst();
        return 1;
    }
    return m_nTestNet ? 0 : -1;
}

// A service that never answers would leave every later test "busy": after
// the bound the test fails and the state is free again.
void TDVRAPI::startNetTestBound(const QString &title)
{
    const int serial = m_netTestSerial;
    // With this object as context, Qt drops the timer if the object is destroyed. Serial and title
    // are captured by value, as they must outlive this call.
    QTimer::singleShot(qMax(0, m_netTestBoundMs), this, [this, serial, title] {
        // If test 4 has ended and test 5 is running when test 4's timer fires, the serials differ
        // and test 5 is left alone.
        if (!testRunning() || serial != m_netTestSerial)
            return;
        qDebug("network test without an answer: failed");
        failNetTest(title, text(Str_Failed), true);
    });
}

bool TDVRAPI::foreignTestResult(const QString &title) const
{
    // A test of no known service (never started here) takes any answer.
    std::lock_guard<std::mutex> lock(m_testLock);
    // The title stays set after a test ends, so m_nTest has to be checked too. During an NTP test
    // a result with the e-mail title is foreign; with no test running, none is.
    return m_nTest && !m_netTestTitle.isEmpty() && title != m_netTestTitle;
}

// ---- UPnP ----

bool TDVRAPI::upnpSet(int on, int copy)
{
    const PropNetPort *p = static_cast<PropNetPort *>(g_config->getgroup(IDX_PROP_NETPORT, copy ? 1 : 0));
    qDebug("upnpSet.. f:%d watch:%d search:%d setup:%d web:%d", on, p->watch, p->search, p->setup, p->web);
    // Switched off, nothing is sent to the library, so false means either off or a failed call.
    if (on == 0)
        return false;
    const UpnpPorts ports = portsOf(p);
    return DalNeseSetUpnp(&ports) >= 0;
}

// Returns 0 only when another test is running. A request the library refuses still gives 1,
// because the user has already been told of the failure.
int TDVRAPI::testUpnp()
{
    qDebug("======== TDVRAPI::testUpnp  m_nTest:%d ============", testRunning());
    const QString title = text(Str_UpnpTest);
    if (!beginNetTest(title))
        return 0;
    qDebug("======== TDVRAPI::testUpnp emit sg_dvrNotify ============");
    const UpnpPorts ports = portsOf(static_cast<PropNetPort *>(g_config->getgroup(IDX_PROP_NETPORT, 0)));
    if (DalNeseTestUpnp(&ports) < 0) {
        failNetTest(title, text(Str_Failed), false);
        return 1;
    }
    startNetTestBound(title);
    return 1;
}

void TDVRAPI::checkUpnp(QString &out)
{
    qDebug("=========== TDVRAPI : checkUpnp ==============");
    memset(&m_upnpResult, 0, sizeof m_upnpResult);
    DalNeseGetUpnpResult(&m_upnpResult);
    const UpnpResult &r = m_upnpResult;
    const QString addr = QString::fromUtf8(r.addr, int(qstrnlen(r.addr, sizeof r.addr)));
    if (r.result == 0) {
        out = text(Str_Success) + QLatin1String(" [") + addr + QLatin1Char(']');
    } else {
        out = text(Str_Failed) + QLatin1Char(' ');
        int failed = -1;
        for (int i = 0; i < 4; ++i) {
            qDebug("NESE_TYPE_UPNP_SET pi:%d port:%d success:%d", i, r.port[i], r.ok[i]);
            // Port 0 counts as unused and is skipped. With ports 0 and 9000, both not ok, index 1
            // is reported as "Port 9000". If no port is to blame, the text shows the address
            // instead.
            if (r.port[i] != 0 && r.ok[i] == 0) {
                failed = i;
                break;
            }
        }
        if (failed >= 0)
            out += QLatin1String(" [") + text(Str_Port) + QLatin1Char(' ') + QString::number(r.port[failed])
                   + QLatin1Char(']');
        else
            out += QLatin1String(" [") + text(Str_Ip) + QLatin1Char(' ') + addr + QLatin1Char(']');
    }
    // The time comes from the result itself, not from the clock at the moment of display.
    out += QLatin1String(" [") + stamp(r.year, r.month, r.day, r.hour, r.minute, r.second) + QLatin1Char(']');
}

// ---- e-mail ----

int TDVRAPI::emailSetdevice(int copy)
{
    const int c = copy ? 1 : 0;
    const PropNetEmail *em = static_cast<PropNetEmail *>(g_config->getgroup(IDX_PROP_NETEMAIL, c));
    const PropNetAddr *addr = static_cast<PropNetAddr *>(g_config->getgroup(IDX_PROP_NETADDR, c));
    if (!em->on)
        return 0;
    EmailCfg cfg;
    buildEmail(em, addr, &cfg);
    const int r = DalNeseSetEmail(&cfg);
    memset(cfg.pw, 0, sizeof cfg.pw);
    qDebug("DalNeseSetEmail => %d", r);
    // Here 1 means success, and only an answer of exactly 0 from the library counts. A 0 is also
    // returned when e-mail is switched off.
    return r == 0 ? 1 : 0;
}

int TDVRAPI::testEmail()
{
    qDebug("======== TDVRAPI::testEmail m_nTest:%d ============", testRunning());
    const QString title = text(Str_EMailTest);
    if (!beginNetTest(title))
        return 0;
    qDebug("======== TDVRAPI::testEmail emit sg_dvrNotify ============");
    // The settings go to the library before the test. E-mail switched off ends here as well, with
    // the invalid-setting text.
    if (emailSetdevice(0) == 0) {
        failNetTest(title, text(Str_FailedInvalidSetting), true);
        return 1;
    }
    EmailCfg cfg;
    buildEmail(static_cast<PropNetEmail *>(g_config->getgroup(IDX_PROP_NETEMAIL, 0)),
               static_cast<PropNetAddr *>(g_config->getgroup(IDX_PROP_NETADDR, 0)), &cfg);
    const int r = DalNeseTestEmail(&cfg);
    memset(cfg.pw, 0, sizeof cfg.pw);
    qDebug("DalNeseTestEmail => %d", r < 0 ? 1 : 0);
    if (r < 0) {
        failNetTest(title, text(Str_Failed), true);
        return 1;
    }
    startNetTestBound(title);
    return 1;
}

// The meaning of camera depends on type: a channel index from 0 for sensor, motion, video loss and
// text-in, a disk mask for the S.M.A.R.T. error, and unused for overheating.
void TDVRAPI::writeEmailLog(int type, int camera, int on, const QString &posText)
{
    const PropNetEmail *em = workGroup<PropNetEmail>(IDX_PROP_NETEMAIL);
    if (!em->on)
        return;

    // Stays null for the disk events, and the code below uses that to tell them from channel
    // events.
    const unsigned char *flags = nullptr;
    int nameId = 0;
    bool image = false;
    switch (type) {
    case SIG_IO_SENSOR: flags = em->sensor; nameId = Str_Sensor; image = true; break;
    case SIG_VIN_MD: flags = em->motion; nameId = Str_Motion; image = true; break;
    case SIG_VIN_VL: flags = em->vloss; nameId = Str_Videoloss; break;
    case SIG_POS_TEXTIN: flags = em->txtin; nameId = Str_Pos; image = true; break;
    case SIG_SMART_ERROR: nameId = Str_Smart; break;
    case SIG_SMART_TEMP: nameId = Str_Overheating; break;
    default: return;
    }

    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray when = stamp(now.date().year(), now.date().month(), now.date().day(),
                                  now.time().hour(), now.time().minute(), now.time().second()).toUtf8();
    const QByteArray name = cutUtf8(text(nameId).toUtf8(), 99);
    QList<QByteArray> lines;

    if (flags) {
        const int ch = camera < 0 ? 0 : camera;
        // A channel not ticked for this event leaves the whole method, so no text-in receipt or
        // image is added either.
        if (ch >= PROP_MAX_CH || !flags[ch])
            return;
        lines << when + ' ' + name + QByteArray("[CH ") + QByteArray::number(ch + 1).rightJustified(2, '0')
                     + "] : " + (on ? "ON" : "OFF");
    } else {
        // Every disk, numbered as the user sees them (from 1).  The S.M.A.R.T.
        // error message carries the disks as a mask.
        if (!em->smartOn)
            return;
        if (type == SIG_SMART_ERROR) {
            // Bit 0 is the first disk: mask 5 gives lines for HDD1 and HDD3. A negative value is
            // taken as disk 1, and 0 gives no line.
            const unsigned mask = camera < 0 ? 1u : unsigned(camera);
            for (int k = 0; k < 16; ++k)
                if (mask & (1u << k))
                    lines << when + ' ' + name + " : HDD" + QByteArray::number(k + 1) + " error";
        } else {
            const PropSmart *sm = workGroup<PropSmart>(IDX_PROP_SMART);
            const int limit = g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, sm->heat);
            for (int k = 0; k < 16; ++k) {
                // Only a temperature above the limit is reported: with a limit of 50, a disk at 50
                // is left out and one at 51 is listed.
                if (!m_smartTable.valid[k] || m_smartTable.temp[k] <= limit)
                    continue;
                lines << when + ' ' + name + " : "
                             + QString::asprintf("HDD%d (%d'C/%d'C)", k + 1, m_smartTable.temp[k], limit).toUtf8();
            }
        }
    }

    for (QByteArray line : lines) {
        line = cutUtf8(line, 255);
        qDebug("writeEmailLog.. ##%s##", line.constData());
        if (!line.isEmpty())
            DalNeseAddEmailText(line.constData());
    }
    if (lines.isEmpty())
        qDebug("writeEmailLog.. ####");
    // The receipt text is added once, when the text-in event ends, framed by separator lines. It
    // does not pass through the 255-byte cut.
    if (type == SIG_POS_TEXTIN && on == 0 && !posText.isEmpty()) {
        static const char sep[] = "================================================";
        DalNeseAddEmailText(sep);
        DalNeseAddEmailText(posText.toLatin1().constData());
        DalNeseAddEmailText(sep);
    }
    // Video loss never sets image, so it sends text only.
    if (image && em->imageOn && flags)
        DalNeseAddEmailImage(camera < 0 ? 0 : camera);
}

// ---- NTP ----

int TDVRAPI::syncNtp()
{
    qDebug("======== TDVRAPI::syncNtp m_nTest:%d ============", testRunning());
    const QString title = text(Str_NtpSync);
    if (!beginNetTest(title))
        return 0;
    const PropDateTime *dt = static_cast<PropDateTime *>(g_config->getgroup(IDX_PROP_DATETIME, 0));
    // The library's answer to the request itself is not what counts: the
    // result event ends the test, or the bound does.
    DalNeseTestNtp(field(dt->server).constData());
    // Started whatever the request returned, so a request that failed outright is also ended by
    // the bound.
    startNetTestBound(title);
    return 1;
}
