// Backup to removable media and snapshots: the medium, the source database
// and the copy, and the library's backup events turned into device
// messages.
//
// The library reports on its own thread.  There the event's texts, records
// and (for an opened database) the date list are copied; the members that
// the windows read are then changed, and the messages sent, in the GUI
// thread, in the order the events came.
#include "tdvrapi.h"

#include "tdvrapi_p.h"
#include "tstring.h"

#include <QDebug>
#include <QThread>

#include <cstring>

namespace {

QString text(int id)
{
    return TString::textById(unsigned(id));
}

// The events whose info is a range record.
bool carriesRange(int type)
{
    // runBackup takes info as an address for these types and copies a whole BackupRange from it,
    // so a type whose info is a plain number must not be listed here.
    return type == CBT_BACKUP_ESTI_STOPPED || type == CBT_BACKUP_ESTI_END || type == CBT_BACKUP_COPY_CHANGED;
}

// Serves the debug log only. A type outside the switch gives null, and backupEvent then prints no
// name line.
const char *eventName(int type)
{
    switch (type) {
    case CBT_BACKUP_OPEN_DB: return "CBT_BACKUP_OPEN_DB";
    case CBT_BACKUP_SCAN_BD: return "CBT_BACKUP_SCAN_BD";
    case CBT_BACKUP_SET_BD: return "CBT_BACKUP_SET_BD";
    case CBT_BACKUP_INFO_BD: return "CBT_BACKUP_INFO_BD";
    case CBT_BACKUP_MOUNT: return "CBT_BACKUP_MOUNT";
    case CBT_BACKUP_NOSPACE: return "CBT_BACKUP_NOSPACE";
    case CBT_BACKUP_UMOUNT: return "CBT_BACKUP_UMOUNT";
    case CBT_BACKUP_ESTI_START: return "CBT_BACKUP_ESTI_START";
    case CBT_BACKUP_ESTI_PROG: return "CBT_BACKUP_ESTI_PROG";
    case CBT_BACKUP_ESTI_STOPPED: return "CBT_BACKUP_ESTI_STOPPED";
    case CBT_BACKUP_ESTI_END: return "CBT_BACKUP_ESTI_END";
    case CBT_BACKUP_COPY_START: return "CBT_BACKUP_COPY_START";
    case CBT_BACKUP_COPY_SIZE: return "CBT_BACKUP_COPY_SIZE";
    case CBT_BACKUP_COPY_PROG: return "CBT_BACKUP_COPY_PROG";
    case CBT_BACKUP_COPY_SUCCESS: return "CBT_BACKUP_COPY_SUCCESS";
    case CBT_BACKUP_COPY_FAILED: return "CBT_BACKUP_COPY_FAILED";
    case CBT_BACKUP_COPY_FAILED_NODATA: return "CBT_BACKUP_COPY_FAILED_NODATA";
    case CBT_BACKUP_COPY_STOPPED: return "CBT_BACKUP_COPY_STOPPED";
    case CBT_BACKUP_COPY_CHANGED: return "CBT_BACKUP_COPY_CHANGED";
    case CBT_BACKUP_COPY_END: return "CBT_BACKUP_COPY_END";
    case CBT_BACKUP_MKISO_START: return "CBT_BACKUP_MKISO_START";
    case CBT_BACKUP_MKISO_PROG: return "CBT_BACKUP_MKISO_PROG";
    case CBT_BACKUP_MKISO_FAILED: return "CBT_BACKUP_MKISO_PROG";
    case CBT_BACKUP_BURNING_START: return "CBT_BACKUP_BURNING_START";
    case CBT_BACKUP_BURNING_PROG: return "CBT_BACKUP_BURNING_PROG";
    case CBT_BACKUP_BURNING_SUCCESS: return "CBT_BACKUP_BURNING_SUCCESS";
    case CBT_BACKUP_BURNING_FAILED: return "CBT_BACKUP_BURNING_FAILED";
    case CBT_BACKUP_BURNING_FIXATE: return "CBT_BACKUP_BURNING_FIXATE";
    case CBT_BACKUP_SNAPSHOT: return "CBT_BACKUP_SNAPSHOT";
    default: return nullptr;
    }
}

// A medium is there: the USB entry reports one, or the optical drive is
// usable and holds a disc.
bool mediumFound(const BackupDevInfo &bd)
{
    // The USB entry is enough by its type alone, while the optical entry also needs a size: type 1
    // with total_size 0 is a drive without a disc and does not count.
    return bd.bd[1].type == 2 || (bd.bd[0].type == 1 && bd.bd[0].total_size >= 1);
}

} // namespace

