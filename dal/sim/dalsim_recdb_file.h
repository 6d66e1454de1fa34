// Simulated device library: the backed-up record database file.
#pragma once
#include "dalsim_recdb.h"

#include <memory>
#include <string>
#include <vector>

namespace dalsim {

// Seconds [from, to) of one date (by day id) to back up.
struct DayClip {
    int dayId;
    int from;
    int to;
};

// The file's contents for those parts of db (its mutex held by the
// caller), cameras of camMask left out; *seconds gets the recorded seconds
// the file holds (camera by camera).
std::string writeBackupDb(const RecDb &db, const std::vector<DayClip> &days, unsigned camMask,
                          int64_t *seconds);
// The database a backed-up file holds; null when path is no such file.
std::shared_ptr<RecDb> readBackupDb(const char *path);

} // namespace dalsim
