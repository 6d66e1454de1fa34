// Simulated device library: the backed-up record database, a file on the
// backup medium that the Db6f* readers open like the disks' database.
//
// The file is text: a header line, then per date "D year month day dayId",
// its recorded spans "S plane camera start end" and its items
// "I type sec duration fidx ridx plane w0 w1 textBytes" each followed by the
// item's text and a line end.
#include "dalsim_recdb_file.h"

#include <fstream>
#include <sstream>

namespace dalsim {

namespace {

const char kMagic[] = "DALSIM-BACKUP-DB 1";

// The camera an item belongs to, -1 for none (system items).
int itemCamera(unsigned char type)
{
    const int row = type / 32 < 5 ? type / 32 : 8;
    return row == 1 || row == 8 ? -1 : type % 32;
}

bool masked(unsigned mask, int ch)
{
    return ch >= 0 && ch < 32 && ((mask >> ch) & 1u);
}

} // namespace

std::string writeBackupDb(const RecDb &db, const std::vector<DayClip> &days, unsigned camMask,
                          int64_t *seconds)
{
    std::ostringstream out;
    out << kMagic << '\n';
    int64_t secs = 0;
    for (const DayClip &clip : days) {
        const RecDate *date = nullptr;
        for (const auto &d : db.dates)
            if (d->dayId == clip.dayId)
                date = d.get();
        if (!date || clip.to <= clip.from)
            continue;
        std::ostringstream body;
        bool any = false;
        for (int plane = 0; plane < 2; ++plane)
            for (int ch = 0; ch < DB6_REI_CH; ++ch) {
                if (masked(camMask, ch))
                    continue;
                for (const RecSpan &s : date->spans[plane][ch]) {
                    const int a = std::max(s.start, clip.from);
                    const int b = std::min(s.end, clip.to);
                    if (b <= a)
                        continue;
                    body << "S " << plane << ' ' << ch << ' ' << a << ' ' << b << '\n';
                    secs += b - a;
                    any = true;
                }
            }
        if (!any)
            continue;
        for (const RecItem &it : date->items) {
            if (it.sec < clip.from || it.sec >= clip.to || masked(camMask, itemCamera(it.type)))
                continue;
            body << "I " << int(it.type) << ' ' << it.sec << ' ' << it.duration << ' ' << int(it.fidx)
                 << ' ' << int(it.ridx) << ' ' << int(it.plane) << ' ' << it.w0 << ' ' << it.w1 << ' '
                 << it.text.size() << '\n'
                 << it.text << '\n';
        }
        out << "D " << date->year << ' ' << date->month << ' ' << date->day << ' ' << date->dayId << '\n'
            << body.str();
    }
    if (seconds)
        *seconds = secs;
    return out.str();
}

std::shared_ptr<RecDb> readBackupDb(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line) || line != kMagic)
        return nullptr;
    auto db = std::make_shared<RecDb>();
    RecDate *date = nullptr;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        char tag = 0;
        ls >> tag;
        if (tag == 'D') {
            // In date order, as the disks' database keeps its dates, so that
            // playback crosses a day's ends into the dates beside it.
            int y = 0, m = 0, d = 0, id = 0;
            ls >> y >> m >> d >> id;
            if (!ls)
                return nullptr;
            date = db->add(y, m, d);
        } else if (tag == 'S' && date) {
            int plane = -1, ch = -1;
            RecSpan s{};
            ls >> plane >> ch >> s.start >> s.end;
            if (!ls || plane < 0 || plane > 1 || ch < 0 || ch >= DB6_REI_CH)
                return nullptr;
            // Kept inside the day, in order and merged.
            RecDb::addSpan(*date, plane, ch, s.start, s.end);
        } else if (tag == 'I' && date) {
            RecItem it{};
            int type = 0, fidx = 0, ridx = 0, plane = 0;
            size_t len = 0;
            ls >> type >> it.sec >> it.duration >> fidx >> ridx >> plane >> it.w0 >> it.w1 >> len;
            if (!ls || len > 4096)
                return nullptr;
            it.type = (unsigned char)type;
            it.fidx = (unsigned char)fidx;
            it.ridx = (unsigned char)ridx;
            it.plane = (unsigned char)plane;
            it.text.resize(len);
            if (len && !in.read(&it.text[0], (std::streamsize)len))
                return nullptr;
            std::getline(in, line);          // the text's line end
            db->push(*date, it);
        } else if (!line.empty()) {
            return nullptr;
        }
    }
    return db;
}

} // namespace dalsim
