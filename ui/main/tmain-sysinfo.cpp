// Requests of the system information pop-up and the alarm control pop-up,
// and the report of disk trouble found at start-up.
#include "tmain.h"

#include <QStringList>

#include "talarmctrlwnd.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tinfo.h"
#include "tlog.h"
#include "tstring.h"
#include "tsysinfownd.h"

namespace {

// Fills the two pop-ups from data held in g_api and turns the SMART table into lines for the
// screen and entries for the event log. The system information comes in steps: the network step
// raises the status pop-up and the SMART step ends it, so the latter has to come last.
QString text(int id)
{
    return TString::textById(unsigned(id));
}

// Lines beyond the fourth are counted; more than four end in "...".
void addLine(QStringList &list, int &count, const QString &line)
{
    if (count <= 3)
        list << line;
    ++count;
}

} // namespace

void TMain::sl_fromSysInfo(int type)
{
    TSysInfoWnd *w = qobject_cast<TSysInfoWnd *>(m_wnd[ID_WND_SYSINFO]);
    switch (type) {
    case TSysInfoWnd::Act_SysInfoNet:
        emit sg_ctrlStatus(SIG_STATE_START, text(Str_System), text(Str_PleaseWait));
        g_api.checkIp();
        g_api.getClientInfo();
        if (w)
            w->fillNet(&g_api.m_clientInfo);
        break;
    case TSysInfoWnd::Act_SysInfoStrg:
        // Shows the summary as last read; no storage check is made here.
        if (w)
            w->fillDisks(&g_api.m_strgSummary);
        break;
    case TSysInfoWnd::Act_SysInfoSmart:
        if (static_cast<PropSmart *>(g_config->getgroup(IDX_PROP_SMART, 0))->on) {
            g_api.checkSmart();
            if (w)
                w->fillTemps(&g_api.m_smartTable);
        }
        // Sent with SMART switched off too, or the pop-up of the network step would stay.
        emit sg_ctrlStatus(SIG_STATE_END, QString(), QString());
        break;
    default:
        break;
    }
}

void TMain::sl_fromAlarmCtrl(int type)
{
    TAlarmCtrlWnd *w = qobject_cast<TAlarmCtrlWnd *>(m_wnd[ID_WND_ALARMCTRL]);
    if (type != TAlarmCtrlWnd::Act_AlarmCtrlInfo || !w)
        return;
    g_api.readAlarmState();
    // setStates is given the alarm bits first and the buzzer state second.
    const int rec[2] = {g_api.m_alarmBits, g_api.m_buzzerState};
    w->setStates(rec);
}

void TMain::diskReport()
{
    const PropSmart *sm = static_cast<PropSmart *>(g_config->getgroup(IDX_PROP_SMART, 1));
    if (!sm->on)
        return;
    // The settings hold positions in value tables; the limits themselves come from
    // getvaluefromindex.
    const int heat = g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, sm->heat);
    const int errLimit = g_config->getvaluefromindex(IDX_DATA_SMART_ERRCNT, sm->errorcnt);
    const TDVRAPI::SmartTable &t = g_api.m_smartTable;
    const QChar deg(176);

    QStringList hot, errors;
    int nHot = 0, nErr = 0;
    for (int n = 1; n <= 16; ++n) {
        const int i = n - 1;
        if (!t.valid[i])
            continue;
        // The heat limit itself is still allowed, whereas an error count equal to its limit is
        // already reported below.
        if (t.temp[i] > heat) {
            addLine(hot, nHot, text(Str_Overheating) + QLatin1String("! ")
                                   + QStringLiteral("(HDD%1 %2%3C/%4%5C)").arg(n).arg(t.temp[i]).arg(deg)
                                         .arg(heat).arg(deg));
            // The log text has an apostrophe in place of the degree sign, which keeps it plain
            // ASCII. Every hot disk is logged, also those beyond the fourth line.
            const QByteArray entry = QByteArray("(HDD") + QByteArray::number(n) + ' ' + QByteArray::number(t.temp[i])
                                     + "'C/" + QByteArray::number(heat) + "'C)";
            g_api.writeEventLog(LOG_HDD_OVERHEAT, nullptr, entry.left(255).constData(), 0);
        }
        if (t.errors[i] >= errLimit)
            addLine(errors, nErr, text(Str_SmartError) + QLatin1String("! ")
                                      + QStringLiteral("(HDD%1  %2 Errors / %3 Test)").arg(n).arg(t.errors[i])
                                            .arg(t.total[i]));
    }
    // With six hot disks the list holds four lines and nHot is 6, so the dots follow; with exactly
    // four there are none.
    if (nHot > 4)
        hot << QStringLiteral("...");
    if (nErr > 4)
        errors << QStringLiteral("...");

    // Errors go before heat: a single error line keeps all heat lines off the screen, and those
    // remain in the event log only.
    showDiskLines(!errors.isEmpty() ? errors : hot, false);
}

void TMain::refreshInfoHdd(bool reread)
{
    if (reread)
        g_api.checkStorage();
    TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO]);
    if (!info)
        return;
    const TDVRAPI::StrgSummary &s = g_api.m_strgSummary;
    const char *name = s.row[16].name;
    // The length is bounded by the field size because the name may fill the field without a
    // terminating zero.
    info->updateHdd(QByteArray(name, int(qstrnlen(name, sizeof s.row[16].name))), s.recWord0, s.usage,
                    g_api.m_recInfoTime.date());
}