// The dates are not copied: the pointer leads into m_bkDates and holds only until the next
// CBT_BACKUP_OPEN_DB event or closeBackupDb changes that list. An empty list gives a null pointer
// and a count of 0.
BackupDbInfo TDVRAPI::backupDbInfo() const
{
    BackupDbInfo info;
    info.num_date = m_bkDates.size();
    info.dates = m_bkDates.isEmpty() ? nullptr : m_bkDates.constData();
    info.range = m_bkRange;
    return info;
}

int TDVRAPI::isBackupBusy()
{
    return DalBackupBusy();
}

// Only starts the scan. The answer comes with CBT_BACKUP_SCAN_BD, which backupEvent sends on as
// SIG_BD_DETECT with the window and action kept here. They are stored before the library call
// because an event raised in the GUI thread is handled before that call returns. There is one pair
// for all requests, so a later request also readdresses answers still to come.
int TDVRAPI::detectExtSd(int win, int act)
{
    qDebug("TDVRAPI::detectExtSd.. win_id:%d act_id:%d", win, act);
    m_bdWin = win;
    m_bdAct = act;
    DalBackupScanBd();
    return 0;
}

void TDVRAPI::selectExtSd(int win, int act, int device)
{
    qDebug("TDVRAPI::selectExtSd.. bd_id:%d", device);
    m_bdWin = win;
    m_bdAct = act;
    m_bdSelected = device != 0 ? 1 : 0;
    DalBackupSetBd(m_bdSelected);
}

int TDVRAPI::mountExtSd(int win, int act, int mount, int device)
{
    qDebug("TDVRAPI::mountExtSd.. win_id:%d act_id:%d mount:%d bd_id:%d", win, act, mount, device);
    m_bdWin = win;
    m_bdAct = act;
    // The unmount names no device, so it comes before DalBackupSetBd changes the selection. With
    // mount 0 the call ends with the device selected and nothing mounted.
    DalBackupUmount();
    DalBackupSetBd(device);
    if (mount != 0)
        DalBackupMount();
    m_bdSelected = device != 0 ? 1 : 0;
    return 0;
}

// True says only that the library took the request. The date list comes with the
// CBT_BACKUP_OPEN_DB event, and m_bkDates keeps its former content until backupEvent has handled
// that.
bool TDVRAPI::openBackupDb(unsigned int camoff, unsigned int audoff)
{
    // Hidden cameras are added to whatever the caller leaves out: camoff 0x1 with a hidden mask of
    // 0x4 opens with 0x5. The combined mask is the one remembered, which setBackupFilter relies on
    // when it compares.
    camoff |= unsigned(hiddenMask(true));
    m_bkCamOff = camoff;
    m_bkAudOff = audoff;
    qDebug("TDVRAPI::openBackupDb.. camoff:%08x audoff:%08x", camoff, audoff);
    return DalBackupOpenDb(camoff, audoff) >= 0;
}

void TDVRAPI::closeBackupDb()
{
    DalBackupCloseDb();
    m_bkDates.clear();
    m_extDb = 0;
    // m_extDb belongs to the search's database state, so its change has to be counted: a copy that
    // a query thread is still working on must not replace the state afterwards.
    ++m_dbChanges;
}

void TDVRAPI::setBackupFilter(unsigned int camoff, unsigned int audoff)
{
    qDebug("TDVRAPI::setBackupFilter.. camoff:%08x audoff:%d", camoff, int(audoff));
    camoff |= unsigned(hiddenMask(true));
    // The comparison must follow the OR above, because the stored mask already contains the hidden
    // cameras. With 0x5 stored and 0x4 hidden, a request for 0x1 becomes 0x5 and the library is
    // not called again.
    if (camoff == m_bkCamOff && audoff == m_bkAudOff)
        return;
    m_bkCamOff = camoff;
    m_bkAudOff = audoff;
    DalBackupSetFilter(camoff, audoff);
}

void TDVRAPI::setBackupType(int type)
{
    qDebug("TDVRAPI::setBackupType.. type:%d", type);
    DalBackupSetType(type);
}

bool TDVRAPI::estimateBackup(const BackupRange *range)
{
    // Set before the call, since the events that end an estimate clear the flag: set afterwards,
    // it could overwrite the 0 of an event handled during the call. A refused estimate takes it
    // back here, as no event can be counted on for that.
    m_fBackup = 1;
    if (DalBackupEstiRange(range) < 0) {
        m_fBackup = 0;
        return false;
    }
    return true;
}

