// Network-service events: NTP, DDNS, UPnP and e-mail results as clock
// messages, status pop-up texts, setup-page texts and log entries, made in
// the GUI thread.
#include "tdvrapi.h"

#include "tlog.h"
#include "tquickopt.h"
#include "tstring.h"

#include <QDebug>

#include <cstdlib>
#include <ctime>

namespace {

// Turns each network-service result into messages for the windows, a log entry or a stored time
// difference. runNese may be called on any thread: it copies its arguments and passes them through
// inGuiThread to neseEvent, which does the work. There a first switch names the test that a result
// belongs to, so that a late one can be dropped, and a second switch acts on the event. Test
// results share one sequence: set title and body, show the pop-up, end the test, then close the
// pop-up.
QString text(int id)
{
    return TString::textById(unsigned(id));
}

// The log record keeps 39 bytes of contents: the parentheses and 37
// bytes of text, cut on a character boundary.
QByteArray emailLogText(const QString &s)
{
    // The limit counts UTF-8 bytes, not characters, so the cut is made on the encoded text.
    QByteArray out = s.toUtf8();
    const int room = 37;
    if (out.size() <= room)
        return out;
    // out.at(n) is the first byte dropped; stepping back while it is a continuation byte keeps the
    // last character whole. A two-byte character at 36 and 37 moves the cut from 37 to 36.
    int n = room;
    while (n > 0 && (static_cast<unsigned char>(out.at(n)) & 0xC0) == 0x80)
        --n;
    return out.left(n);
}

} // namespace

int TDVRAPI::runNese(int type, int *info, char *state)
{
    // Only the first integer is used, and a null info counts as 0.
    const int info0 = info ? info[0] : 0;
    qDebug("TDVRAPI::runNese.. type:%d info:%08x state:%s", type, unsigned(info0), state ? state : "");
    // The library's texts are copied; the results, the test state and the
    // pop-up texts belong to the GUI thread.
    const bool hasState = state != nullptr;
    // hasState travels along because a null state and an empty text both give an empty QString,
    // and the e-mail failure case tells them apart.
    const QString text = hasState ? QString::fromUtf8(state) : QString();
    // Runs at once when already in the GUI thread; otherwise it is queued, and the messages it
    // raises are posted too.
    inGuiThread([this, type, info0, hasState, text] { neseEvent(type, info0, hasState, text); });
    return 0;
}

