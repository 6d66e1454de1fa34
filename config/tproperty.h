#ifndef TPROPERTY_H
#define TPROPERTY_H

// One complete set of settings: the 37 group records, backed by one INI file.
//
// Each group has an index (IDX_PROP_*), an INI group name and a record.  The
// group table (tproperty_groups.cpp) names, per group, its record and its
// loader, saver and default setter; the store runs them in its fixed orders.
// A loader starts from the group's factory values and reads every key with
// value(key, fallback); a saver writes every key after the store removed the
// group's old keys.  The store enters and leaves the INI group around both.
//
// The file holds passwords: whenever the store writes it, it is created or
// kept with mode 0600.
//
// A save writes only the groups whose file form would change, and syncs the
// file only when it wrote one: the store remembers, per group, the record
// last read from or written to the file.  A group read from the file is
// compared key by key with what its saver would write before it is first
// skipped.  A store on an empty file name never touches a file: it keeps
// each saved record, and loading a saved group gives that record back.
//
// A file in the INI writer's own form (every file this store wrote) is
// saved on its text: each group's saver makes its lines, the text takes
// them as the INI layer would, and the file is replaced by the new text
// (FileOps::writeFileAtomic) without turning
// every value into a variant and back; the INI layer reads the file again
// before the store next uses it.  Any other file, or values set from
// outside a saver, are saved through the INI layer.
//
// A full save marks the file as whole: the group "zzEND" with the keys
// "count" and "sum", an order-free check of every other line of the file
// (how many, and a sum of their hashes), and "whole=1".  The INI writer
// sorts the groups by name, so the mark is the file's last group and a file
// cut anywhere before it has no mark.  The mark, once in the file, is
// written again, with the check of the new text, by every later save.  The
// store sums a text once at most: it takes the check from whoever wrote the
// file (the configuration model's examination at start-up) or sums the text
// at its first save, then follows each group a save changes; after the INI
// layer wrote the file, the mark's lines are set on its text.

#include "propgroups.h"
#include "tproperty_file.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

class TProperty;
namespace Ini {
class GroupLines;
class PlainFile;
}
namespace SettingsFile {
class GroupKeys;
}

struct TPropGroup {
    const char *name;                     // INI group
    int size;                             // record bytes
    void *(*record)(TProperty *);
    void (TProperty::*load)();            // null: the group is never read
    void (TProperty::*save)();            // null: the group is never written
    void (TProperty::*setDefault)();      // null: the group is never reset
};

class TProperty : public QSettings
{
    Q_OBJECT
public:
    // `fileName` is a real path (through unitPath()); an empty name keeps the
    // store in memory.  Either record pointer may be null.  On a file the
    // caller has just written with a text it has checked, `count` and `sum`
    // are that text's check (tproperty_file.h), which the store then does
    // not take again; a negative count: none given.
    // `checks`, when given with them, are that text's groups' and accounts'
    // own checks, and `markHolds` tells that its mark holds them.
    TProperty(const QString &fileName, const PropDevices *devices, const PropDefault *defaults, int count = -1,
              quint64 sum = 0, const SettingsFile::Checks *checks = nullptr, bool markHolds = false);
    ~TProperty() override;

    void load(int idx);
    void save(int idx);
    void setDefault(int idx);

    // Every saver writes through this: while the store checks whether a
    // group is up to date in the file, the value is compared, not written.
    void setValue(const QString &key, const QVariant &value);

    // The record of group idx, null outside 0..36.
    void *group(int idx);
    static int groupSize(int idx);
    // The INI group of group idx, null outside 0..36.
    static const char *groupName(int idx);
    // Whether a USER key (as written) is one of an account's rights (on/off
    // flags): a right's name and two digits.
    static bool userRightKey(const char *key, int len);
    // The account a USER key (as written) belongs to, -1 for none.  With
    // `fromFileOnly`, also -1 for the administrator's keys whose values the
    // loader sets itself whatever the file holds.
    static int userKeyAccount(const QByteArray &key, bool fromFileOnly);

