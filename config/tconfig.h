#ifndef TCONFIG_H
#define TCONFIG_H

// The configuration model: the settings every part of the recorder reads.
//
// Two complete stores: the working copy, on the settings file's copy in
// "/tmp", which the device interface and the live screens use, and the edit
// copy, in memory only, which the setup pages change in place.  Groups move
// between them with apply and restore; save writes the working copy to its
// file and flush writes that file back to flash.  The model also serves the
// option lists (optionlists.h).
//
// The settings files hold passwords: the working file, "/dvr/config.tmp",
// the flash file and the kept damaged copies ("/dvr/config.damaged",
// "/dvr/config.tmp.damaged", "/dvr/config.work.damaged") are kept with mode
// 0600.
//
// No lock: the GUI thread, the apply thread and the remote-setup handler use
// the one model g_config.

#include "optionlists.h"
#include "propgroups.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class TProperty;

class TConfig : public QObject
{
    Q_OBJECT
public:
    // `path` is the unit path of the settings file on flash ("/dvr/%s.conf"
    // with the model text).  The working file "/tmp/<same name>" gets the
    // text of the first whole file (TProperty::examineFile: nothing in it
    // damaged, and of this unit) of: the flash file, "/dvr/config.tmp", the
    // working file itself (left by a restart without a reboot); a whole file
    // whose mark carries a check that holds comes before one without.  Each
    // file is read once: the bytes checked are the bytes taken (a line ended
    // by CR LF taken as one ended by LF).
    // With no whole file, every damaged copy is first kept byte for byte
    // under its own name ("/dvr/config.damaged" for the flash file,
    // "/dvr/config.tmp.damaged", "/dvr/config.work.damaged" for the working
    // file), and a file refused unread (far too large, unreadable) is put
    // there as it is: a flash or write-back file moved, the working file,
    // which lies in memory, copied (a copy that fails for want of room is
    // told in the debug output, and the start goes on); a kept name whose
    // copy is not damaged at this start keeps what it held.  The working
    // file then gets each group, and USER each account, from the first copy
    // that holds it whole (TProperty::mergeCopies: a copy whose damage shows
    // in its lines and groups before one whose damage only its mark's check
    // shows, else in the order above); everything else starts from its
    // factory values.  Nothing is taken from another unit's file, nor from a
    // damaged "/dvr/config.tmp" whose DEVICES cannot tell its unit: its name,
    // unlike the other two, does not tie it to the model.  A group of
    // settings whose header a copy holds but none holds whole is reported
    // lost (LoadedDefaults).  Without any readable file every group starts
    // from its factory values.  A flash file not moved aside is left as it
    // is: the next flush replaces it.
    // Either pointer may be null.
    TConfig(QString path, const PropDevices *devices, const PropDefault *defaults);
    ~TConfig() override;

    // Where the settings came from at construction, for the system log.
    enum LoadReportFlag {
        LoadedFlash = 0,        // the whole flash file: nothing to report
        LoadedCopy = 1,         // settings taken from anything but a whole flash file
        LoadedDefaults = 2,     // a group started from its factory values
    };
    Q_DECLARE_FLAGS(LoadReport, LoadReportFlag)
    // The report, once: later calls give LoadedFlash.
    LoadReport takeLoadReport();
    // Whether the working file got a whole copy's text at construction (no
    // salvage, no factory start): it holds every group, so a full save may
    // wait without a restart finding it damaged.
    bool tookWholeCopy() const { return m_wholeTaken; }
    // Whether the whole flash file taken lacks the checks of its groups and
    // accounts, or holds checks its lines do not give: the start's full
    // save writes them into the working file, and a flush then puts them on
    // flash, so that a boot that finds the flash file alone can tell where
    // a damage lies.  False once a flush succeeded.
    bool flashLacksChecks() const { return m_flushChecks; }

    // The record of group idx (IDX_PROP_*) in the working copy (copy non-zero)
    // or the edit copy (copy 0); null outside 0..36.
    void *getgroup(int idx, int copy);

    // Groups 1..32 only (any other index: 0, nothing copied).  Both first
    // copy the edit record into editOut and the working record into workOut
    // (each when given), then restore copies working over edit and apply
    // edit over working.  apply saves the group when `save` is set and the
    // two differed.  Result: 1 when they differed (NETADDR as ischanged
    // compares it), else 0.
    int restore(int idx, void *editOut, void *workOut);
    int apply(int idx, void *editOut, void *workOut, int save);

    // 1 when a user group (1..30) differs between the copies.  With DHCP on
    // in either copy, NETADDR compares neither the addresses DHCP fills in
    // nor, while the DNS server is automatic, the DNS server.
    int ischanged();

