#include "tproperty.h"

#include "fileops.h"
#include "iniform.h"
#include "iniplain.h"
#include "tdefault.h"
#include "tproperty_file.h"
#include "tproperty_form.h"
#include "tproperty_value.h"

#include <QDebug>
#include <QFile>

#include <QVarLengthArray>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Loading order: the capability groups and the device description first,
// because later loaders read them and the factory defaults.  DEFAULT is
// never loaded: its record always comes from the factory-defaults file.
static const int s_loadOrder[] = {
    IDX_PROP_PTZDRV, IDX_PROP_TIMEZONE, IDX_PROP_AVCCAPS, IDX_PROP_DALCAPS,
    IDX_PROP_DEVICES,
    IDX_PROP_DTFORM, IDX_PROP_INFOBAR, IDX_PROP_OSD, IDX_PROP_DISPLAY,
    IDX_PROP_SPOTHD, IDX_PROP_SPOT, IDX_PROP_COLOR,
    IDX_PROP_CAMERA, IDX_PROP_RECORD, IDX_PROP_GROUP, IDX_PROP_SCHEDULE,
    IDX_PROP_HOLIDAY, IDX_PROP_EVENT, IDX_PROP_PRIVATE, IDX_PROP_AUDIO,
    IDX_PROP_MOTION, IDX_PROP_ALARM, IDX_PROP_PRESET, IDX_PROP_PTZ, IDX_PROP_CONTROL,
    IDX_PROP_NETADDR, IDX_PROP_NETPORT, IDX_PROP_NETDDNS, IDX_PROP_NETEMAIL,
    IDX_PROP_NETCONTROL, IDX_PROP_DATETIME, IDX_PROP_USER, IDX_PROP_STORAGE,
    IDX_PROP_SMART, IDX_PROP_SEARCHOPT,
    IDX_PROP_POS,
};

// Saving everything writes the user settings and DEFAULT; the device
// description, the presets, the search options and the capability groups
// are written only by their own index.
const int SettingsFile::kFullSave[] = {
    IDX_PROP_DTFORM, IDX_PROP_OSD, IDX_PROP_INFOBAR, IDX_PROP_DISPLAY,
    IDX_PROP_SPOTHD, IDX_PROP_SPOT, IDX_PROP_COLOR, IDX_PROP_RECORD,
    IDX_PROP_GROUP, IDX_PROP_SCHEDULE, IDX_PROP_HOLIDAY, IDX_PROP_EVENT,
    IDX_PROP_CAMERA, IDX_PROP_PRIVATE, IDX_PROP_AUDIO, IDX_PROP_MOTION,
    IDX_PROP_ALARM, IDX_PROP_PTZ, IDX_PROP_CONTROL, IDX_PROP_NETADDR,
    IDX_PROP_POS, IDX_PROP_NETPORT, IDX_PROP_NETDDNS, IDX_PROP_NETEMAIL,
    IDX_PROP_NETCONTROL, IDX_PROP_DATETIME, IDX_PROP_USER, IDX_PROP_STORAGE,
    IDX_PROP_SMART, IDX_PROP_DEFAULT,
};
const int SettingsFile::kFullSaveCount = int(sizeof SettingsFile::kFullSave / sizeof *SettingsFile::kFullSave);

// The mark of a whole file (tproperty_file.h): a group whose name sorts
// after every other group, so that the INI writer puts it last.
static const char kMarkValue[] = "1";

static QString markKey(const char *name)
{
    return QLatin1String(SettingsFile::kMarkGroup) + QLatin1Char('/') + QLatin1String(name);
}