    // What a settings file at the real path `fileName` is worth, at
    // start-up and for an import or upload alike.  The file is read once,
    // and only when it is a regular file of at most kMaxFileSize bytes.
    // Whole: nothing in it is damaged.  Every line is a line the INI writer
    // writes (a header, a "key=value" line, an empty line; printable ASCII,
    // every line ended by LF, or by CR LF, whose CR is no part of the line),
    // no group or key is there twice, DEVICES, DEFAULT and every group of the
    // full save are there, USER holds every key its saver writes for the
    // device `devices`, the DEVICES model and camera count are those of
    // `devices` (when given), and, where the mark carries its check, the
    // check holds.  A file without the check (written before it existed, or
    // before the mark) is judged by the rest.  Anything else that is a
    // readable file is damaged; a missing file is missing; a folder, a
    // special file, a read error or a file far larger than any the unit
    // writes is unreadable.
    enum FileCheck { FileMissing, FileUnreadable, FileDamaged, FileWhole };
    static FileCheck checkFile(const QString &fileName, const PropDevices *devices);
    static const char *fileCheckName(FileCheck check);

    // A file of the unit is about 36 KB; with every text field full of bytes
    // the writer escapes (four characters each: the fingerprint templates
    // alone then take 64 KB) and every number at its widest, a few hundred
    // KB.  A mebibyte leaves ample margin and is read and checked in a few
    // milliseconds.
    static const int kMaxFileSize = 1024 * 1024;

    // What a damaged settings file still holds whole.  A damage is a line
    // that is cut off or is no line the writers write (tproperty_form.h: a
    // header, a "key=value" line whose value holds no '=' or ';' outside
    // quotes, leaves no quote open and holds only the escapes the writers
    // write, a right of USER that holds 0, 1, true or false, an empty
    // line), or a key there a second time in its group; the lines after it
    // up to the next group's header belong to no group.  After an empty
    // line only a header stands: anything but a key line there is what a
    // damaged or lost header left, and ends the group before, as a key does
    // that the writers' order puts at or before that group's last.  Where
    // the mark's check does not hold, a key line right before a header is
    // damaged (its end was lost with the empty line), and so is a group's
    // last key line right before a later group's first key (the empty line
    // and the header between lost: tproperty_form.h), where the group ends;
    // the lines after are the named group's where that line's value ends
    // in its header's name, else no group's.  So is the last line,
    // a key line, of a copy with no mark at all that lacks the last key the
    // writers write for the unit.  A group is held whole when its header
    // and every line up to the next group's header are undamaged and no
    // other header carries its name (the last group, which the file's end
    // may have cut, never is).
    // USER is taken account by account, its lines told by their keys
    // wherever they stand, after a damage, a damaged header or a lost one
    // too (each key names its account by its two digits, and no other group
    // writes such a key): an account is held whole when every key its saver
    // writes stands once on an intact line (the administrator's keys are
    // those the loader takes from the file: its password, fingerprint and
    // auto-lock time).  A damaged line, a zeroed block, a line cut in two or
    // two lines joined cost only the accounts whose lines they touch; where
    // a damage hides a key, that key's account.  A value cut in half is
    // never taken.
    struct Salvage {
        // The groups held whole but USER: each INI name with its key lines,
        // each ended by LF.
        QVector<QPair<QByteArray, QByteArray>> groups;
        // USER's accounts 0 .. users-1 (the accounts its saver writes): the
        // lines of each account held whole, each ended by LF.
        QByteArray accounts[PROP_MAX_USER];
        bool accountWhole[PROP_MAX_USER] = {};
        int users = 0;
        // Every group whose header stands in the file, held whole or not.
        QVector<QByteArray> headers;
        // The groups held whole in doubt: an empty line among their lines
        // before a key line, where a line may have been emptied or the
        // next group's header lost.
        QVector<QByteArray> doubtful;
        // Where a header stands that is damaged, out of the writers' order,
        // or of a group the unit does not write: the names of the unit's
        // headers around it (empty at the file's ends).  Any group the
        // unit writes between the two may be the one it headed.
        QVector<QPair<QByteArray, QByteArray>> unknownHeaders;
        // What the intact lines of accounts 1 .. users-1 give each right
        // (0 or 1) and each row of cameras watched here or over the
        // network (0s and 1s), by key, whether the account is held whole
        // or not.
        QHash<QByteArray, QByteArray> granted;
        // The groups whose last line a later group's first key showed
        // joined to it, its value lost.
        QVector<QByteArray> joined;
        // The cameras a row of USER holds for the unit.
        int cams = 0;
        // Each account's id and password lines that stand intact, in the
        // writers' form, whether the account is held whole or not (empty
        // for none).
        QByteArray idLine[PROP_MAX_USER];
        QByteArray pwLine[PROP_MAX_USER];
        // The unit's own flash or working file, its check failing over
        // DEVICES, holds another model or camera count there: damage in
        // DEVICES, not another unit's file.
        bool devicesChanged = false;
        // Where the copy's mark carries checks of its own groups and
        // accounts (a copy written since they exist) and its file check
        // fails: the groups whose check a place of their lines gives, with
        // those lines, each ended by LF (whatever else is damaged); those
        // whose check no lines give; and each account's parts (log-in,
        // rights, the rest: SettingsFile::AccountPart), whose check holds
        // (Verified, with the part's lines), fails, or is not given.
        bool checksGiven = false;
        QHash<QByteArray, QByteArray> verified;
        QSet<QByteArray> checkFails;
        unsigned char partState[PROP_MAX_USER][SettingsFile::kAccountParts] = {};
        QByteArray partLines[PROP_MAX_USER][SettingsFile::kAccountParts];
    };

