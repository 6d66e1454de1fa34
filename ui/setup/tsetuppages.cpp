// The setup menu's pages, one line each.  A page not written yet is an
// empty page of the frame: its button works and it shows Apply and Default.
#include "tsetuppages.h"

#include "setupids.h"
#include "tconfig.h"
#include "tsetuppage.h"
#include "tsetupwnd.h"

// ---- setup pages A ----
#include "tsetupctrl.h"
#include "tsetupspot.h"
#include "tsetupspothd.h"
#include "tsetupcolor.h"
#include "tsetupdisp.h"
#include "tsetupeventin.h"
#include "tsetuposd.h"
// ---- end of setup pages A ----
// ---- setup pages B ----
#include "tsetupgroup.h"
#include "tsetupholiday.h"
#include "tsetuprecord.h"
#include "tsetupschedule.h"
// ---- end of setup pages B ----
// ---- setup pages C ----
#include "devices/tsetupaudio.h"
#include "devices/tsetupcamera.h"
#include "devices/tsetupmotion.h"
#include "devices/tsetuppos.h"
// ---- end of setup pages C ----
// ---- setup pages D ----
#include "devices/tsetupalarm.h"
#include "devices/tsetupprivate.h"
// ---- end of setup pages D ----
// ---- setup pages E ----
#include "system/tsetupemail.h"
#include "system/tsetupslog.h"
#include "system/tsetupuser.h"
// ---- end of setup pages E ----
// ---- setup pages F ----
#include "devices/tsetupsmart.h"
#include "devices/tsetupsmartesata.h"
#include "devices/tsetupstrg.h"
#include "devices/tsetupstrgesata.h"
// ---- end of setup pages F ----
// ---- setup pages G ----
#include "tsetupaddr.h"
#include "tsetupddns.h"
#include "tsetupnetctrl.h"
#include "tsetupport.h"
#include "tsetupptz.h"
#include "tsetupstatus.h"
// ---- end of setup pages G ----
// ---- setup pages H ----
#include "system/tsetupconfig.h"
#include "system/tsetupdt.h"
// ---- end of setup pages H ----

namespace {


// An empty page of the frame for page id `id`.
TSetupPage *emptyPage(TSetupWnd *menu, int id, int w, int h)
{
    TSetupPage *p = new TSetupPage(menu, id, w, h);
    p->m_groups = setupPageGroups(id);
    // The status, system log and configuration pages have no Apply.
    if (id == Btn_Network_Status || id == Btn_System_Slog || id == Btn_System_Config) {
        p->m_idApply = -1;
        p->m_idDefault = -1;
    }
    return p;
}

} // namespace

QList<int> setupPageGroups(int id)
{
    switch (id) {
    case Btn_Display_Osd: return {IDX_PROP_OSD, IDX_PROP_DTFORM, IDX_PROP_INFOBAR};
    case Btn_Display_Disp: return {IDX_PROP_DISPLAY};
    case Btn_Display_SpotHd: return {IDX_PROP_SPOTHD};
    case Btn_Display_Spot: return {IDX_PROP_SPOT};
    case Btn_Display_Color: return {IDX_PROP_COLOR};
    case Btn_Record_Record: return {IDX_PROP_RECORD};
    case Btn_Record_Group: return {IDX_PROP_GROUP};
    case Btn_Record_Schedule: return {IDX_PROP_SCHEDULE};
    case Btn_Record_Holiday: return {IDX_PROP_HOLIDAY};
    case Btn_Record_Eventin: return {IDX_PROP_EVENT};
    case Btn_Device_Camera: return {IDX_PROP_CAMERA};
    case Btn_Device_Private: return {IDX_PROP_PRIVATE};
    case Btn_Device_Audio: return {IDX_PROP_AUDIO};
    case Btn_Device_Motion: return {IDX_PROP_MOTION};
    case Btn_Device_Alarm: return {IDX_PROP_ALARM};
    case Btn_Device_Ptz: return {IDX_PROP_PTZ};
    case Btn_Device_Ctrl: return {IDX_PROP_CONTROL};
    case Btn_Device_Pos: return {IDX_PROP_POS};
    case Btn_Network_Addr: return {IDX_PROP_NETADDR};
    case Btn_Network_Port: return {IDX_PROP_NETPORT};
    case Btn_Network_Ddns: return {IDX_PROP_NETDDNS};
    case Btn_Network_Email: return {IDX_PROP_NETEMAIL};
    case Btn_Network_NetCtrl: return {IDX_PROP_NETCONTROL};
    case Btn_System_Dt: return {IDX_PROP_DATETIME};
    case Btn_System_User: return {IDX_PROP_USER};
    case Btn_System_Strg: return {IDX_PROP_STORAGE};
    case Btn_System_Smart: return {IDX_PROP_SMART};
    default: return {};
    }
}