// Resetting everything covers the groups 1 to 30 and 32.
static const int s_defaultAllOrder[] = {
    IDX_PROP_DTFORM, IDX_PROP_INFOBAR, IDX_PROP_OSD, IDX_PROP_DISPLAY,
    IDX_PROP_SPOTHD, IDX_PROP_SPOT, IDX_PROP_COLOR, IDX_PROP_RECORD,
    IDX_PROP_GROUP, IDX_PROP_SCHEDULE, IDX_PROP_HOLIDAY, IDX_PROP_EVENT,
    IDX_PROP_CAMERA, IDX_PROP_PRIVATE, IDX_PROP_AUDIO, IDX_PROP_MOTION,
    IDX_PROP_ALARM, IDX_PROP_PRESET, IDX_PROP_PTZ, IDX_PROP_CONTROL,
    IDX_PROP_POS, IDX_PROP_NETADDR, IDX_PROP_NETPORT, IDX_PROP_NETDDNS,
    IDX_PROP_NETEMAIL, IDX_PROP_NETCONTROL, IDX_PROP_DATETIME, IDX_PROP_USER,
    IDX_PROP_STORAGE, IDX_PROP_SMART, IDX_PROP_SEARCHOPT,
};

// What the text writer knows of the file's text.  The form is the text it
// last parsed or wrote; the check is that of the file's text, given by
// whoever wrote the file or taken once.  Each holds while the file has the
// stamp it was noted with.
struct TProperty::TextCache {
    Ini::FileForm form;
    QByteArray formStamp;
    bool formKnown = false;
    SettingsFile::Check check;
    QByteArray checkStamp;
    bool checkKnown = false;

    // Each group's and account's own check, for the text of `checksStamp`.
    SettingsFile::Checks checks;
    QByteArray checksStamp;
    bool checksKnown = false;

    bool formFor(const QByteArray &stamp) const { return formKnown && formStamp == stamp; }
    // Whether the text's mark holds `checks` and the file's check as they
    // are, line for line.
    bool markHolds = false;
    bool checksFor(const QByteArray &stamp, SettingsFile::Checks *out, bool *holds) const
    {
        if (!checksKnown || checksStamp != stamp)
            return false;
        *out = checks;
        *holds = markHolds;
        return true;
    }
    void noteChecks(const QByteArray &stamp, const SettingsFile::Checks &c, bool holds)
    {
        checks = c;
        checksStamp = stamp;
        checksKnown = true;
        markHolds = holds;
    }
    bool checkFor(const QByteArray &stamp, SettingsFile::Check *out) const
    {
        if (!checkKnown || checkStamp != stamp)
            return false;
        *out = check;
        return true;
    }
    void noteCheck(const QByteArray &stamp, const SettingsFile::Check &c)
    {
        check = c;
        checkStamp = stamp;
        checkKnown = true;
    }
};

TProperty::TProperty(const QString &fileName, const PropDevices *devices, const PropDefault *defaults, int count,
                     quint64 sum, const SettingsFile::Checks *checks, bool markHolds)
    : QSettings(fileName, QSettings::IniFormat)
    , m_memory(fileName.isEmpty())
    , m_text(new TextCache)
{
    if (!m_memory && count >= 0) {
        SettingsFile::Check c;
        c.count = count;
        c.sum = sum;
        const QByteArray stamp = fileStamp();
        m_text->noteCheck(stamp, c);
        if (checks)
            m_text->noteChecks(stamp, *checks, markHolds);
    }
    init(devices, defaults);
}

void TProperty::init(const PropDevices *devices, const PropDefault *defaults)
{
    m_stamp = fileStamp();
    if (defaults)
        m_default = *defaults;
    if (devices) {
        m_devices = *devices;
        const int groups[] = {IDX_PROP_DEVICES, IDX_PROP_DEFAULT};
        writeGroups(groups, 2, false);
    }
    // The INI layer holds just what the file holds: it read it, or wrote
    // it and nobody changed it since.  The first load takes the plain
    // values straight from the file's text.
    Ini::PlainFile plain;
    if (!m_memory && status() == QSettings::NoError && readPlain(&plain)) {
        m_plain = &plain;
        const QVector<Ini::PlainFile::KeyDigest> digests = plain.keysBySection();
        for (int g = 0; g <= IDX_PROP_DALCAPS; ++g) {
            const int section = plain.section(groupInfo(g)->name);
            const Ini::PlainFile::KeyDigest d = section < 0 ? Ini::PlainFile::KeyDigest() : digests.at(section);
            m_held[g] = HeldKeys{true, d.count, d.sum};
        }
    }
    load(IDX_PROP_ALL);
    m_plain = nullptr;
}

