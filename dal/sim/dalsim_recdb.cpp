// Simulated device library: record database.
#include "dalsim_core.h"

using namespace dalsim;

extern "C" {

// ========================================================================
// Record database: an empty database (later steps give it contents)
// ========================================================================
struct Db6File {
    std::string path;
    int flags;
    unsigned int mask;
};

Db6File *Db6fOpen(const char *path, const char *root, int a, int b, int flags, unsigned int camMask)
{
    J("%s %s %d %d flags:%d mask:%08x", textArg(path).c_str(), textArg(root).c_str(), a, b, flags,
      camMask);
    if (!path || !*path)
        return nullptr;
    return new Db6File{path, flags, camMask};
}

int Db6fClose(Db6File *f) { J("%p", (void *)f); delete f; return 0; }
int Db6fFilterRei(Db6File *f, int rei) { J("rei:%d", rei); return f ? 0 : -1; }
int Db6fFilterType(Db6File *f, const unsigned char filter[9][32])
{
    J("%d", filter != nullptr);
    return f && filter ? 0 : -1;
}
int Db6fFilterTextin(Db6File *f, const char *text, int ch)
{
    J("%s ch:%d", textArg(text).c_str(), ch);
    return f ? 0 : -1;
}
int Db6fFilterDate(Db6File *f, const DbDate *from, const DbDate *to, int flags)
{
    J("%04d-%02d-%02d..%04d-%02d-%02d flags:%d", from ? from->year : 0, from ? from->month : 0,
      from ? from->day : 0, to ? to->year : 0, to ? to->month : 0, to ? to->day : 0, flags);
    return f ? 0 : -1;
}
int Db6fCalcFilter(Db6File *f, void *ctx, Db6fProgressCb cb)
{
    J("cb:%d", cb != nullptr);
    if (!f)
        return -1;
    if (cb)
        sim().post([ctx, cb] {
            int counters[3] = {0, 0, 0};
            cb(ctx, counters);
        });
    return 0;
}
int Db6fNumMonth(Db6File *f) { J("%s", ""); return f ? 0 : -1; }
int Db6fMonthIdx(Db6File *f, int year, int month) { J("%d-%d", year, month); (void)f; return -1; }
int Db6fReadMonth(Db6File *f, int monthIdx, int n, MonthMap *map)
{
    J("idx:%d n:%d", monthIdx, n);
    if (map) memset(map, 0, sizeof *map);
    (void)f;
    return 0;
}
int Db6fDateIdxInSameDate(Db6File *f, const DbDate *date, int occurrence)
{
    J("%04d-%02d-%02d occ:%d", date ? date->year : 0, date ? date->month : 0, date ? date->day : 0,
      occurrence);
    (void)f;
    return -1;
}
int Db6fReadDate(Db6File *f, int dateIdx, int n, DbDate *date)
{
    J("idx:%d n:%d", dateIdx, n);
    (void)f; (void)date;
    return 0;
}
int Db6fReadReiDay(Db6File *f, int dateIdx, uint64_t planeA[32], uint64_t planeB[32])
{
    J("idx:%d", dateIdx);
    if (planeA) memset(planeA, 0, 32 * sizeof(uint64_t));
    if (planeB) memset(planeB, 0, 32 * sizeof(uint64_t));
    return f && dateIdx >= 0 ? 0 : -1;
}
int Db6fReadReiHour(Db6File *f, int dateIdx, int hour, uint64_t rowA[32], uint64_t rowB[32])
{
    J("idx:%d hour:%d", dateIdx, hour);
    (void)f;
    if (rowA) memset(rowA, 0, 32 * sizeof(uint64_t));
    if (rowB) memset(rowB, 0, 32 * sizeof(uint64_t));
    return 0;
}
int Db6fReadReiMin(Db6File *f, int dateIdx, int hour, int minute, uint64_t rowA[32], uint64_t rowB[32])
{
    J("idx:%d %02d:%02d", dateIdx, hour, minute);
    (void)f;
    if (rowA) memset(rowA, 0, 32 * sizeof(uint64_t));
    if (rowB) memset(rowB, 0, 32 * sizeof(uint64_t));
    return 0;
}
int Db6fGetAvc(Db6File *f, int dateIdx, DbAvcInfo *avc)
{
    J("idx:%d", dateIdx);
    if (!f || !avc)
        return -1;
    LOCK;
    sim().prof.fillDbAvc(avc, sim().dev.refFps != 30);
    return 0;
}
int Db6fReadItem(Db6File *f, int dateIdx, int first, int count, unsigned char area[164], DayEventItem *items)
{
    J("idx:%d first:%d count:%d", dateIdx, first, count);
    (void)f; (void)items;
    if (area) memset(area, 0, 164);
    return 0;
}
int Db6CheckSd(SdCheckInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    LOCK;
    memset(info, 0, sizeof *info);
    for (int d = 0; d < sim().prof.disks && d < 16; ++d)
        info->disk[d] = 1;
    info->result = sim().prof.disks > 0 ? 0 : -1;
    return info->result;
}

void db6_printf(int level, const char *src, int line, const char *f, ...)
{
    char buf[1024];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f ? f : "", ap);
    va_end(ap);
    size_t n = std::strlen(buf);
    while (n && buf[n - 1] == '\n')
        buf[--n] = 0;
    std::fprintf(stderr, "[%d] %s:%d %s\n", level, src ? src : "?", line, buf);
    sim().log("db6_printf", fmt("%s:%d %.60s", src ? src : "?", line, buf));
}

} // extern "C"
