// The setup menu's pages, one line each.  A page not written yet is an
// empty page of the frame: its button works and it shows Apply and Default.
#include "tsetuppages.h"

#include "setupids.h"
#include "tconfig.h"
#include "tsetuppage.h"
#include "tsetupwnd.h"

// ---- setup pages A ----
// ---- end of setup pages A ----
// ---- setup pages B ----
// ---- end of setup pages B ----
// ---- setup pages C ----
// ---- end of setup pages C ----
// ---- setup pages D ----
// ---- end of setup pages D ----
// ---- setup pages E ----
// ---- end of setup pages E ----
// ---- setup pages F ----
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
    // ---- end of setup pages A ----
    // ---- setup pages B ----
    // ---- end of setup pages B ----
    // ---- setup pages C ----
    // ---- end of setup pages C ----
    // ---- setup pages D ----
    // ---- end of setup pages D ----
    // ---- setup pages E ----
    // ---- end of setup pages E ----
    // ---- setup pages F ----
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
    // ---- end of setup pages H ----
    default:
        return emptyPage(menu, id, width, height);
    }
}
