/*
 * Works out how heavily a recording set-up loads each encoder chip and how long the disks last at
 * it, and words both results for the user. One mapping from camera to chip underlies every load
 * figure: isOver and totalText both walk the chips through chipLoad, so the text shown and the
 * check agree. Nothing is kept between calls.
 */
#include "tsetupbudget.h"

#include <QStringList>

#include <cmath>

#include "outputcaps.h"
#include "tdvrapi.h"
#include "texthelpers.h"
#include "tmsgwnd.h"
#include "tsetuppage.h"
#include "tstring.h"

namespace RecBudget {

int chipCount(const PropAvcCaps &caps)
{
    return qBound(0, caps.num_chip, int(PROP_MAX_CH));
}

int camerasPerChip(const PropAvcCaps &caps)
{
    const int chips = chipCount(caps);
    if (chips == 0)
        return 0;
    if (caps.num_cam_per_chip > 0)
        return qMin(caps.num_cam_per_chip, int(PROP_MAX_CH));
    // Rounded up so that the blocks cover every camera: 16 cameras on 3 chips give (16 + 2) / 3 =
    // 6. The minimum of 1 matters when the unit reports no cameras, because chipOf takes 0 to mean
    // that there is no chip.
    return qMax(1, (TSetupPage::cameraCount(1) + chips - 1) / chips);
}

int chipOf(int cam, const PropAvcCaps &caps)
{
    const int chips = chipCount(caps);
    const int per = camerasPerChip(caps);
    if (chips == 0 || per == 0 || cam < 0)
        return -1;
    // With 4 cameras per chip and 2 chips, camera 9 gives 9 / 4 = 2, which is cut to chip 1.
    return qMin(cam / per, chips - 1);
}

int chipLimit(const PropAvcCaps &caps)
{
    return caps.rridx[0].max_fps_per_chip;
}

double chipLoad(const PropRecordItem *items, int chip, const PropAvcCaps &caps)
{
    double load = 0.0;
    if (!items || chip < 0 || chip >= chipCount(caps))
        return load;
    const int cameras = TSetupPage::cameraCount(1);
    for (int cam = 0; cam < cameras; ++cam)
        if (chipOf(cam, caps) == chip)
            load += g_config->getrecrate(items, cam, caps);
    return load;
}

bool isOver(const PropRecordItem *items, const PropAvcCaps &caps)
{
    const double limit = chipLimit(caps);
    for (int chip = 0; chip < chipCount(caps); ++chip)
        if (chipLoad(items, chip, caps) > limit)
            return true;
    return false;
}

QString totalText(const PropRecordItem *items, const PropAvcCaps &caps, const PropDalCaps &dal)
{
    QStringList loads;
    for (int chip = 0; chip < chipCount(caps); ++chip)
        loads << formatDecimal(chipLoad(items, chip, caps), 1);
    QString text = loads.join(QLatin1Char('/'));
    if (!OutputCaps::isRealtimeRec(dal, caps))
        text += QStringLiteral(" (") + formatDecimal(chipLimit(caps), 1) + QLatin1Char(')');
    text += QStringLiteral(" (") + resolutionLabel(caps.rridx[0].xres, caps.rridx[0].yres)
            + QLatin1Char(')');
    // Without chips the list of loads is empty and the text would begin with the space before a
    // parenthesis.
    return text.trimmed();
}

double recordDays(double bytesPerSecond, double hddBytes)
{
    const double perDay = bytesPerSecond * 3600.0 * 24.0;
    // The comparisons are negated so that a NaN fails them as well as zero and negative figures.
    if (!(perDay > 0.0) || !(hddBytes > 0.0) || !std::isfinite(perDay) || !std::isfinite(hddBytes))
        return 0.0;
    return hddBytes / perDay;
}

double recordDays(const PropRecordItem *items, double hddBytes)
{
    if (!items)
        return 0.0;
    return recordDays(TDVRAPI::recBandwidth(items), hddBytes);
}

QString daysText(double days)
{
    // Hundredths, cut; a figure too large for the counter stays at its top.
    const double hundredths = std::floor(qBound(0.0, days, 1.0e12) * 100.0);
    // 12.057 days become 1205, printed as 12 and 05; without the zero padding this would read
    // 12.5.
    const qint64 n = qint64(hundredths);
    return QStringLiteral("%1.%2 %3")
        .arg(n / 100)
        .arg(n % 100, 2, 10, QLatin1Char('0'))
        .arg(TString::textById(Str_Day));
}

void showWarning(QWidget *over, QObject *receiver, const PropAvcCaps &caps)
{
    if (!g_msgWnd)
        return;
    if (receiver)
        QObject::connect(g_msgWnd, SIGNAL(sg_request(int)), receiver, SLOT(sl_fromMsg(int)),
                         Qt::UniqueConnection);
    g_msgWnd->setType(MsgType_Ok);
    g_msgWnd->setTitle(TString::textById(Str_Warning));
    g_msgWnd->setText(TString::textById(Str_MaximumFpsIs) + QStringLiteral(" %1").arg(chipLimit(caps)));
    g_msgWnd->moveCenter(over);
    g_msgWnd->show();
    g_msgWnd->raise();
}

} // namespace RecBudget