bool TDVRAPI::startBackup(const BackupRange *range)
{
    const PropNetAddr *net = workGroup<PropNetAddr>(IDX_PROP_NETADDR);
    // The name is a fixed array that need not be terminated when full, so its length is bounded by
    // the array and a terminated copy is passed. That copy is a temporary and exists only until
    // the call returns. The camera names below are handled the same way.
    DalBackupSetDvrInfo(QByteArray(net->dvr_name, int(qstrnlen(net->dvr_name, sizeof net->dvr_name))).constData());
    const PropCamera *cam = workGroup<PropCamera>(IDX_PROP_CAMERA);
    const int videos = numVideos();
    for (int i = 0; i < videos; ++i) {
        const char *name = cam->data[i].name;
        DalBackupSetCamName(i, QByteArray(name, int(qstrnlen(name, sizeof cam->data[i].name))).constData());
    }
    DalBackupStart(range);
    m_fBackup = 1;
    return true;
}

// The flag falls at once, without waiting for the library's stopped event, whose handler merely
// clears it again.
void TDVRAPI::stopBackup()
{
    DalBackupStop();
    m_fBackup = 0;
}

void TDVRAPI::snapshot()
{
    // Sent before the library is asked, so that the waiting message precedes the result. The
    // CBT_BACKUP_SNAPSHOT event later updates this message and ends it.
    emit sg_dvrNotify(SIG_STATE_START, 0, 0, 0, text(Str_Snapshot), text(Str_PleaseWait));
    DalBackupSnapshot();
}

// Library thread: everything the event hands over is copied here.
void TDVRAPI::runBackup(int type, intptr_t info, const char *status)
{
    // Makes a copy of its own, because a queued backupEvent runs after this callback has returned
    // and can't count on the library's buffer. A null status becomes an empty text.
    const QString s = QString::fromUtf8(status ? status : "");
    qDebug("TDVRAPI::runBackup.. type:%d info:%016llx status:%s", type,
           static_cast<unsigned long long>(info), qPrintable(s));
    // The state of the media is read with each event and travels with it. Zeroed first, so that
    // entries the library leaves untouched have type 0, which mediumFound takes as no medium.
    BackupDevInfo bd;
    memset(&bd, 0, sizeof bd);
    DalBackupGetBd(&bd);

    BackupRange range;
    memset(&range, 0, sizeof range);
    // A range event with info 0 has no record to copy. backupEvent then gets a null range and
    // leaves m_bkRange as it was.
    const bool hasRange = carriesRange(type) && info != 0;
    if (hasRange)
        memcpy(&range, reinterpret_cast<const void *>(info), sizeof range);

    QVector<BackupDateInfo> dates;
    if (type == CBT_BACKUP_OPEN_DB) {
        // A count of zero or less reads nothing, and the first refused index ends the list: a
        // count of 5 with index 3 refused leaves 3 dates. backupDbInfo reports the length of this
        // list, not the library's count.
        const int count = DalBackupNumDate();
        qDebug("openBackupDb.. num_date:%d", count);
        // The library's count is clamped to what it can answer.
        for (int i = 0; i < count && i < 100000; ++i) {
            BackupDateInfo d;
            memset(&d, 0, sizeof d);
            if (DalBackupGetDateInfo(i, &d) < 0)
                break;
            dates.append(d);
        }
    }

    // thread() is the thread this object belongs to. An event raised there, inside a library call
    // made by one of the methods above, is handled directly, so the members may have changed by
    // the time that call returns.
    if (QThread::currentThread() == thread()) {
        backupEvent(type, info, s, bd, hasRange ? &range : nullptr, dates);
        return;
    }
    // Everything is captured by value, and the range pointer is taken from the lambda's own copy,
    // since the locals are gone when it runs. With this object as the context, Qt drops the call
    // if the object is destroyed first.
    QMetaObject::invokeMethod(this, [this, type, info, s, bd, hasRange, range, dates] {
        backupEvent(type, info, s, bd, hasRange ? &range : nullptr, dates);
    }, Qt::QueuedConnection);
}