void TProperty::forgetHeldKeys()
{
    for (HeldKeys &h : m_held)
        h.known = false;
}

TProperty::~TProperty() = default;

void TProperty::refreshIni()
{
    if (m_iniStale) {
        m_iniStale = false;
        QSettings::sync();
    }
}

void TProperty::load(int idx)
{
    qDebug("TProperty::load idx:%d", idx);
    for (int g : s_loadOrder) {
        if (idx < 0 || idx == g)
            loadGroup(g);
    }
}

void TProperty::save(int idx)
{
    // Another writer changed the file: read it again before comparing.
    if (!m_memory && fileStamp() != m_stamp) {
        m_iniStale = false;
        QSettings::sync();
        forgetHeldKeys();
        for (GroupSync &g : m_sync)
            g.state = FileUnknown;
        m_stamp = fileStamp();
    }
    if (idx < 0)
        writeGroups(SettingsFile::kFullSave, SettingsFile::kFullSaveCount, true);
    else
        writeGroups(&idx, 1, false);
}

void TProperty::writeGroups(const int *groups, int count, bool whole)
{
    // Values set from outside a saver wait in the INI layer: it writes them
    // together with the groups.
    if (!m_memory && !m_iniPending && writeGroupsAsText(groups, count, whole))
        return;
    refreshIni();
    bool wrote = false;
    for (int i = 0; i < count; ++i) {
        GroupCheck check;
        check.keep = true;
        if (m_memory || !upToDate(groups[i], &check)) {
            saveGroup(groups[i], &check);
            wrote = true;
        }
    }
    // The file now holds every group: a file that lacks the mark gets it.
    if (whole && !m_memory && !marked()) {
        QSettings::setValue(markKey(SettingsFile::kMarkWhole), QLatin1String(kMarkValue));
        wrote = true;
    }
    // Values set from outside a saver are written too.
    if (wrote || m_iniPending)
        syncFile();
    if (!m_memory && (whole || marked()))
        updateMarkCheck();
}

// The check of the INI writer's text, group by group, and each group's
// and account's own check.
static SettingsFile::Check checkOfForm(const Ini::FileForm &form)
{
    SettingsFile::Check c;
    for (int i = 0; i < form.groupCount(); ++i)
        c += SettingsFile::groupCheck(form.groupName(i), form.groupBody(i));
    return c;
}

static SettingsFile::Checks checksOfForm(const Ini::FileForm &form)
{
    SettingsFile::Checks c;
    for (int i = 0; i < form.groupCount(); ++i)
        c.setGroup(form.groupName(i), form.groupBody(i));
    return c;
}

// The mark's group with the checks, as the INI writer writes it.
static QByteArray markText(const SettingsFile::Checks &checks, const SettingsFile::Check &c)
{
    return '[' + QByteArray(SettingsFile::kMarkGroup) + "]\n" + SettingsFile::markBody(checks, c);
}

// Whether a line of the mark's group is one of its keys' (the file's check,
// the groups' and accounts' checks, whole).
static bool markLine(const QByteArray &line)
{
    const int eq = line.indexOf('=');
    return eq > 0 && SettingsFile::markKey(line.constData(), eq);
}