    // Factory values for the edit copy's group idx (IDX_PROP_ALL: 1..30, 32).
    void setdefault(int idx);
    // Writes the working copy's group idx (negative: all) to its file.
    void save(int idx);

    // Writes the working file back to flash: first whole into
    // "/dvr/config.tmp", then over the flash file through a temporary file
    // and a rename, so a power cut leaves one of the two whole.  False, with
    // a debug line, when a copy failed; the flash file is then unchanged.
    bool flush();

    // Empty path: the edit copy becomes a copy of the working copy.  Else the
    // settings file at the unit path `path` is read into the edit copy when
    // it is whole and of this unit, its model text and camera count the
    // unit's (TProperty::examineFile, as at start-up; checked and taken on
    // one reading, and refused unread when far larger than any the unit
    // writes); -1 (edit copy unchanged) when not.
    // Files and working copy stay untouched.
    // An imported file brings the settings groups (1..32) only: what the
    // device reports (the device description, the PTZ drivers, the time
    // zones and the capabilities) stays the unit's, since CANCEL could not
    // put those groups back.
    // Only a file a remote client uploaded or one of the removable medium is
    // read: a regular file (no link) directly in the upload folder
    // DAL_NET_UPLOAD_DIR or in "/backup"; any other path is refused with -1.
    int reload(QString path);
    // The unit path names such a file.
    static bool isUploadedFile(const QString &path);

    // Time and date in the working copy's DTFORM formats.
    QString timestr(int hour, int minute, int second);
    QString datestr(int year, int month, int day);

    // Frame-rate load (frames per second weighted by the resolution's cost)
    // of camera `cam` of the 16 items, or of all cameras when cam < 0.
    double getrecrate(const PropRecordItem *items, int cam);
    // The same against capabilities the caller has already read, for loops
    // that would otherwise ask the device once per camera.
    double getrecrate(const PropRecordItem *items, int cam, const PropAvcCaps &caps);

    // Longest text the user may type: 14 for the camera title (0), else 0.
    int getmaxlen(int selector);

    // The unit path of the settings file on flash.
    QString flashPath() const { return m_flashPath; }
    // The unit path of the working file.
    QString workPath() const { return m_workPath; }
    // The settings files are deleted: the flash file, the write-back copy,
    // the kept damaged copies and the working file are removed, and until the
    // program ends the settings live in memory only (save and flush write
    // nothing), so the next start builds them from the factory values.
    void dropFiles();
    bool filesDropped() const { return m_dropped; }

    // ---- option lists (optionlists.cpp) ----

    // The choices of list idx in the current language; `flag` is read by
    // lists 5, 12 and 13 only.  A list that does not exist is fatal.
    QStringList getdata(int idx, int flag = 0);
    // The value behind choice vidx of list idx.  A list without int values
    // is fatal; the frame rates (14) and PTZ drivers (51) have their own
    // accessors below.  An index outside the list gives a value the list
    // offers: a table's fallback choice, a range's nearest end, choice 0 of
    // an index list, "all" or "all off" for the audio channel and the remote
    // ID, at most 10 minutes for the auto-lock.
    int getvaluefromindex(int idx, int vidx);
    // The choice of a value (lists 22, 23, 29, 30, 36, 38, 39, 41, 42, 43,
    // 52) or of a name (35, 51, 53); 0 when nothing matches.  Any other list
    // is fatal.
    int getindexfromvalue(int idx, int value);
    int getindexfromvalue(int idx, const char *name);
    // Frame rate of choice vidx of list 14, read afresh from the device
    // library; choice 0 for an index outside the list.
    double getfpsfromindex(int vidx);
    // Driver name of choice vidx of list 51 (an entry of the edit copy's
    // PTZ drivers); entry 0 for an index outside 0..cnt-1.
    QByteArray getdriverfromindex(int vidx);

private:
    int exchange(int idx, void *editOut, void *workOut, bool toWork);
    // A store that read `bytes` (a settings file already checked); null
    // when they could not be put where it reads them.
    TProperty *loadBytes(const QByteArray &bytes);
    void copyall(TProperty *dst, TProperty *src);
    bool netaddrChanged() const;
    bool groupDiffers(int idx) const;
    // The number of choices of a list whose value is the index.
    int indexCount(int idx);
    // Entry vidx of the frame-rate table, entry 0 outside it.
    static double fpsOf(const PropAvcCaps &caps, int vidx);

    TProperty *m_work;
    TProperty *m_edit;
    QString m_flashPath;     // unit paths
    QString m_workPath;
    bool m_dropped = false;
    LoadReport m_loadReport = LoadedFlash;
    bool m_wholeTaken = false;
    bool m_flushChecks = false;
};

// Created at start-up right after the Qt application; null until then.
Q_DECLARE_OPERATORS_FOR_FLAGS(TConfig::LoadReport)

extern TConfig *g_config;

#endif
