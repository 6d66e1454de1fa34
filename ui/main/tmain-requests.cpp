// Requests of the backup, PTZ, zoom, file chooser and bar windows, and the
// main window's language hook.
#include "tmain.h"

#include <QApplication>
#include <QTimer>

#include <cstdint>
#include <cstring>
#include <memory>

#include "tbackupwnd.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tfilewnd.h"
#include "tinfo.h"
#include "tlog.h"
#include "tptzwnd.h"
#include "tstring.h"
#include "tzoomwnd.h"

namespace {

// Status pop-up codes of sg_ctrlStatus.
enum { StatusShow = 2224, StatusHide = 2225, StatusUpdate = 2226 };

// Requests of the backup window.
enum {
    BackupExit = 22,
    BackupDetectExtSd = 24,
    BackupMountExtSd = 25,
    BackupSelectExtSd = 26,
    BackupOpenDb = 27,
    BackupFilter = 28,
    BackupType = 29,
    BackupEsti = 30,
    BackupStart = 31,
    BackupStop = 32,
    BackupCamOff = 33,
};

// The PTZ command (TDVRAPI::ptzcontrol) of each start / end request pair,
// from Act_PtzUp (16) to Act_PtzIrisCloseEnd (38); -1 for none.
int ptzCommandOf(int type)
{
    static const int kCmd[] = {
        2, 2,   // 16, 17 up
        3, 3,   // 18, 19 down
        0, 0,   // 20, 21 left
        1, 1,   // 22, 23 right
        -1, -1, -1,   // 24..26 presets
        4, 4,   // 27, 28 zoom in
        5, 5,   // 29, 30 zoom out
        6, 6,   // 31, 32 focus near
        7, 7,   // 33, 34 focus far
        8, 8,   // 35, 36 iris open
        9, 9,   // 37, 38 iris close
    };
    if (type < 16 || type > 38)
        return -1;
    return kCmd[type - 16];
}

bool isPlaybackKey(int key)
{
    return key == Qt::Key_Pause || (key >= Qt::Key_F24 && key <= Qt::Key_F28)
        || key == Qt::Key_Stop || key == Qt::Key_Play;
}

} // namespace

// ---- backup window ----

void TMain::sl_fromBackup(int type, void *param1, void *param2)
{
    // The window passes plain numbers as the pointer values; only the copy
    // and estimate requests carry the window's own range record.
    const int p1 = int(reinterpret_cast<intptr_t>(param1));
    const int p2 = int(reinterpret_cast<intptr_t>(param2));
    qDebug("======== sl_fromBackup(%d, %x, %x) ========", type, p1, p2);
    const QString title = TString::textById(Str_Backup);
    const QString wait = TString::textById(Str_PleaseWait);
    TBackupWnd *wnd = qobject_cast<TBackupWnd *>(m_wnd[ID_WND_BACKUP]);
    switch (type) {
    case BackupExit:
        g_api.writeEventLog(LOG_BACKUP_STOP, nullptr, nullptr, 0);
        g_api.closeBackupDb();
        g_api.umountExtSd();
        break;
    case BackupDetectExtSd:
        emit sg_ctrlStatus(StatusShow, title, wait);
        g_api.detectExtSd(ID_WND_BACKUP, type);
        break;
    case BackupMountExtSd:
        emit sg_ctrlStatus(StatusUpdate, title, wait);
        qDebug("TBackupWnd::Act_MountExtSd.. mount:%d bd_id:%d", p1, p2);
        g_api.mountExtSd(ID_WND_BACKUP, type, p1, p2);
        if (p2 == 0 && g_api.m_bdInfo.bd[0].total_size < 1) {
            emit sg_ctrlStatus(StatusUpdate, title, TString::textById(Str_NoData));
            QTimer::singleShot(3000, this, SLOT(sl_hideStatus()));
        } else if (g_api.isPlay()) {
            g_api.decRate(0);
        }
        break;
    case BackupSelectExtSd:
        emit sg_ctrlStatus(StatusShow, title, wait);
        g_api.selectExtSd(ID_WND_BACKUP, type, p2);
        break;
    case BackupOpenDb:
        emit sg_ctrlStatus(StatusShow, title, wait);
        if (!g_api.openBackupDb(static_cast<unsigned int>(p1), static_cast<unsigned int>(p2))) {
            emit sg_ctrlStatus(StatusUpdate, title, TString::textById(Str_NoData));
            QTimer::singleShot(3000, this, SLOT(sl_hideStatus()));
        }
        break;
    case BackupFilter:
        g_api.setBackupFilter(static_cast<unsigned int>(p1), static_cast<unsigned int>(p2));
        break;
    case BackupType:
        g_api.setBackupType(p1);
        break;
    case BackupEsti:
        if (!g_api.estimateBackup(static_cast<const BackupRange *>(param1))) {
            const QString refused = TString::textById(Str_NoSpaceMoreThan50mb);
            emit sg_ctrlStatus(StatusShow, title, refused);
            QTimer::singleShot(3000, this, SLOT(sl_hideStatus()));
            // No end report follows a refusal: the job is over now.
            if (wnd)
                wnd->jobRefused(refused);
        }
        break;
    case BackupStart:
        g_api.startBackup(static_cast<const BackupRange *>(param1));
        break;
    case BackupStop:
        g_api.stopBackup();
        break;
    case BackupCamOff:
        if (wnd)
            wnd->setCamOff(g_api.hiddenMask(false));
        break;
    default:
        break;
    }
}