// `text` with its mark's group, the INI writer's last, holding the checks;
// false when the text does not end with a group of the mark's keys.
static bool withMark(const QByteArray &text, const SettingsFile::Checks &checks, const SettingsFile::Check &c,
                     QByteArray *out)
{
    const QByteArray header = "\n[" + QByteArray(SettingsFile::kMarkGroup) + "]\n";
    const int at = text.lastIndexOf(header);
    if (at < 0 || !text.endsWith('\n'))
        return false;
    const QByteArray body = text.mid(at + header.size());
    for (const QByteArray &line : body.left(body.size() - 1).split('\n')) {
        if (!markLine(line))
            return false;
    }
    *out = text.left(at + 1) + markText(checks, c);
    return true;
}

void TProperty::updateMarkCheck()
{
    // The text the INI layer wrote, summed once.  Setting the checks
    // changes no line they cover.
    QByteArray text;
    if (!readText(&text))
        return;
    const SettingsFile::Check c = SettingsFile::checkOf(text);
    const SettingsFile::Checks checks = SettingsFile::checksOf(text);
    m_text->noteCheck(m_stamp, c);
    const QByteArray wanted = markText(checks, c);
    m_text->noteChecks(m_stamp, checks, text.endsWith('\n' + wanted));
    if (text.endsWith('\n' + wanted))
        return;
    // The mark's lines are set on the text, as the INI layer would write
    // them, without it writing every other line again.
    QByteArray marked;
    if (withMark(text, checks, c, &marked) && writeFileText(marked)) {
        m_iniStale = true;
        m_stamp = fileStamp();
        m_text->noteCheck(m_stamp, c);
        m_text->noteChecks(m_stamp, checks, true);
        return;
    }
    // Through the INI layer: a check of a group or an account no longer in
    // the file goes.
    const QString prefix = QLatin1String(SettingsFile::kMarkGroup) + QLatin1Char('/');
    beginGroup(QLatin1String(SettingsFile::kMarkGroup));
    const QStringList held = childKeys();
    endGroup();
    QSet<QString> keys;
    for (const QByteArray &line : SettingsFile::markBody(checks, c).split('\n')) {
        const int eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QString key = QString::fromLatin1(line.left(eq));
        keys.insert(key);
        QSettings::setValue(prefix + key, QString::fromLatin1(line.mid(eq + 1)));
    }
    for (const QString &key : held) {
        if (!keys.contains(key))
            QSettings::remove(prefix + key);
    }
    syncFile();
    if (!readText(&text))
        return;
    const SettingsFile::Check again = SettingsFile::checkOf(text);
    m_text->noteCheck(m_stamp, again);
    m_text->noteChecks(m_stamp, SettingsFile::checksOf(text), false);
    if (again.count != c.count || again.sum != c.sum)
        qDebug("TProperty::updateMarkCheck the check does not hold");
}

// Sets the mark's group of `form` to hold the checks; true when its text
// changed.  The mark's lines as they stand already are left as they are.
static bool setMark(Ini::FileForm *form, const SettingsFile::Checks &checks, const SettingsFile::Check &check)
{
    const QByteArray body = SettingsFile::markBody(checks, check);
    int mark = form->groupCount();
    while (mark > 0 && form->groupName(mark - 1) != SettingsFile::kMarkGroup)
        --mark;
    if (mark > 0 && form->groupBody(mark - 1) == body)
        return false;
    Ini::GroupLines lines;
    for (const QByteArray &line : body.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            lines.add(QString::fromLatin1(line.left(eq)), QString::fromLatin1(line.mid(eq + 1)));
    }
    return form->setGroup(SettingsFile::kMarkGroup, lines, true);
}

