// The board tests of the board-test dialog: one per row, started by a
// click, a clock tick or a device message.
#include "ttestwnd.h"

#include <QTimer>

#include "tconfig.h"
#include "tdvrapi.h"
#include "tedit.h"

namespace {

// A missing configuration or device group counts as no channels, and the clamp holds a stored
// count within 0 to 16. With 0 channels a click on the audio row falls straight back to "Off".
int audioChannels()
{
    const PropDevices *dev = g_config ? static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1))
                                      : nullptr;
    return dev ? qBound(0, int(dev->audios), 16) : 0;
}

} // namespace

// Works from the state already held in g_api.m_bdInfo and starts no scan. Entry 1 counts as USB
// when its type is 2, entry 0 as ODD when its type is 1. The division truncates: 734003200 shows
// as 700MB.
QString TTestWnd::mediaText() const
{
    const BackupDevInfo &bd = g_api.m_bdInfo;
    QString text = QStringLiteral("USB");
    text += bd.bd[1].type == 2 ? QStringLiteral("(OK)") : QStringLiteral("(NONE)");
    text += QStringLiteral("  ODD");
    if (bd.bd[0].type == 1)
        text += QString::asprintf("(OK:%lldMB)", static_cast<long long>(bd.bd[0].total_size / 1048576));
    else
        text += QStringLiteral("(NONE)");
    return text;
}

void TTestWnd::sl_btnclicked(int id, int state)
{
    Q_UNUSED(state);
    switch (id) {
    case RowHdd:
        setRow(RowHdd, g_api.checkSdText());
        break;
    case RowMedia:
        setRow(RowMedia, g_api.runTestScanBd());
        break;
    case RowAudio: {
        // setTestAout takes a zero-based channel while the row shows a one-based count. With 4
        // channels the first click passes 0 and shows "1 CH"; the fifth raises the count to 5,
        // which wraps to 0 and passes -1 for "Off". The count moves on even when the call fails.
        int old = m_audioCount;
        ++m_audioCount;
        if (m_audioCount > audioChannels()) {
            m_audioCount = 0;
            old = -1;
        }
        const int r = g_api.setTestAout(old);
        if (r < 0)
            setRow(RowAudio, QStringLiteral("Failed"));
        else if (m_audioCount)
            setRow(RowAudio, QString::asprintf("%d CH", m_audioCount));
        else
            setRow(RowAudio, QStringLiteral("Off"));
        break;
    }
    case RowEncDec:
        if (!m_encOn) {
            if (g_api.startTestEnc(0) < 0) {
                setRow(RowEncDec, QStringLiteral("Encoding failed"));
                break;
            }
            m_encOn = 1;
            setRow(RowEncDec, QStringLiteral("Encoding start"));
            // The single shot cannot be cancelled, so it carries the serial of its own start.
            // After start (1), stop (2) and start (3), the first timer compares 1 with 3 and does
            // nothing.
            const int serial = ++m_decSerial;
            QTimer::singleShot(m_decDelayMs, this, [this, serial] {
                if (serial == m_decSerial && m_encOn)
                    sl_timeoutDec();
            });
        } else {
            m_encOn = 0;
            ++m_decSerial;   // a decoder start still pending is dropped
            QTimer::singleShot(10, this, SLOT(sl_encdecStop()));
        }
        break;
    case RowRelay:
        relayStep();
        break;
    case RowRs485:
        rs485Step();
        break;
    case RowRtc:
        // Zeroing the count makes the next doTickTests take a new start second; the verdict
        // follows three ticks later.
        m_rtcTicks = 0;
        break;
    case RowLed:
        ledStep();
        break;
    case RowWdt: {
        g_api.runTestWdt(1);
        setRow(RowWdt, QStringLiteral("Enabled"));
        const int serial = ++m_wdtSerial;
        QTimer::singleShot(m_wdtGraceMs, this, [this, serial] {
            if (serial == m_wdtSerial)
                sl_timeoutWdt();
        });
        break;
    }
    case RowFormat:
        setRow(RowFormat, QStringLiteral("Please wait"));
        // The row's text tells which phase is running, so these literals must match those set by
        // the encoder case and sl_timeoutDec. In the first phase the decoder start is still
        // pending and has to be dropped; in the second both encoder and decoder are stopped.
        if (rowText(RowEncDec) == QLatin1String("Encoding start")) {
            g_api.stopTestEnc();
            m_encOn = 0;
            ++m_decSerial;
        } else if (rowText(RowEncDec) == QLatin1String("Decoding start")) {
            m_encOn = 0;
            sl_encdecStop();
        }
        g_api.runHotKey(3);
        break;
    case RowInit:
        g_api.runHotKey(1);
        g_api.runHotKey(2);
        setRow(RowInit, QStringLiteral("OK"));
        break;
    case RowSensor:
    case RowKey:
        break;
    default:
        qDebug("sl_btnclicked.. id:%d", id);
        break;
    }
}