void TMain::backupPreset(int refSecond, bool wrapToEarlierDay, int *startSecond, int *dur)
{
    const int ref = qBound(0, refSecond, 86399);
    *startSecond = ref - 600;
    // In the first ten minutes of a day the ten minutes before now began
    // on the day before.  They are offered as the last minutes of the date
    // the window shows only when that date is an earlier day: on today's
    // date 23:5x has not come yet, and a playback position stays on its
    // own day, so those get the first ten minutes of the day instead.
    if (*startSecond < 0)
        *startSecond = wrapToEarlierDay ? *startSecond + 86400 : 0;
    *dur = 600;
}

void TMain::backupWndMessage(int type, int val1, int val2, int rs_type, const QString &strm)
{
    TBackupWnd *wnd = qobject_cast<TBackupWnd *>(m_wnd[ID_WND_BACKUP]);
    if (!wnd)
        return;
    const BackupMediumInfo *media = g_api.m_bdInfo.bd;
    const BackupMediumInfo *selected = &media[g_api.m_bdSelected ? 1 : 0];
    switch (type) {
    case SIG_BD_DETECT:
        if (val1 == ID_WND_BACKUP && val2 == BackupDetectExtSd)
            wnd->detectExtSd(media);
        break;
    case SIG_BD_MOUNT:
        if (val1 == ID_WND_BACKUP && val2 == BackupMountExtSd)
            wnd->mountExtSd(media);
        break;
    case SIG_BD_OPENDB: {
        // Ten minutes from ten minutes before the playback position, else
        // before now, on the last recorded day.
        const BackupDbInfo info = g_api.backupDbInfo();
        int dateId = -1;
        int ref;
        bool wrap = false;
        if (g_api.isPlay()) {
            dateId = g_api.curDateId();
            ref = int(g_api.m_decInfo.time.sec);
        } else {
            const QDateTime now = g_api.m_playClock ? g_api.m_playClock() : QDateTime::currentDateTime();
            ref = now.time().msecsSinceStartOfDay() / 1000;
            // The window shows the list's last date.
            if (info.num_date > 0 && info.dates) {
                const BackupDateInfo &last = info.dates[info.num_date - 1];
                wrap = QDate(last.year, last.month, last.day) != now.date();
            }
        }
        int start, dur;
        backupPreset(ref, wrap, &start, &dur);
        wnd->setRange(dateId, start / 3600, start / 60 % 60, start % 60, dur);
        wnd->infoBackupDb(&info);
        break;
    }
    case SIG_BD_INFO:
        if (val1 == ID_WND_BACKUP)
            wnd->infoExtSd(selected);
        break;
    case SIG_BACKUP_PROGRESS:
        wnd->setProgress(val1, strm);
        // Making or burning the disc failed: that ends the job.
        if (val2 != 0 && wnd->isRunning())
            wnd->runBackupEnd(selected, strm);
        break;
    case SIG_BACKUP_END:
        if (rs_type != 0 || val1 == CBT_BACKUP_COPY_CHANGED) {
            const BackupDbInfo info = g_api.backupDbInfo();
            // A stopped estimate says so; a finished one offers its range.
            wnd->estiBackupEnd(&info, val1 != 0 && val1 != CBT_BACKUP_COPY_CHANGED ? strm : QString());
        } else {
            // A copy that ended early (failed, no data, stopped, no space)
            // says why; a finished one keeps its last progress text.
            wnd->runBackupEnd(selected, val1 != 0 ? strm : QString());
        }
        break;
    case SIG_BD_CHANGED:
        if (wnd->isVisible())
            wnd->changedExtSd(val1);
        break;
    default:
        break;
    }
}