    // What a file is worth and holds, on one reading of it: its check,
    // whether it is whole with a mark whose check holds (`checked`),
    // whether its DEVICES names another unit (`otherUnit`), whether it is
    // damaged with nothing but the mark's check to show it (`checkOnly`:
    // its lines scan clean and its damage cannot be placed; a copy whose
    // mark stands that lacks a key of the accounts shows its damage, and
    // so does one with a group in doubt), its
    // text as taken, and what a damaged file holds whole (nothing of
    // another unit's file).  With `nameTiesUnit` false (a file whose name
    // does not carry the unit's model), a damaged file whose DEVICES cannot
    // tell its unit (`unitUnknown`: DEVICES damaged, or without its model
    // or camera count) holds nothing either; with it true, one whose
    // DEVICES lacks those lines holds what it holds in doubt
    // (`unitUntold`).
    struct Examined {
        FileCheck check = FileMissing;
        bool checked = false;
        bool otherUnit = false;
        bool unitUnknown = false;
        bool unitUntold = false;
        bool checkOnly = false;
        QByteArray bytes;       // the file as read, whenever it was read
        QByteArray text;        // a whole file's lines, each ended by LF
        int textCount = 0;      // the check of `text`, as the mark holds it
        quint64 textSum = 0;
        bool markStands = false;    // the mark's header stands
        bool unmarked = false;      // neither the mark's header nor any of its keys
        // A whole file's groups' and accounts' own checks, as its lines give
        // them, and whether its mark holds them all (a copy marked before
        // they existed holds none).
        SettingsFile::Checks checks;
        bool checksAgree = false;
        Salvage salvage;
    };
    static FileCheck examineFile(const QString &fileName, const PropDevices *devices, Examined *out,
                                 bool nameTiesUnit = true);
    // Copies examined together, `nameTiesUnit` for each: the unit writes
    // the mark in every file it writes, so a copy with no mark at all
    // (`unmarked`) beside one of this unit whose mark's header stands (or
    // the mark's keys, its header lost) and whose damage, if any, is
    // placed (its check holds, or a damage shows in its lines or a group in
    // doubt) lost its mark with its end, and is judged again as such:
    // damaged, its last line too where that is a key line (but before an
    // empty line last).  Another unit's copy, one whose unit cannot be
    // told, and one whose damage shows in nothing but its check tell
    // nothing of the others.  True when a copy was judged again.
    static bool judgeLostMarks(Examined *const *copies, int count, const PropDevices *devices,
                               const bool *nameTiesUnit);