void TTestWnd::sl_timeoutDec()
{
    if (g_api.runTestDec() < 0) {
        g_api.stopTestEnc();
        setRow(RowEncDec, QStringLiteral("Decoding failed"));
        m_encOn = 0;
        return;
    }
    setRow(RowEncDec, QStringLiteral("Decoding start"));
}

void TTestWnd::sl_encdecStop()
{
    g_api.stopTestDec();
    g_api.stopTestEnc();
    setRow(RowEncDec, QStringLiteral("Decoding Stop"));
}

void TTestWnd::sl_timeoutWdt()
{
    g_api.runTestWdt(0);
    setRow(RowWdt, QStringLiteral("Failed"));
}

void TTestWnd::updateSensor(int ch, int val)
{
    qDebug("updateSensor.. ch:%d val:%d", ch, val);
    // A channel outside 0 to 15 changes no entry, but the row is still rebuilt. Channel 2 with
    // value 1, all others 0, gives "0010000000000000".
    if (ch >= 0 && ch < 16)
        m_sensors[ch] = val;
    m_sensorText.clear();
    for (int s : m_sensors)
        m_sensorText += QString::number(s);
    setRow(RowSensor, m_sensorText);
}

void TTestWnd::relayStep()
{
    setRow(RowRelay, g_api.runTestAlarm(m_relayState));
    m_relayState = (m_relayState == 0 || m_relayState == 1) ? 1 - m_relayState : 0;
}

void TTestWnd::rs485Step()
{
    setRow(RowRs485, g_api.runTestPtz() < 0 ? QStringLiteral("Failed") : QStringLiteral("TEST"));
}

void TTestWnd::ledStep()
{
    // The text is picked from the old state and the lamp gets the new one: from 0 the row shows
    // "ON" and testLed receives 1.
    setRow(RowLed, m_ledOn == 0 ? QStringLiteral("ON") : QStringLiteral("OFF"));
    m_ledOn = (m_ledOn == 0 || m_ledOn == 1) ? 1 - m_ledOn : 0;
    g_api.testLed(m_ledOn);
}

void TTestWnd::doTickTests()
{
    relayStep();
    rs485Step();
    ledStep();
    if (m_rtcTicks == 0)
        m_rtcStart = g_api.getRtcSec();
    if (m_rtcTicks == 3) {
        const int s = g_api.getRtcSec();
        // Adding 60 before the modulo handles the minute wrap: from 58 to 1 is (1 - 58 + 60) % 60
        // = 3. An advance of 2 is enough, since ticks and clock seconds need not line up.
        const int advance = (s - m_rtcStart + 60) % 60;
        setRow(RowRtc, advance >= 2 ? QStringLiteral("OK") : QStringLiteral("Failed"));
    }
    const QString mac = g_api.getEthAddr();
    if (mac != m_mac) {
        m_mac = mac;
        m_macEdit->setText(mac);
    }
    ++m_rtcTicks;
}