// ---- PTZ window ----

void TMain::sl_fromPtz(int type, int val, int val2)
{
    qDebug("======== sl_fromPtz type:%d ch:%d val2:%d ch_idx:%d ========", type, val, val2,
           g_api.posOfCh(val));
    TPtzWnd *ptz = qobject_cast<TPtzWnd *>(m_wnd[ID_WND_PTZ]);
    if (type == TPtzWnd::Act_PtzExit) {
        // Leaving always returns to the layout, window or not.
        g_api.stopZoom();
        g_api.writeEventLog(LOG_PTZ_STOP, nullptr, nullptr, 0);
        updateAudioOut(1, 0);
        g_api.m_ptzBusy = 0;
        return;
    }
    if (!ptz)
        return;

    const int cmd = ptzCommandOf(type);
    if (cmd >= 0) {
        // Starts are the even codes below 24 and the odd ones above.
        const bool start = type < 24 ? (type % 2 == 0) : (type % 2 == 1);
        if (type == TPtzWnd::Act_PtzLeft)
            qDebug("=========== ptz left ==========");
        const int speed = start && type < 24 ? val2 : 0;
        g_api.ptzcontrol(val, cmd, start ? 1 : 0, speed);
        return;
    }

    switch (type) {
    case TPtzWnd::Act_PtzChannel:
        g_api.startZoom(g_api.posOfCh(val));
        break;
    case TPtzWnd::Act_PtzViewStart:
        // The camera's view starts whole: no live zoom cuts its lines away.
        resetZoom();
        g_api.changeZoomCam(g_api.posOfCh(val));
        m_fullViewRect = QRect(0, 0, width(), height());
        sl_showed(ID_WND_PTZ, 0, QRegion(m_fullViewRect));
        break;
    case TPtzWnd::Act_PtzViewEnd:
        sl_showed(ID_WND_PTZ, 1, QRegion(m_fullViewRect));
        m_fullViewRect = QRect();
        g_api.stopZoom();
        break;
    case TPtzWnd::Act_PtzPresetGo:
        g_api.ptzcontrol(val, 10, val2, 0);
        break;
    case TPtzWnd::Act_PtzPresetSet:
    case TPtzWnd::Act_PtzPresetClear: {
        const QString title = TString::textById(Str_Ptz);
        emit sg_ctrlStatus(StatusShow, title, TString::textById(Str_PleaseWait));
        qApp->processEvents();
        g_config->apply(IDX_PROP_PRESET, nullptr, nullptr, 1);
        g_config->flush();
        g_api.ptzcontrol(val, type == TPtzWnd::Act_PtzPresetSet ? 11 : 12, val2, 0);
        QTimer::singleShot(2000, this, SLOT(sl_hideStatus()));
        break;
    }
    case TPtzWnd::Act_PtzPopupShow:
        sl_showed(ID_WND_PTZ, 1, QRegion(ptz->popupRect(val)));
        break;
    case TPtzWnd::Act_PtzPopupHide:
        sl_showed(ID_WND_PTZ, 0, QRegion(ptz->popupRect(val)));
        break;
    case TPtzWnd::Act_PtzApply:
        emit sg_ctrlStatus(StatusShow, TString::textById(Str_Ptz), TString::textById(Str_PleaseWait));
        qApp->processEvents();
        // Compares the two copies, so before the apply.
        g_api.ptzPresetSetdevice(val);
        g_config->apply(IDX_PROP_PRESET, nullptr, nullptr, 1);
        g_config->flush();
        g_api.ptzSetdevice(val, 1);
        g_api.startPtzTour(val);
        QTimer::singleShot(2000, this, SLOT(sl_hideStatus()));
        break;
    default:
        break;
    }
}

