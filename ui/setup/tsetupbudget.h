#ifndef TSETUPBUDGET_H
#define TSETUPBUDGET_H

#include <QString>

#include "tconfig.h"

class QWidget;

// The frame-rate budget of a recording set-up and the estimate of the days
// the disks hold at it, shared by the record and record-group pages (and by
// any page that must keep a set-up within the encoders' budget).
//
// A camera's load is the larger of its continuous and its event frame rate,
// each weighted by the cost of its resolution (TConfig::getrecrate: disabled
// cameras and cameras the unit does not have count nothing).  The encoder
// chips share the cameras in blocks of `num_cam_per_chip`; a chip is over
// budget when its load is strictly greater than `max_fps_per_chip` of the
// first record resolution.  The capability records are read by the caller
// (TDVRAPI::getCaps) and handed in, so one calculation asks the device once.
namespace RecBudget {

// Chips to check: `num_chip` of the encoder record, 0..16.
int chipCount(const PropAvcCaps &caps);
// Cameras per chip; a record that gives none spreads the unit's cameras
// over its chips.  Never 0 while there is a chip.
int camerasPerChip(const PropAvcCaps &caps);
// The chip that carries camera `cam`; a camera beyond the last block is
// counted on the last chip.  -1 when there is no chip.
int chipOf(int cam, const PropAvcCaps &caps);
// The limit every chip is checked against.
int chipLimit(const PropAvcCaps &caps);

// Load of chip `chip` for the 16 items.
double chipLoad(const PropRecordItem *items, int chip, const PropAvcCaps &caps);
// True when some chip is over the limit.
bool isOver(const PropRecordItem *items, const PropAvcCaps &caps);

// "120 (D1)", "60/37.5 (60) (CIF)": the chip loads separated by "/", the
// per-chip limit in parentheses on a device that does not record every
// camera in real time, and the label of the reference resolution.
QString totalText(const PropRecordItem *items, const PropAvcCaps &caps, const PropDalCaps &dal);

// Days the disks of `hddBytes` bytes hold at `bytesPerSecond`; 0 when
// nothing is recorded or the figures are not usable.
double recordDays(double bytesPerSecond, double hddBytes);
// Days of the 16 items on `hddBytes` (bandwidth of TDVRAPI::recBandwidth).
double recordDays(const PropRecordItem *items, double hddBytes);
// "12.05 Day": the days cut to hundredths.
QString daysText(double days);

// The over-budget message box over `over`, naming the limit the check
// uses.  `receiver` (may be null) gets the answer in its slot
// sl_fromMsg(int), once.
void showWarning(QWidget *over, QObject *receiver, const PropAvcCaps &caps);

} // namespace RecBudget

#endif
