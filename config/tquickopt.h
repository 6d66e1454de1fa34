#ifndef TQUICKOPT_H
#define TQUICKOPT_H

// The quick options ("/dvr/quickOpt.conf", INI group QUICKOPTION): values
// that change while the recorder runs and must survive a restart or a power
// cut without the full write-back of the settings file.  The file is always
// read in full and replaced in full, through a temporary file and a rename.
//
// The GUI thread, the apply thread and the device library's callback threads
// all use the quick options; every operation is serialised.

#include "propgroups.h"

#include <QSettings>
#include <QString>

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
    QuickOptRecord m_rec;
};

#endif