// ---- digital zoom window ----

void TMain::sl_fromZoom(int type, int val, int val2, int val3)
{
    qDebug("======== sl_fromZoom(%d, %d) ========", type, val);
    TZoomWnd *zoom = qobject_cast<TZoomWnd *>(m_wnd[ID_WND_ZOOM]);
    if (type == TZoomWnd::Act_ZoomExit) {
        g_api.zoomcontrol(100, -1, -1);
        g_api.stopZoom();
        updateAudioOut(1, 0);
        return;
    }
    if (!zoom)
        return;
    const int pos = g_api.posOfCh(val);
    switch (type) {
    case TZoomWnd::Act_ZoomChannel:
        g_api.startZoom(pos);
        break;
    case TZoomWnd::Act_ZoomRatio:
        g_api.zoomcontrol(val, -1, -1);
        break;
    case TZoomWnd::Act_ZoomStart:
        // The window's x2 is of the whole picture, and the live view it
        // leaves to is not zoomed.
        resetZoom();
        g_api.changeZoomCam(pos);
        g_api.zoomcontrol(200, -1, -1);
        m_fullViewRect = QRect(0, 0, width(), height());
        break;
    case TZoomWnd::Act_ZoomReset:
        m_fullViewRect = QRect();
        g_api.stopZoom();
        break;
    case TZoomWnd::Act_ZoomPopupShow:
        sl_showed(ID_WND_ZOOM, 1, QRegion(zoom->menuRect()));
        break;
    case TZoomWnd::Act_ZoomPopupHide:
        sl_showed(ID_WND_ZOOM, 0, QRegion(zoom->menuRect()));
        break;
    case TZoomWnd::Act_ZoomPoint:
        qDebug("======== sl_fromZoom action (%d, %d, %d) ========", val, val2, val3);
        g_api.zoomcontrol(val, val2, val3);
        break;
    default:
        break;
    }
}

// ---- file chooser ----

void TMain::sl_fromFile(int type, int val1, QString stPath, QString stFilter)
{
    qDebug("======== sl_fromFile(%d, %d) ========", type, val1);
    TFileWnd *fw = qobject_cast<TFileWnd *>(m_wnd[ID_WND_FILE]);
    if (!fw)
        return;
    if (type == TFileWnd::Act_FileList) {
        g_api.initFilePage(stPath, stFilter, val1);
        const int summary[2] = {g_api.m_logPage.total, g_api.m_logPage.pages};
        fw->initLiveview(summary);
    } else if (type == TFileWnd::Act_FilePage) {
        g_api.readDirFile(val1);
        // The listing's page in the chooser's record.
        const TDVRAPI::LogPage &lp = g_api.m_logPage;
        std::unique_ptr<FileDirPage> rec(new FileDirPage);
        memset(rec.get(), 0, sizeof *rec);
        rec->num = qBound(0, lp.linesFilled, 100);
        for (int i = 0; i < rec->num; ++i)
            qstrncpy(rec->name[i], lp.text[i], sizeof rec->name[i]);
        rec->page = lp.curPage;
        fw->readListview(rec.get());
    } else if (type == TFileWnd::Act_FileName) {
        // The page's lines hold at most 63 bytes of a name; the listing
        // holds it whole.
        fw->setWholeName(g_api.m_fileList.value(val1));
    }
}

// ---- split and audio bars ----

void TMain::sl_fromAuido(int ch)
{
    if (isPlaybackKey(ch))
        runDecKey(ch, -1);
    else
        setAudioOut(ch);
}

void TMain::sl_from_Remocon(int key)
{
    qDebug("============= sl_from_Remocon : %d ===============", key);
    runDecKey(key, -1);
}

// ---- language ----

void TMain::evtLanguage()
{
    for (int id : {ID_WND_SETUP, ID_WND_SEARCH})
        if (TDefWnd *w = qobject_cast<TDefWnd *>(m_wnd[id]))
            w->evtLanguage();
    for (int id : {ID_WND_PTZ, ID_WND_ZOOM, ID_WND_BACKUP})
        if (TDefWnd *w = qobject_cast<TDefWnd *>(m_wnd[id]))
            if (w->isVisible())
                w->evtLanguage();
    refreshInfoHdd();
}