    // What damaged copies of the settings file hold whole together, the
    // copies given in start-up order with their names (for the debug
    // output): each of the unit's groups from the first copy whose own
    // check holds for it (Salvage::verified), else from the first that
    // holds it whole and has no check of its own for it, a copy whose
    // damage shows in its lines and groups before one whose damage only its
    // mark's check shows, else from one that holds it whole though its own
    // check fails (Salvage::checkFails; so taken, the merge is not
    // complete).  A group a copy holds in doubt (Salvage::doubtful, or any
    // of a copy whose unit is untold) comes from it only where no copy
    // holds it without doubt, whatever the order; so taken, the merge is
    // not complete, nor where a change only an old copy's file check shows
    // is taken.  USER account by account and part by part (log-in, rights,
    // the rest) in the same way, never from a part whose check fails: a
    // part no copy gives comes up off (a user account's log-in closed, the
    // administrator's password from an intact pw00 line), and the merge is
    // not complete.  One debug line per group names the copy it came from.
    // Another unit's copy gives nothing, and no copy a group the unit does
    // not write.  The rights and camera rows of accounts 1 .. users-1 are
    // the least that any copy of this unit gives them in an intact line
    // (Salvage::granted), so that no damage raises one; where that lowers
    // what the copy taken gives, the merge is not complete, nor where a
    // copy shows a join of a group's last line and a later group's first
    // (Salvage::joined) or a changed model or camera count.
    struct Merged {
        // The groups and accounts taken, in the INI writer's layout, and
        // the accounts no copy holds, closed or with every flag off.
        QByteArray text;
        bool any = false;       // something was taken from a copy
        // Every group of a full save but DEFAULT, every account, and every
        // other group of settings (PRESET, SEARCHOPT) whose header a copy
        // holds, or that a damaged or unknown header may have headed; none
        // of them taken in doubt, no right lowered, no join shown.
        bool complete = false;
    };
    static Merged mergeCopies(const Examined *const *copies, const QString *names, int count);

    PropDefault m_default{};
    PropDevices m_devices{};
    PropDtForm m_dtform{};
    PropInfoBar m_infobar{};
    PropOsd m_osd{};
    PropDisplay m_display{};
    PropSpotHd m_spothd{};
    PropSpot m_spot{};
    PropColor m_color{};
    PropRecord m_record{};
    PropGroup m_group{};
    PropSchedule m_schedule{};
    PropHoliday m_holiday{};
    PropEvent m_event{};
    PropCamera m_camera{};
    PropPrivate m_private{};
    PropAudio m_audio{};
    PropMotion m_motion{};
    PropAlarm m_alarm{};
    PropPreset m_preset{};
    PropPtz m_ptz{};
    PropControl m_control{};
    PropNetAddr m_netaddr{};
    PropNetPort m_netport{};
    PropNetDdns m_netddns{};
    PropNetEmail m_netemail{};
    PropNetControl m_netctrl{};
    PropDateTime m_datetime{};
    PropUser m_user{};
    PropStorage m_storage{};
    PropSmart m_smart{};
    PropSearchOpt m_searchopt{};
    PropPtzDrv m_ptzdrv{};
    PropTimeZone m_timezone{};
    PropAvcCaps m_avcCaps{};
    PropDalCaps m_dalCaps{};
    PropPos m_pos{};

private:
    void init(const PropDevices *devices, const PropDefault *defaults);
    static const TPropGroup *groupInfo(int idx);
    void loadGroup(int idx);
    struct GroupCheck;
    // `written`: the keys and values the group's saver writes, when known.
    void saveGroup(int idx, const GroupCheck *written = nullptr);
    void resetGroup(int idx);
    void syncFile();
    // Saves the groups (and, with `whole`, marks the file whole): only
    // those whose file form would change are written.
    void writeGroups(const int *groups, int count, bool whole);
    // The same, on the file's text: false, with nothing done, when the
    // file's text is not the INI writer's own or a saver writes a value
    // the text writer does not take; the INI layer saves then.
    bool writeGroupsAsText(const int *groups, int count, bool whole);
    // Replaces the file with `text` whole (FileOps::writeFileAtomic); false
    // when it could not.
    bool writeFileText(const QByteArray &text);
    // The INI layer reads the file again after the text writer wrote it,
    // before its first use.
    void refreshIni();