TSetupPage *createSetupPage(TSetupWnd *menu, int id, bool esata, int width, int height)
{
    Q_UNUSED(esata);
    switch (id) {
    // Each page replaces its line with its own class, for example
    //   case Btn_Display_Osd: return new TSetupOsd(menu, id, width, height);
    // Pages 34 and 35 pick their eSATA forms by `esata`.
    // ---- setup pages A ----
    case Btn_Display_Osd: return new TSetupOsd(menu, id, width, height);
    case Btn_Display_Disp: return new TSetupDisp(menu, id, width, height);
    case Btn_Display_SpotHd: return new TSetupSpotHd(menu, id, width, height);
    case Btn_Display_Spot: return new TSetupSpot(menu, id, width, height);
    case Btn_Display_Color: return new TSetupColor(menu, id, width, height);
    case Btn_Record_Eventin: return new TSetupEventin(menu, id, width, height);
    case Btn_Device_Ctrl: return new TSetupCtrl(menu, id, width, height);
    // ---- end of setup pages A ----
    // ---- setup pages B ----
    case Btn_Record_Record: return new TSetupRecord(menu, id, width, height);
    case Btn_Record_Group: return new TSetupGroup(menu, id, width, height);
    case Btn_Record_Schedule: return new TSetupSchedule(menu, id, width, height);
    case Btn_Record_Holiday: return new TSetupHoliday(menu, id, width, height);
    // ---- end of setup pages B ----
    // ---- setup pages C ----
    case Btn_Device_Camera: return new TSetupCamera(menu, id, width, height);
    case Btn_Device_Audio: return new TSetupAudio(menu, id, width, height);
    case Btn_Device_Motion: return new TSetupMotion(menu, id, width, height);
    case Btn_Device_Pos: return new TSetupPos(menu, id, width, height);
    // ---- end of setup pages C ----
    // ---- setup pages D ----
    case Btn_Device_Private: return new TSetupPrivate(menu, id, width, height);
    case Btn_Device_Alarm: return new TSetupAlarm(menu, id, width, height);
    // ---- end of setup pages D ----
    // ---- setup pages E ----
    case Btn_Network_Email: return new TSetupEmail(menu, id, width, height);
    case Btn_System_User: return new TSetupUser(menu, id, width, height);
    case Btn_System_Slog: return new TSetupSlog(menu, id, width, height);
    // ---- end of setup pages E ----
    // ---- setup pages F ----
    case Btn_System_Strg:
        if (esata)
            return new TSetupStrgEsata(menu, id, width, height);
        return new TSetupStrg(menu, id, width, height);
    case Btn_System_Smart:
        if (esata)
            return new TSetupSmartEsata(menu, id, width, height);
        return new TSetupSmart(menu, id, width, height);
    // ---- end of setup pages F ----
    // ---- setup pages G ----
    case Btn_Device_Ptz: return new TSetupPtz(menu, id, width, height);
    case Btn_Network_Addr: return new TSetupAddr(menu, id, width, height);
    case Btn_Network_Port: return new TSetupPort(menu, id, width, height);
    case Btn_Network_Ddns: return new TSetupDdns(menu, id, width, height);
    case Btn_Network_NetCtrl: return new TSetupNetCtrl(menu, id, width, height);
    case Btn_Network_Status: return new TSetupStatus(menu, id, width, height);
    // ---- end of setup pages G ----
    // ---- setup pages H ----
    case Btn_System_Dt: return new TSetupDt(menu, id, width, height);
    case Btn_System_Config: return new TSetupConfig(menu, id, width, height);
    // ---- end of setup pages H ----
    default:
        return emptyPage(menu, id, width, height);
    }
}