bool TProperty::writeGroupsAsText(const int *groups, int count, bool whole)
{
    // The text as last parsed or written here, while the file still has
    // it; else the file's, read and parsed.
    TextCache &known = *m_text;
    Ini::FileForm form;
    if (known.formFor(m_stamp)) {
        form = known.form;
    } else {
        QByteArray text;
        if (!readText(&text) || !form.parse(text))
            return false;
    }
    // The text's check and its groups' and accounts', when known, follow
    // each group that changes.
    SettingsFile::Check check;
    bool checkKnown = known.checkFor(m_stamp, &check);
    SettingsFile::Checks checks;
    bool markHolds = false;
    bool checksKnown = known.checksFor(m_stamp, &checks, &markHolds);
    Ini::GroupLines lines;
    QVarLengthArray<int, 40> saved;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        const int g = groups[i];
        const TPropGroup *info = groupInfo(g);
        if (!info || !info->save)
            continue;
        // Written or found in the file since the record last changed.
        const GroupSync &sync = m_sync[g];
        if (sync.state == FileWritten && sync.record == recordBytes(g)
            && sync.devices == recordBytes(IDX_PROP_DEVICES))
            continue;
        lines.clear();
        m_lines = &lines;
        m_linesFailed = false;
        (this->*info->save)();
        m_lines = nullptr;
        if (m_linesFailed)
            return false;
        QByteArray was;
        QByteArray now;
        if (form.setGroup(info->name, lines, true, &was, &now)) {
            changed = true;
            const QByteArray name(info->name);
            if (checkKnown) {
                check -= SettingsFile::groupCheck(name, was);
                check += SettingsFile::groupCheck(name, now);
            }
            if (checksKnown)
                checks.setGroup(name, now);
        }
        saved.append(g);
    }
    // The file now holds every group: a file that lacks the mark gets it.
    // The mark's checks cover the text as it is now, summed here once when
    // not known; a save that changed nothing leaves them as they are until
    // the next full save.
    if (whole || (changed && form.holds(SettingsFile::kMarkGroup, SettingsFile::kMarkWhole, kMarkValue))) {
        if (!checkKnown) {
            check = checkOfForm(form);
            checkKnown = true;
        }
        if (!checksKnown) {
            checks = checksOfForm(form);
            checksKnown = true;
        }
        // Where nothing changed and the mark was known to hold the checks,
        // its lines are not even made.
        if (changed || !markHolds)
            changed = setMark(&form, checks, check) || changed;
        markHolds = true;
    } else {
        markHolds = markHolds && !changed;
    }
    if (changed) {
        if (!writeFileText(form.text()))
            return false;
        m_iniStale = true;
        forgetHeldKeys();
        m_stamp = fileStamp();
    }
    known.form = form;
    known.formStamp = m_stamp;
    known.formKnown = true;
    if (checkKnown)
        known.noteCheck(m_stamp, check);
    if (checksKnown)
        known.noteChecks(m_stamp, checks, markHolds);
    for (int g : saved)
        noteSynced(g, FileWritten);
    return true;
}

bool TProperty::marked()
{
    return QSettings::value(markKey(SettingsFile::kMarkWhole)).toString() == QLatin1String(kMarkValue);
}

void TProperty::setDefault(int idx)
{
    if (idx < 0) {
        for (int g : s_defaultAllOrder)
            resetGroup(g);
    } else {
        resetGroup(idx);
    }
}

void *TProperty::group(int idx)
{
    const TPropGroup *g = groupInfo(idx);
    return g ? g->record(this) : nullptr;
}

int TProperty::groupSize(int idx)
{
    const TPropGroup *g = groupInfo(idx);
    return g ? g->size : 0;
}

const char *TProperty::groupName(int idx)
{
    const TPropGroup *g = groupInfo(idx);
    return g ? g->name : nullptr;
}