    // ---- what the file is known to hold, per group ----
    enum FileState : unsigned char {
        FileUnknown,    // nothing known: the next save writes the group
        FileRead,       // `record` was read; the file form is not checked yet
        FileWritten,    // the file holds what the saver makes of `record`
    };
    struct GroupSync {
        FileState state = FileUnknown;
        QByteArray record;      // the group record
        QByteArray devices;     // the device description it was written with
    };
    // The keys a check of a group saw and whether a value differed; a
    // check before a save also keeps what the saver wrote, in order, so
    // that a group found out of date is written without running its saver
    // again.
    struct GroupCheck {
        QSet<QString> keys;
        bool differs = false;
        bool keep = false;
        QVector<QPair<QString, QVariant>> written;
    };
    QByteArray recordBytes(int idx);
    void noteSynced(int idx, FileState state);
    // Whether the file (or what this store wrote to it) may hold keys of
    // group idx; false only when the file is known to have no such section.
    bool mayHoldGroup(int idx);
    void scanSections();
    bool upToDate(int idx, GroupCheck *check = nullptr);
    bool fileFormMatches(int idx, GroupCheck *check);
    // The mark of a whole file is in the store's map.
    bool marked();
    // After the INI layer wrote a marked file: the mark's check is made
    // to match the file's text.
    void updateMarkCheck();
    // USER in the merge of damaged copies (`order`: the copies preferred,
    // in that order): each account's parts from the best copy, the accounts
    // no copy gives closed or with every flag off, its lines appended to
    // `text` as a group; true when every part of every account came from a
    // copy, `some` when any did.
    static bool mergeAccounts(const Examined *const *copies, const QString *names, int count,
                              const QVector<int> &order, QByteArray *text, bool *some, bool *doubtTaken,
                              bool *changeTaken);
    // What the bytes read (`out->bytes`) are worth and hold; with
    // `markLost`, as a copy that lost its mark.
    static FileCheck judge(const PropDevices *devices, Examined *out, bool nameTiesUnit, bool markLost);
    // The keys USER's saver writes for `users` accounts, as they stand in
    // the file, in the saver's order.
    static QVector<QByteArray> userKeysWritten(int users);
    // The keys every group's saver writes for the device `unit`, as they
    // stand in the file.
    static std::shared_ptr<const SettingsFile::GroupKeys> keysWritten(const PropDevices &unit);
    // The lines DEVICES' saver writes for `d`, as the text writer makes
    // them.
    static QByteArray devicesLines(const PropDevices &d);
    // The device description a file without DEVICES loads.
    static PropDevices fallbackDevices();
    // The settings file's size and change time, to notice another writer.
    QByteArray fileStamp() const;
    // Reads the file's plain values, when the file still has the stamp
    // m_stamp.
    bool readPlain(Ini::PlainFile *out) const;
    // The file's text, when the file still has the stamp m_stamp (a missing
    // file that was missing reads as empty).
    bool readText(QByteArray *text) const;

    bool m_memory;                  // no file name: nothing reaches a file
    // The file's text as the text writer last parsed or wrote it, and the
    // check of the file's text, each for the stamp of the file it holds for.
    struct TextCache;
    std::unique_ptr<TextCache> m_text;
    // While the constructor loads: the file's text, which the INI layer
    // holds as it stands.
    const Ini::PlainFile *m_plain = nullptr;
    // The keys the INI layer holds per group, as far as known: a save that
    // writes the same keys again needs not remove the old ones first.
    struct HeldKeys {
        bool known = false;
        int count = 0;
        quint64 sum = 0;
    };
    HeldKeys m_held[IDX_PROP_DALCAPS + 1];
    bool m_inSaver = false;
    void forgetHeldKeys();
    GroupSync m_sync[IDX_PROP_DALCAPS + 1];
    GroupCheck *m_check = nullptr;  // set while a group is checked
    Ini::GroupLines *m_lines = nullptr;  // set while a saver's lines are taken
    bool m_linesFailed = false;
    bool m_iniStale = false;        // the text writer changed the file
    bool m_iniPending = false;      // the INI layer holds values not synced
    QByteArray m_stamp;
    // The sections of the file as last scanned (for the stamp m_scanStamp);
    // m_sectionsKnown is false when a key or section name the scan cannot
    // take plainly leaves it unsure.
    QByteArray m_scanStamp;
    bool m_scanned = false;
    bool m_sectionsKnown = false;
    QSet<QByteArray> m_sections;

    // ---- group operations, run through the group table; one block per
    // group family ----

    // DEVICES (tproperty_devices.cpp)
    void loadDevices();
    void saveDevices();

    // DEFAULT: written only, its record comes from the factory defaults
    void saveDefault();

    // PTZDRV, TIMEZONE, AvcCaps, DalCaps (tproperty_caps.cpp)
    void loadPtzdrv();
    void savePtzdrv();
    void loadTimezone();
    void saveTimezone();
    void loadAvcCaps();
    void saveAvcCaps();
    void loadDalCaps();
    void saveDalCaps();