// GUI thread.
void TDVRAPI::backupEvent(int type, intptr_t info, const QString &status, const BackupDevInfo &bd,
                          const BackupRange *range, const QVector<BackupDateInfo> &dates)
{
    m_bdInfo = bd;
    // Has to be read before the next line overwrites it. The USB state is updated by every event,
    // but only CBT_BACKUP_INFO_BD compares the two values.
    const int usbWasIn = m_bdUsbIn;
    m_bdUsbIn = bd.bd[1].type == 2 ? 1 : 0;
    if (const char *name = eventName(type))
        qDebug("%s..", name);
    // For the types in carriesRange this is a cut-off address and means nothing, so their cases
    // use range instead.
    const int val = int(info);      // the events without a record carry a number
    const QString none;
    // Prefix of the image and burning messages, with the total on both sides: 700 gives "[700
    // MB/700 MB] ". The total is the one the last CBT_BACKUP_COPY_SIZE brought.
    const QString sizes = QString::asprintf("[%d MB/%d MB] ", m_bkTotalMB, m_bkTotalMB);

    switch (type) {
    case CBT_BACKUP_OPEN_DB:
        // Replaced before the message goes out, so that a receiver calling backupDbInfo from its
        // slot gets the new dates.
        m_bkDates = dates;
        emit sg_dvrNotify(SIG_BD_OPENDB, m_bdWin, m_bdAct, val, none, none);
        break;
    case CBT_BACKUP_SCAN_BD: {
        // 2 busy, 1 medium found, 0 none; busy wins over a medium that is present. Whether the
        // library is busy is asked now, while bd dates from the moment of the event.
        const int answer = DalBackupBusy() != 0 ? 2 : (mediumFound(bd) ? 1 : 0);
        emit sg_dvrNotify(SIG_BD_DETECT, m_bdWin, m_bdAct, answer, none, none);
        break;
    }
    case CBT_BACKUP_SET_BD:
        emit sg_dvrNotify(SIG_BD_INFO, m_bdWin, m_bdAct, val, none, none);
        break;
    // Action -1 tells the windows that no request of theirs is being answered, unlike the same
    // message for CBT_BACKUP_SET_BD.
    case CBT_BACKUP_INFO_BD:
        // The library's own report: a USB medium went in or came out when
        // its presence differs from what the last event saw.
        emit sg_dvrNotify(SIG_BD_INFO, m_bdWin, -1, val, none, none);
        if (m_bdUsbIn != usbWasIn)
            emit sg_dvrNotify(SIG_BD_CHANGED, m_bdUsbIn, 0, 0, none, none);
        break;
    case CBT_BACKUP_MOUNT:
        m_bkDoneMB = 0;
        emit sg_dvrNotify(SIG_BD_MOUNT, m_bdWin, m_bdAct, val, none, none);
        break;
    case CBT_BACKUP_NOSPACE: {
        // The library gave the job up: nothing runs any more.
        m_fBackup = 0;
        const QString a = text(Str_Backup), b = text(Str_NoSpaceMoreThan50mb);
        emit sg_dvrNotify(SIG_STATE_START, 0, 0, 0, a, b);
        emit sg_dvrNotify(SIG_STATE_END, 0, 0, 0, a, b);
        emit sg_dvrNotify(SIG_BACKUP_END, CBT_BACKUP_NOSPACE, 0, 0, a, b);
        break;
    }
    case CBT_BACKUP_UMOUNT:
        emit sg_dvrNotify(SIG_BD_UMOUNT, m_bdWin, m_bdAct, val, none, none);
        break;
    case CBT_BACKUP_ESTI_START:
        break;
    case CBT_BACKUP_ESTI_PROG:
        // The third number is 1 in the messages of an estimate and 0 in those of a copy, which
        // share the same signals.
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, 0, 0, 1, none, QString::asprintf("[0 MB/%d MB]", val));
        break;
    case CBT_BACKUP_ESTI_STOPPED:
        if (range)
            m_bkRange = *range;
        m_fBackup = 0;
        // The first number of SIG_BACKUP_END is 0 for a regular end and otherwise the event that
        // broke the job off.
        emit sg_dvrNotify(SIG_BACKUP_END, CBT_BACKUP_ESTI_STOPPED, 0, 1, none, text(Str_StopByUser));
        break;
    case CBT_BACKUP_ESTI_END:
        if (range)
            m_bkRange = *range;
        m_fBackup = 0;
        emit sg_dvrNotify(SIG_BACKUP_END, 0, 0, 1, none, none);
        break;
    case CBT_BACKUP_COPY_START:
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, 0, 0, 0, none, text(Str_PleaseWait));
        break;
    case CBT_BACKUP_COPY_SIZE:
        m_bkTotalMB = val;
        qDebug("CBT_BACKUP_COPY_SIZE.. t_space:%d", val);
        break;
    case CBT_BACKUP_COPY_PROG: {
        m_bkDoneMB = val;
        // Stays 0 until CBT_BACKUP_COPY_SIZE has brought a total, which also avoids a division by
        // zero. The product is taken in 64 bits, as an int would overflow from 21474837 MB on. The
        // division truncates: 699 of 700 gives 99.
        const int percent = m_bkTotalMB > 0 ? int(qint64(m_bkDoneMB) * 100 / m_bkTotalMB) : 0;
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, percent, 0, 0, none,
                          QString::asprintf("[%d MB/%d MB]", m_bkDoneMB, m_bkTotalMB));
        break;
    }
    // Shows 100 percent whatever amount is reported. m_fBackup stays set here, because
    // CBT_BACKUP_COPY_END or a later failure clears it.
    case CBT_BACKUP_COPY_SUCCESS:
        m_bkDoneMB = val;
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, 100, 0, 0, none,
                          QString::asprintf("[%d MB/%d MB] ", m_bkDoneMB, m_bkTotalMB) + text(Str_Success));
        break;
    case CBT_BACKUP_COPY_FAILED:
        m_fBackup = 0;
        emit sg_dvrNotify(SIG_BACKUP_END, CBT_BACKUP_COPY_FAILED, 0, 0, none, text(Str_Failed));
        break;
    case CBT_BACKUP_COPY_FAILED_NODATA:
        m_fBackup = 0;
        emit sg_dvrNotify(SIG_BACKUP_END, CBT_BACKUP_COPY_FAILED_NODATA, 0, 0, none, text(Str_NoData));
        break;
    case CBT_BACKUP_COPY_STOPPED:
        m_fBackup = 0;
        emit sg_dvrNotify(SIG_BACKUP_END, CBT_BACKUP_COPY_STOPPED, 0, 0, none, text(Str_StopByUser));
        break;
    case CBT_BACKUP_COPY_CHANGED: {
        // The copy ends here: the range no longer matches the recordings.
        m_fBackup = 0;
        QString t = text(Str_TimeChanged);
        if (range) {
            m_bkRange = *range;
            // Counts in millions, so a space of 734003200 shows as "[0 MB/734 MB] ". Without a
            // range the text goes out with no sizes.
            t = QString::asprintf("[0 MB/%lld MB] ", static_cast<long long>(m_bkRange.space / 1000000)) + t;
        }
        emit sg_dvrNotify(SIG_BACKUP_END, CBT_BACKUP_COPY_CHANGED, 0, 0, status, t);
        break;
    }
    case CBT_BACKUP_COPY_END:
        m_fBackup = 0;
        emit sg_dvrNotify(SIG_STATE_END, 0, 0, 0, none, status);
        emit sg_dvrNotify(SIG_BACKUP_END, 0, 0, 0, none, status);
        break;
    case CBT_BACKUP_MKISO_START:
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, 0, 0, 0, status, sizes + text(Str_MakeIsoImage));
        break;
    case CBT_BACKUP_MKISO_PROG:
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, val, 0, 0, status, sizes + text(Str_MakeIsoImage));
        break;
    case CBT_BACKUP_MKISO_FAILED:
        m_fBackup = 0;
        // The failure travels as a progress message with the event in the second number, which is
        // 0 in ordinary progress. A failed burning is reported the same way.
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, 0, CBT_BACKUP_MKISO_FAILED, 0, status,
                          sizes + text(Str_MakeIsoImageFailed));
        break;
    case CBT_BACKUP_BURNING_START:
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, 0, 0, 0, status, sizes + text(Str_Burning));
        break;
    case CBT_BACKUP_BURNING_PROG:
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, val, 0, 0, status, sizes + text(Str_Burning));
        break;
    case CBT_BACKUP_BURNING_SUCCESS:
        m_fBackup = 0;
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, 100, 0, 0, status, sizes + text(Str_BurningSuccess));
        break;
    case CBT_BACKUP_BURNING_FAILED:
        m_fBackup = 0;
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, 0, CBT_BACKUP_BURNING_FAILED, 0, status,
                          sizes + text(Str_BurningFailed));
        break;
    case CBT_BACKUP_BURNING_FIXATE:
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, 100, 0, 0, status, sizes + text(Str_Fixating));
        break;
    case CBT_BACKUP_SNAPSHOT: {
        // The library's English status is recognised by the words it contains and replaced by the
        // translated text; any other status is shown as it came.
        QString r = status;
        if (status.contains(QLatin1String("Success")))
            r = text(Str_Success);
        else if (status.contains(QLatin1String("No USB Device")))
            r = text(Str_NoUsbDevice);
        emit sg_dvrNotify(SIG_STATE_UPDATE, 0, 0, 0, text(Str_Snapshot), r);
        emit sg_dvrNotify(SIG_STATE_END, 2000, 0, 0, none, none);
        break;
    }
    // An unknown type sends nothing, but the media state stored above has been refreshed by it all
    // the same.
    default:
        break;
    }
}