void TProperty::setValue(const QString &key, const QVariant &value)
{
    if (m_lines) {
        if (!m_lines->add(key, value))
            m_linesFailed = true;
        return;
    }
    if (!m_check) {
        // A value written from outside a saver: which keys the INI layer
        // holds is no longer known.
        if (!m_inSaver)
            forgetHeldKeys();
        refreshIni();
        m_iniPending = true;
        QSettings::setValue(key, value);
        return;
    }
    if (m_check->keep)
        m_check->written.append(qMakePair(key, value));
    // Once a value differs the group is written anyway: nothing more is
    // compared or counted.
    if (m_check->differs)
        return;
    m_check->keys.insert(key);
    // The INI file keeps a byte array as such and every other value as the
    // text QVariant makes of it; a value read back is that text.
    const QVariant stored = QSettings::value(key);
    bool same;
    if (value.userType() == QMetaType::QByteArray)
        same = stored.userType() == QMetaType::QByteArray && stored.toByteArray() == value.toByteArray();
    else
        same = stored.userType() == QMetaType::QString && stored.toString() == value.toString();
    if (!same)
        m_check->differs = true;
}

void TProperty::loadGroup(int idx)
{
    const TPropGroup *g = groupInfo(idx);
    if (!g || !g->load)
        return;
    refreshIni();
    if (m_memory && m_sync[idx].state == FileWritten) {
        // What was saved comes back.
        memcpy(group(idx), m_sync[idx].record.constData(), size_t(g->size));
        return;
    }
    // A group the file does not hold reads its factory values without
    // looking up every key.
    const bool absent = !m_plain && !mayHoldGroup(idx);
    if (m_plain)
        Ini::setPlainGroup(this, m_plain, m_plain->section(g->name));
    else if (absent)
        Ini::setAbsentGroup(this);
    beginGroup(QLatin1String(g->name));
    (this->*g->load)();
    endGroup();
    if (m_plain || absent)
        Ini::setAbsentGroup(nullptr);
    if (!m_memory) {
        const GroupSync &known = m_sync[idx];
        const bool same = known.state == FileWritten && known.record == recordBytes(idx)
                          && known.devices == recordBytes(IDX_PROP_DEVICES);
        noteSynced(idx, same ? FileWritten : FileRead);
    }
}

void TProperty::saveGroup(int idx, const GroupCheck *written)
{
    const TPropGroup *g = groupInfo(idx);
    if (!g || !g->save)
        return;
    if (!m_memory) {
        beginGroup(QLatin1String(g->name));
        HeldKeys &held = m_held[idx];
        if (written && written->keep && !written->written.isEmpty()) {
            // The group's old keys go, unless the saver writes each of
            // them again anyway.
            Ini::PlainFile::KeyDigest d;
            bool digest = true;
            for (const auto &kv : written->written)
                digest = d.add(kv.first) && digest;
            if (!digest || !held.known || held.count != d.count || held.sum != d.sum) {
                const QStringList present = allKeys();
                QSet<QString> keys;
                keys.reserve(written->written.size());
                for (const auto &kv : written->written)
                    keys.insert(kv.first);
                for (const QString &k : present) {
                    if (!keys.contains(k)) {
                        remove(QString());
                        break;
                    }
                }
            }
            for (const auto &kv : written->written)
                QSettings::setValue(kv.first, kv.second);
            held = HeldKeys{digest, d.count, d.sum};
        } else {
            remove(QString());
            m_inSaver = true;
            (this->*g->save)();
            m_inSaver = false;
            held.known = false;
        }
        endGroup();
    }
    noteSynced(idx, FileWritten);
}

bool TProperty::mayHoldGroup(int idx)
{
    // What this store wrote may not have reached the file.
    if (m_sync[idx].state == FileWritten && !m_memory)
        return true;
    // A store without a file holds nothing but the records it saved, which
    // load without the loader.
    if (m_memory)
        return false;
    // The INI layer reads the file when it is opened and when this store
    // syncs it: the file answers for it only while nobody else changed it.
    const QByteArray stamp = fileStamp();
    if (stamp != m_stamp)
        return true;
    if (!m_scanned || stamp != m_scanStamp) {
        m_scanStamp = stamp;
        m_scanned = true;
        scanSections();
    }
    return !m_sectionsKnown || m_sections.contains(QByteArray(groupInfo(idx)->name));
}