    // OSD, DISPLAY, DTFORM, INFOBAR, SPOTHD, SPOT, COLOR (tproperty_display.cpp)
    // The cameras whose keys the per-camera groups read and write: the
    // device's camera count, at most the 16 entries of the records.
    int cameraCount() const;
    void setDefaultOsd();
    void loadOsd();
    void saveOsd();
    void setDefaultDisplay();
    void loadDisplay();
    void saveDisplay();
    void setDefaultDtform();
    void loadDtform();
    void saveDtform();
    void setDefaultInfobar();
    void loadInfobar();
    void saveInfobar();
    void setDefaultSpothd();
    void loadSpothd();
    void saveSpothd();
    void setDefaultSpot();
    void loadSpot();
    void saveSpot();
    void setDefaultColor();
    void loadColor();
    void saveColor();

    // CAMERA, PRIVATE, AUDIO, MOTION (tproperty_camera.cpp)
    void setDefaultCamera();
    void loadCamera();
    void saveCamera();
    void setDefaultPrivate();
    void loadPrivate();
    void savePrivate();
    void setDefaultAudio();
    void loadAudio();
    void saveAudio();
    void makeDefaultMotion(PropMotion *out) const;
    void setDefaultMotion();
    void loadMotion();
    void saveMotion();

    // RECORD, GROUP, SCHEDULE, HOLIDAY (tproperty_record.cpp).  loadGroup()
    // and saveGroup() are the GROUP group's own; the int overloads above
    // run any group by index.
    void makeDefaultRecordItem(PropRecordItem *item, int camera) const;
    void setDefaultRecord();
    void loadRecord();
    void saveRecord();
    void setDefaultGroup();
    void loadGroup();
    void saveGroup();
    void setDefaultSchedule();
    void loadSchedule();
    void saveSchedule();
    void setDefaultHoliday();
    void loadHoliday();
    void saveHoliday();

    // EVENT, ALARM (tproperty_event.cpp)
    void setDefaultEvent();
    void loadEvent();
    void saveEvent();
    void makeDefaultAlarm(PropAlarm &a) const;
    void setDefaultAlarm();
    void loadAlarm();
    void saveAlarm();

    // PTZ, PRESET, CONTROL (tproperty_ptz.cpp)
    void setDefaultPtz();
    void loadPtz();
    void savePtz();
    static void makeDefaultPreset(PropPreset &p);
    void setDefaultPreset();
    void loadPreset();
    void savePreset();
    void setDefaultControl();
    void loadControl();
    void saveControl();

    // POS, SEARCHOPT (tproperty_pos.cpp)
    void setDefaultPos();
    void loadPos();
    void savePos();
    void setDefaultSearchopt();
    void loadSearchopt();
    void saveSearchopt();

    // STORAGE, SMART (tproperty_storage.cpp)
    void setDefaultStorage();
    void loadStorage();
    void saveStorage();
    int buzzerSlot() const;
    void setDefaultSmart();
    void loadSmart();
    void saveSmart();

    // NETADDR, NETPORT, NETDDNS (tproperty_network.cpp)
    void setDefaultNetaddr();
    void loadNetaddr();
    void saveNetaddr();
    void setDefaultNetport();
    void loadNetport();
    void saveNetport();
    void setDefaultNetddns();
    void loadNetddns();
    void saveNetddns();

    // NETEMAIL, NETCONTROL (tproperty_email.cpp)
    void setDefaultNetemail();
    void loadNetemail();
    void saveNetemail();
    PropNetControlItem makeDefaultNetctrlItem() const;
    void setDefaultNetctrl();
    void loadNetctrl();
    void saveNetctrl();

    // DATETIME (tproperty_datetime.cpp)
    void setDefaultDatetime();
    void loadDatetime();
    void saveDatetime();

    // USER (tproperty_user.cpp)
    void setDefaultUser();
    void loadUser();
    void saveUser();
};

// Fills a whole device description from the device library's capability
// records.
void getDeviceInfo(PropDevices *out);

// The unit path of the settings file the description names: "/dvr/%s.conf"
// with the model text ("None" when the model is no plain file name).
QString settingsFileName(const PropDevices &dev);

#endif