void TDVRAPI::neseEvent(int type, int info0, bool hasState, const QString &state)
{
    QString title;
    QString body = state;

    // These helpers hold title and body by reference, so they use the values at the time of the
    // call: both must be set before popup().
    auto endTest = [this, &body] { this->endTest(&body); };
    auto close = [this] { dvrNotify(SIG_STATE_END, 2000, 0, 0); };
    auto popup = [this, &title, &body] { dvrNotify(SIG_STATE_UPDATE, 0, 0, 0, title, body); };

    // A test result that comes after its test's bound, while another
    // service's test runs, must not end that test with its answer.
    QString resultOf;
    // The title text serves as the name of the test. Events that are no test result leave resultOf
    // empty and skip the check below.
    switch (type) {
    case CBT_NESE_NTP_TEST_OK:
    case CBT_NESE_NTP_TEST_FAIL:
        resultOf = text(Str_NtpSync);
        break;
    case CBT_NESE_DDNS_TEST_OK:
    case CBT_NESE_DDNS_TEST_FAIL:
        resultOf = text(Str_DdnsTest);
        break;
    case CBT_NESE_EMAIL_TEST_OK:
    case CBT_NESE_EMAIL_TEST_FAIL:
        resultOf = text(Str_EMailTest);
        break;
    case CBT_NESE_UPNP_TEST_OK:
    case CBT_NESE_UPNP_TEST_FAIL:
        resultOf = text(Str_UpnpTest);
        break;
    default:
        break;
    }
    if (!resultOf.isEmpty() && foreignTestResult(resultOf)) {
        qDebug("TDVRAPI::runNese.. late result type:%d of an earlier test dropped", type);
        // The time it brings is still right.
        if (type == CBT_NESE_NTP_TEST_OK
            && std::llabs(static_cast<long long>(info0) - static_cast<long long>(time(nullptr))) > 3)
            notifyEvent(SIG_NTP_TIMESYNC, info0, 4);
        return;
    }

    switch (type) {
    case CBT_NESE_NTP_SET:
        notifyEvent(SIG_NTP_TIMECHANGE, info0, 4);
        break;
    case CBT_NESE_NTP_TEST_OK: {
        const long long now = static_cast<long long>(time(nullptr));
        // Up to 3 seconds of difference is left alone: 1003 against 1000 changes nothing, 1004
        // asks for a sync. The operands are widened first so that the subtraction can't overflow
        // an int.
        if (std::llabs(static_cast<long long>(info0) - now) > 3)
            notifyEvent(SIG_NTP_TIMESYNC, info0, 4);
        title = text(Str_NtpSync);
        body = text(Str_Success);
        popup();
        endTest();
        close();
        break;
    }
    case CBT_NESE_NTP_TEST_FAIL:
        title = text(Str_NtpSync);
        body = text(Str_Failed);
        popup();
        endTest();
        close();
        break;
    case CBT_NESE_TIMEDIFF:
        if (m_quickOpt) {
            m_quickOpt->setTimeDiffMilli(info0);
            saveQuickOptLater();
        }
        break;
    // An update, unlike a test result, goes to the setup page under the setup title and opens no
    // pop-up, so there is none to close. It still calls endTest with the service's text.
    case CBT_NESE_DDNS_UPDATE:
    case CBT_NESE_DDNS_UPDATE2:
        qDebug("CBT_NESE_DDNS_UPDATE%d", type == CBT_NESE_DDNS_UPDATE ? 1 : 2);
        title = text(Str_Setup);
        checkDdns(body);
        dvrNotify(SIG_NET_DDNS, 0, 0, 0, title, body);
        endTest();
        break;
    case CBT_NESE_DDNS_TEST_OK:
    case CBT_NESE_DDNS_TEST_FAIL:
        title = text(Str_DdnsTest);
        body = text(type == CBT_NESE_DDNS_TEST_OK ? Str_Success : Str_Failed);
        checkDdns(body);
        dvrNotify(SIG_NET_DDNS, 0, 0, 0, title, body);
        popup();
        endTest();
        close();
        break;
    case CBT_NESE_EMAIL_SENT:
        dvrNotify(SIG_NESE_EMAIL, 0, 0, 0, QString(), body);
        break;
    case CBT_NESE_EMAIL_FAIL: {
        QString why;
        // No text gives the plain failure message, the service's timeout text is replaced by a
        // translated one, and other texts are logged as they came.
        if (!hasState)
            why = text(Str_Failed);
        else if (body.contains(QLatin1String("Failed!! EMAIL Timeout!!")))
            why = text(Str_FailedTimeout);
        else
            why = body;
        // The 1 makes writeEventLog add the parentheses, which with 37 bytes of text fill the 39
        // the record keeps.
        writeEventLog(LOG_EMAIL_SEND, nullptr, emailLogText(why).constData(), 1);
        break;
    }
    case CBT_NESE_EMAIL_TEST_OK:
    case CBT_NESE_EMAIL_TEST_FAIL:
        title = text(Str_EMailTest);
        body = text(type == CBT_NESE_EMAIL_TEST_OK ? Str_Success : Str_Failed);
        popup();
        endTest();
        close();
        break;
    case NESE_TYPE_UPNP_SET:
    case NESE_TYPE_UPNP_SET2:
        title = text(Str_Setup);
        checkUpnp(body);
        dvrNotify(SIG_NET_UPNP, 1, 0, 0, title, body);
        endTest();
        break;
    case CBT_NESE_UPNP_TEST_OK:
    case CBT_NESE_UPNP_TEST_FAIL:
        title = text(Str_UpnpTest);
        body = text(type == CBT_NESE_UPNP_TEST_OK ? Str_Success : Str_Failed);
        checkUpnp(body);
        dvrNotify(SIG_NET_UPNP, 1, 0, 0, title, body);
        popup();
        endTest();
        close();
        break;
    default:
        break;
    }
}

// checkDdns is in tdvrapi-ddns.cpp, checkUpnp in tdvrapi-services.cpp.