// The section names of the file as they stand in it.  Any name the INI
// format would read differently from its text (an escaped section name, a
// key naming a sub-group) leaves the sections unknown, and every group is
// read.
void TProperty::scanSections()
{
    m_sections.clear();
    m_sectionsKnown = false;
    QFile f(fileName());
    if (!f.open(QIODevice::ReadOnly)) {
        // No file: no section.
        m_sectionsKnown = !f.exists();
        return;
    }
    const QByteArray text = f.readAll();
    // Lines end in LF here; a CR may end a line for the INI reader.
    if (text.contains('\r'))
        return;
    const char *p = text.constData();
    const char *end = p + text.size();
    while (p < end) {
        const char *eol = static_cast<const char *>(memchr(p, '\n', size_t(end - p)));
        if (!eol)
            eol = end;
        const char *q = p;
        while (q < eol && (*q == ' ' || *q == '\t'))
            ++q;
        if (q < eol && *q == '[') {
            const char *close = static_cast<const char *>(memchr(q, ']', size_t(eol - q)));
            if (!close)
                return;
            const QByteArray name = QByteArray(q + 1, int(close - q - 1)).trimmed();
            if (name.contains('%') || name.contains('\\') || name.contains('/'))
                return;
            m_sections.insert(name);
        } else if (q < eol) {
            const char *eq = static_cast<const char *>(memchr(q, '=', size_t(eol - q)));
            const char *keyEnd = eq ? eq : eol;
            for (const char *c = q; c < keyEnd; ++c) {
                if (*c == '/' || *c == '\\')
                    return;
                // "%XX" escapes a character; only '/' and "%U" ones matter.
                if (*c == '%' && (c + 1 >= keyEnd || c[1] == 'U' || c[1] == 'u'
                                  || (c + 2 < keyEnd && c[1] == '2' && (c[2] == 'F' || c[2] == 'f'))))
                    return;
            }
        }
        p = eol + 1;
    }
    m_sectionsKnown = true;
}

QByteArray TProperty::recordBytes(int idx)
{
    return QByteArray(static_cast<const char *>(group(idx)), groupSize(idx));
}

void TProperty::noteSynced(int idx, FileState state)
{
    GroupSync &g = m_sync[idx];
    g.state = state;
    g.record = recordBytes(idx);
    g.devices = recordBytes(IDX_PROP_DEVICES);
}

// True when the file already holds what saving group idx would write.  A
// record changed since it was read or written is written without a look;
// else the file's keys of the group are compared with the saver's once.
bool TProperty::upToDate(int idx, GroupCheck *check)
{
    const TPropGroup *g = groupInfo(idx);
    if (!g || !g->save)
        return true;
    const GroupSync &known = m_sync[idx];
    const QByteArray record = recordBytes(idx);
    if (known.state != FileUnknown && known.record != record)
        return false;
    if (known.state == FileWritten && known.devices == recordBytes(IDX_PROP_DEVICES))
        return true;
    GroupCheck own;
    if (!fileFormMatches(idx, check ? check : &own))
        return false;
    noteSynced(idx, FileWritten);
    return true;
}

bool TProperty::fileFormMatches(int idx, GroupCheck *check)
{
    const TPropGroup *g = groupInfo(idx);
    if (check->keep)
        check->written.reserve(256);
    m_check = check;
    beginGroup(QLatin1String(g->name));
    (this->*g->save)();
    const bool same = !check->differs && check->keys.size() == allKeys().size();
    endGroup();
    m_check = nullptr;
    return same;
}

static QByteArray stampOf(const struct stat &st)
{
    QByteArray stamp;
    stamp.append(reinterpret_cast<const char *>(&st.st_size), sizeof st.st_size);
    stamp.append(reinterpret_cast<const char *>(&st.st_mtim), sizeof st.st_mtim);
    stamp.append(reinterpret_cast<const char *>(&st.st_ino), sizeof st.st_ino);
    return stamp;
}

