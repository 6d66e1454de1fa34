#ifndef TQUICKOPT_H
#define TQUICKOPT_H

// The quick options ("/dvr/quickOpt.conf", INI group QUICKOPTION): values
// that change while the recorder runs and must survive a restart or a power
// cut without the full write-back of the settings file.  The file is always
// read in full and replaced in full, through a temporary file and a rename.
//
// The record is read from the file before its first use unless load() or
// setDefault() came first, so a save never writes values that were never
// read over the stored ones (a reduced start that does not load the quick
// options keeps the stored camera order).
//
// The GUI thread, the apply thread and the device library's callback threads
// all use the quick options; every operation is serialised.  Saves reach the
// file in the order they were asked for: a save is never overwritten by an
// earlier one, also when that one was handed to another thread.

#include "propgroups.h"

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>

struct QuickOptRecord {
    int ch[PROP_MAX_CH];     // live-view channel order: camera of tile i
    int timeAlive;           // last moment known alive (s since 1970), 0 after shut-down
    char pal[8];             // "pal" for PAL, empty for NTSC
    int timeDiffMilli;       // last clock difference the device library reported
};

class TQuickOpt : public QSettings
{
    Q_OBJECT
public:
    // `path` is a real path (through unitPath()).  Nothing is read yet.
    explicit TQuickOpt(const QString &path);
    ~TQuickOpt() override;

    void setDefault();
    void load();
    // Replaces the file; false when it could not be written.
    bool save();
    // The save of the record as it is now, for a thread that may wait for
    // the flash (a periodic save the GUI thread must not wait for).  The
    // work writes the file as save() does, unless a later save was asked
    // for meanwhile; it does not use this object, which may be gone by then.
    std::function<void()> saveLater();

    int getTimeAlive();
    int getTimeDiffMilli();
    // Both return the previous value.
    int setTimeAlive(int t);
    int setTimeDiffMilli(int diffMilli);
    void setPal();
    void setNtsc();
    // The stored standard is exactly "pal".
    bool isPal();

    // The 16 channel-order entries.
    void getOrders(int *orders);
    void setOrders(const int *orders);

private:
    struct Writes;
    // Writes save number `n` of `rec` unless the file holds a later one,
    // or, for a save handed to another thread (`later`), a later save was
    // asked for, which writes itself.  A save that lost to a later one
    // counts as done.
    static bool writeRecord(Writes *w, const QuickOptRecord &rec, quint64 n, bool later);
    // The record lock held: the record from the file, from the file before
    // its first use, the defaults.
    void readLocked();
    void useLocked();
    void defaultLocked();
    // The saves asked for and the newest in the file, shared with the saves
    // handed to other threads.
    std::shared_ptr<Writes> m_writes;
    QuickOptRecord m_rec;
    bool m_loaded = false;
};

#endif