QByteArray TProperty::fileStamp() const
{
    struct stat st;
    if (m_memory || ::stat(QFile::encodeName(fileName()).constData(), &st) != 0)
        return QByteArray();
    return stampOf(st);
}

bool TProperty::readText(QByteArray *text) const
{
    text->clear();
    const int fd = ::open(QFile::encodeName(fileName()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT && m_stamp.isEmpty();
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && stampOf(st) == m_stamp && st.st_size < (1 << 30);
    if (ok) {
        text->resize(int(st.st_size));
        qint64 got = 0;
        while (ok && got < text->size()) {
            const ssize_t n = ::read(fd, text->data() + got, size_t(text->size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            got += n > 0 ? n : 0;
        }
    }
    ::close(fd);
    return ok;
}

bool TProperty::readPlain(Ini::PlainFile *out) const
{
    QByteArray text;
    if (!readText(&text) || m_stamp.isEmpty())
        return false;
    // No loader reads the mark: where it is the file's last group, as the
    // writers write it, its lines are left out.
    const QByteArray header = "\n[" + QByteArray(SettingsFile::kMarkGroup) + "]\n";
    const int mark = text.lastIndexOf(header);
    if (mark >= 0 && text.indexOf("\n[", mark + header.size() - 1) < 0)
        text.truncate(mark + 1);
    return out->parse(text);
}

static qint64 mtimeMs(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

bool TProperty::writeFileText(const QByteArray &text)
{
    const QString path = fileName();
    const QByteArray target = QFile::encodeName(path);
    // The INI layer (of every settings object on this file) notices a new
    // text by its size and its time in milliseconds: within a second of the
    // old text's time (the clock's grain), the new text's time moves past
    // it.  A clock set back meanwhile gives the new text its own time.
    const auto timeMovesOn = [&target](int fd) {
        struct stat was;
        struct stat now;
        if (::stat(target.constData(), &was) != 0 || ::fstat(fd, &now) != 0 || mtimeMs(now) > mtimeMs(was)
            || mtimeMs(was) - mtimeMs(now) >= 1000)
            return true;
        const qint64 ms = mtimeMs(was) + 1;
        struct timespec times[2];
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT;
        times[1].tv_sec = time_t(ms / 1000);
        times[1].tv_nsec = long(ms % 1000) * 1000000;
        return ::futimens(fd, times) == 0;
    };
    if (FileOps::writeFileAtomic(path, text, 0600, timeMovesOn))
        return true;
    qDebug("TProperty::writeFileText failed path:%s", target.constData());
    return false;
}

void TProperty::resetGroup(int idx)
{
    const TPropGroup *g = groupInfo(idx);
    if (!g || !g->setDefault)
        return;
    // The MAC address belongs to the unit, not to the factory values.
    char mac[sizeof m_netddns.mac];
    memcpy(mac, m_netddns.mac, sizeof mac);
    (this->*g->setDefault)();
    if (idx == IDX_PROP_NETDDNS)
        memcpy(m_netddns.mac, mac, sizeof mac);
}

void TProperty::syncFile()
{
    if (m_memory)
        return;
    const QString path = fileName();
    // The INI layer replaces the file keeping the mode of the old one;
    // create it first so that a new file never exists readable by all.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        if (::fchmod(fd, 0600) != 0)
            qDebug("TProperty::syncFile fchmod failed");
        ::close(fd);
    }
    sync();
    // A write that failed leaves its values waiting in the INI layer, which
    // writes them at its next sync: from then on every save goes through
    // it, or it would put them over newer ones.
    m_iniPending = status() == QSettings::AccessError;
    if (status() != QSettings::NoError)
        qDebug("TProperty::syncFile status:%d", int(status()));
    m_stamp = fileStamp();
}

void TProperty::saveDefault()
{
    TDefault::saveGroup(*this, m_default);
}
