#ifndef STARTUPCOPIES_H
#define STARTUPCOPIES_H

// The settings the start-up tests damage, and the damages: a whole file of
// a unit with settings of its own in every group they look at, the same
// with a name and a password in every account, and the copies of either
// damaged as a row names it.
#include "configfixture.h"
#include "tproperty.h"
#include "tproperty_file.h"

#include <QtTest>

const char kWriteBack[] = "/dvr/config.tmp";
const char *const kPlaces[3] = {ConfigFixture::kFlash, kWriteBack, ConfigFixture::kWork};
const char *const kKept[3] = {"/dvr/config.damaged", "/dvr/config.tmp.damaged", "/dvr/config.work.damaged"};
const char kAdminPw[] = "4321";
const char kName[] = "Lobby";

// Where the header of `group` starts, -1 when the file has none; the file's
// lines may end in LF or CR LF.
inline int headerAt(const QByteArray &file, const char *group)
{
    return file.indexOf(QByteArray("\n[") + group + ']');
}

// The file cut inside the line that starts with `line` in group `group`,
// `into` bytes into it.
inline QByteArray cutInside(const QByteArray &file, const char *group, const QByteArray &line, int into)
{
    const int at = headerAt(file, group);
    const int start = at < 0 ? -1 : file.indexOf('\n' + line, at + 1);
    return start < 0 ? QByteArray("no such line") : file.left(start + 1 + into);
}

// The file with byte `at` of the line that starts with `line` in group
// `group` set to `byte`.
inline QByteArray byteInLine(const QByteArray &file, const char *group, const QByteArray &line, int at, char byte)
{
    const int header = headerAt(file, group);
    const int start = header < 0 ? -1 : file.indexOf('\n' + line, header + 1);
    if (start < 0)
        return QByteArray("no such line");
    QByteArray out = file;
    out[start + 1 + at] = byte;
    return out;
}

// `size` bytes of zeros from byte `at` of the line that starts with `line`
// in USER, ending before the administrator's lines.
inline QByteArray zeroedInUser(const QByteArray &file, const QByteArray &line, int at, int size)
{
    const int header = headerAt(file, "USER");
    const int start = header < 0 ? -1 : file.indexOf('\n' + line, header + 1) + 1 + at;
    if (start <= header || start + size > file.indexOf("\nfp00=", header))
        return QByteArray("no room");
    return file.left(start) + QByteArray(size, '\0') + file.mid(start + size);
}

// A 4 KB block of zeros inside MOTION, which ends before the next group.
inline QByteArray zeroedInMotion(const QByteArray &file)
{
    const int at = headerAt(file, "MOTION") + 200;
    const int next = file.indexOf("\n[", at);
    if (at < 200 || next < at + 4096)
        return QByteArray("no room");
    return file.left(at) + QByteArray(4096, '\0') + file.mid(at + 4096);
}

// `whole` damaged as named ("CR LF, <damage>": the damage to the file with
// CR LF line ends); null for no file.
inline QByteArray copyOf(const QByteArray &whole, const QString &kind)
{
    if (kind == QLatin1String("CR LF"))
        return QByteArray(whole).replace("\n", "\r\n");
    if (kind.startsWith(QLatin1String("CR LF, ")))
        return copyOf(QByteArray(whole).replace("\n", "\r\n"), kind.mid(7));
    if (kind == QLatin1String("-"))
        return QByteArray();
    if (kind == QLatin1String("zeroed in MOTION"))
        return zeroedInMotion(whole);
    if (kind == QLatin1String("cut before the administrator's password"))
        return cutInside(whole, "USER", "id00=", 3);
    if (kind == QLatin1String("cut inside the administrator's password"))
        return cutInside(whole, "USER", "pw00=", 7);
    if (kind == QLatin1String("cut after the administrator's password"))
        return cutInside(whole, "USER", "pw01=", 3);
    if (kind == QLatin1String("cut after account 3"))
        return cutInside(whole, "USER", "setup04=", 3);
    if (kind == QLatin1String("cut inside CAMERA"))
        return cutInside(whole, "CAMERA", "name05=", 4);
    if (kind == QLatin1String("changed digit"))
        return QByteArray(whole).replace("\npw00=4321\n", "\npw00=9321\n");
    // One byte of a line of USER: a NUL that hides the key, a 0xFF inside a
    // value, a line break that cuts a line in two.
    if (kind == QLatin1String("NUL in account 5's auto-lock"))
        return byteInLine(whole, "USER", "autolock05=10", 1, '\0');
    if (kind == QLatin1String("0xFF in account 5's camera row"))
        return byteInLine(whole, "USER", "camnet05=", 12, '\xff');
    if (kind == QLatin1String("NUL in the administrator's password"))
        return byteInLine(whole, "USER", "pw00=4321", 7, '\0');
    if (kind == QLatin1String("line break in the administrator's password"))
        return byteInLine(whole, "USER", "pw00=4321", 7, '\n');
    if (kind == QLatin1String("line break in the administrator's auto-lock"))
        return byteInLine(whole, "USER", "autolock00=10", 11, '\n');
    if (kind == QLatin1String("line break for the end of account 5's auto-lock"))
        return byteInLine(whole, "USER", "autolock05=10", 12, '\n');
    if (kind == QLatin1String("line break in account 5's auto-lock key"))
        return byteInLine(whole, "USER", "autolock05=10", 5, '\n');
    if (kind == QLatin1String("account 5's auto-lock twice"))
        return QByteArray(whole).replace("\nautolock05=10\n", "\nautolock05=10\nautolock05=3\n");
    if (kind == QLatin1String("zeroed 512 bytes from account 5's camera row"))
        return zeroedInUser(whole, "camlocal05=", 5, 512);
    if (kind == QLatin1String("NUL inside PRESET") || kind == QLatin1String("NUL inside SEARCHOPT"))
        return damagedInside(whole, kind);
    // Another model's file, which its DEVICES no longer tells.
    if (kind == QLatin1String("another model's, NUL in its board line")) {
        const QByteArray other = QByteArray(whole).replace("\nmodel=DVR-1600HD\n", "\nmodel=DVR-0800HD\n");
        return other == whole ? QByteArray("no model line") : byteInLine(other, "DEVICES", "board=", 7, '\0');
    }
    if (kind == QLatin1String("oversized"))
        return whole + QByteArray(TProperty::kMaxFileSize, '\n');
    if (kind == QLatin1String("old format"))
        return unmarked(whole);
    if (kind == QLatin1String("old format padded past the size bound"))
        return unmarked(whole) + QByteArray(TProperty::kMaxFileSize, '\n');
    if (kind == QLatin1String("old format, NETADDR missing")) {
        QByteArray old = unmarked(whole);
        const int at = old.indexOf("[NETADDR]\n");
        return at < 0 ? QByteArray("no NETADDR") : old.remove(at, old.indexOf("\n[", at) + 1 - at);
    }
    return QByteArray("no such damage");
}


// `whole` with the first `text` after USER's header replaced by `by`.
inline QByteArray replacedInUser(const QByteArray &whole, const QByteArray &text, const QByteArray &by)
{
    const int header = headerAt(whole, "USER");
    const int at = header < 0 ? -1 : whole.indexOf(text, header);
    return at < 0 ? QByteArray("no such text") : QByteArray(whole).replace(at, text.size(), by);
}

// A damage of the settings with every account named, or of the copy
// beside it.
inline QByteArray fullCopyOf(const QByteArray &full, const QString &kind)
{
    if (kind == QLatin1String("-"))
        return QByteArray();
    // Two damages, one after the other.
    const int also = kind.indexOf(QLatin1String("; "));
    if (also > 0)
        return fullCopyOf(fullCopyOf(full, kind.left(also)), kind.mid(also + 2));
    if (kind == QLatin1String("line break in account 5's password"))
        return replacedInUser(full, "\npw05=p105\n", "\npw05=p1\n5\n");
    if (kind == QLatin1String("NUL in account 2's password"))
        return replacedInUser(full, "\npw02=p102\n", QByteArray("\npw02=p\0" "02\n", 11));
    if (kind == QLatin1String("CAMERA header in another case")) {
        const int at = headerAt(full, "CAMERA");
        return at < 0 ? QByteArray("no CAMERA") : QByteArray(full).replace(at + 1, 8, "[CAMERa]");
    }
    if (kind == QLatin1String("zeroed in MOTION"))
        return zeroedInMotion(full);
    if (kind == QLatin1String("cut after the administrator's password"))
        return cutInside(full, "USER", "pw01=", 3);
    // A line end lost, or turned into a printable byte: two lines joined.
    if (kind == QLatin1String("line end after the administrator's password lost"))
        return replacedInUser(full, "\npw00=4321\n", "\npw00=4321");
    if (kind == QLatin1String("line end after the administrator's password turned into J"))
        return replacedInUser(full, "\npw00=4321\n", "\npw00=4321J");
    // One byte of account 1's password key or of its '='.
    if (kind.startsWith(QLatin1String("account 1's password line as ")))
        return replacedInUser(full, "\npw01=", '\n' + kind.mid(29).toLatin1());
    // One byte of USER's header.
    if (kind == QLatin1String("NUL in the USER header"))
        return replacedInUser(full, "[USER]", QByteArray("[U\0ER]", 6));
    if (kind == QLatin1String("0xFF in the USER header"))
        return replacedInUser(full, "[USER]", "[US\xffR]");
    if (kind == QLatin1String("USER header in another case"))
        return replacedInUser(full, "[USER]", "[USEr]");
    // A run lost across a line end that leaves a line in the writer's form
    // with another value: only the mark's check shows it.
    if (kind == QLatin1String("run lost: the administrator's password 4368"))
        return replacedInUser(full, "\npw00=4321\npw01=2468\n", "\npw00=4368\n");
    if (kind == QLatin1String("run lost: account 5's password p106"))
        return replacedInUser(full, "\npw05=p105\npw06=p106\n", "\npw05=p106\n");
    if (kind == QLatin1String("run lost: account 3's name name4"))
        return replacedInUser(full, "\nid03=name3\nid04=name4\n", "\nid03=name4\n");
    // A value that ends in a backslash, which escapes nothing: the reader
    // would take the next line into it.
    if (kind == QLatin1String("the administrator's password ending in a lone backslash"))
        return replacedInUser(full, "\npw00=4321\n", "\npw00=432\\\n");
    // Runs lost at the file's end, into the mark.
    if (kind == QLatin1String("account 12's setup right joined to the mark's sum")) {
        const int at = full.indexOf("\nsetup12=0\n");
        const int sum = full.indexOf("\nsum=", at);
        return at < 0 || sum < 0 ? QByteArray("no setup12") : full.left(at + 10) + full.mid(sum + 5);
    }
    if (kind == QLatin1String("\"1\", the empty line and the mark's header lost from account 15's setup right"))
        return replacedInUser(full, "\nsetup15=1\n\n[zzEND]\n", "\nsetup15=\n");
    if (kind == QLatin1String("the empty line and the mark's header lost after account 15's setup right"))
        return replacedInUser(full, "\nsetup15=1\n\n[zzEND]\n", "\nsetup15=1\n");
    if (kind == QLatin1String("the empty line, the mark's header and \"count=\" lost after account 15's setup right"))
        return replacedInUser(full, "\nsetup15=1\n\n[zzEND]\ncount=", "\nsetup15=1");
    if (kind == QLatin1String("account 14's setup right joined to the mark's header"))
        return replacedInUser(full, "\nsetup14=0\nsetup15=1\n\n[zzEND]\n", "\nsetup14=0[zzEND]\n");
    if (kind == QLatin1String("10 bytes lost from byte 1 of account 15's setup right"))
        return replacedInUser(full, "\nsetup15=1\n\n[zzEND]\n", "\ns[zzEND]\n");
    if (kind.startsWith(QLatin1String("the mark's header as ")))
        return replacedInUser(full, "\n[zzEND]\n", '\n' + kind.mid(21).toLatin1() + '\n');
    // A run from a setup right's value to the '=' of the mark's "whole=":
    // the file ends "setupNN=1", with none of the mark's keys.
    if (kind.startsWith(QLatin1String("the run from account ")) && kind.endsWith(QLatin1String(" to whole="))) {
        const QByteArray key = "\nsetup" + kind.mid(21, 2).toLatin1() + '=';
        const int at = full.indexOf(key);
        const int to = full.indexOf("\nwhole=");
        return at < 0 || to < at ? QByteArray("no such right") : full.left(at + key.size()) + full.mid(to + 7);
    }
    // Values no writer writes: a right other than 0 or 1, an escape the
    // writers do not write.
    if (kind == QLatin1String("account 12's setup right as 2"))
        return replacedInUser(full, "\nsetup12=0\n", "\nsetup12=2\n");
    if (kind == QLatin1String("account 12's setup right as p"))
        return replacedInUser(full, "\nsetup12=0\n", "\nsetup12=p\n");
    if (kind == QLatin1String("\"\\nsetup11=\" lost: account 10's setup right as 00"))
        return replacedInUser(full, "\nsetup10=0\nsetup11=0\n", "\nsetup10=00\n");
    if (kind == QLatin1String("account 2's password as p\\102"))
        return replacedInUser(full, "\npw02=p102\n", "\npw02=p\\102\n");
    if (kind == QLatin1String("account 1's local cameras as 1\\11111111111111"))
        return replacedInUser(full, "\ncamlocal01=1111111111111111\n", "\ncamlocal01=1\\11111111111111\n");
    // A run from a group's header: "N bytes lost from [byte B of] the G
    // header".
    if (kind.contains(QLatin1String(" bytes lost from ")) && kind.endsWith(QLatin1String(" header"))) {
        const QStringList w = kind.split(QLatin1Char(' '));
        const int at = full.indexOf("\n[" + w.at(w.size() - 2).toLatin1() + "]\n");
        const int from = w.at(4) == QLatin1String("byte") ? w.at(5).toInt() : 0;
        return at < 0 ? QByteArray("no such group") : QByteArray(full).remove(at + 1 + from, w.first().toInt());
    }
    // OSD's language cut to "En" with the lines up to the POS header: a key
    // line right before a header.
    if (kind == QLatin1String("14 bytes lost from byte 7 of OSD's language")) {
        const int at = full.indexOf("\nlang=English\nosdOn=");
        return at < 0 ? QByteArray("no language") : QByteArray(full).remove(at + 8, 14);
    }
    if (kind == QLatin1String("the empty line before the POS header lost"))
        return QByteArray(full).replace("\n\n[POS]\n", "\n[POS]\n");
    // A group's header damaged, or lost with its line end.
    const QStringList words = kind.split(QLatin1Char(' '));
    if (words.size() >= 3 && words.at(words.size() - 2) == QLatin1String("header")) {
        const QByteArray group = words.at(words.size() - 3).toLatin1();
        const QByteArray header = "\n[" + group + "]\n";
        if (!full.contains(header))
            return QByteArray("no such group");
        QByteArray by = header;
        if (words.last() == QLatin1String("NUL"))
            by[3] = '\0';
        else if (words.last() == QLatin1String("brace"))
            by[1] = '{';
        else if (words.last() == QLatin1String("lost"))
            by = "\n";
        return QByteArray(full).replace(header, by);
    }
    return QByteArray("no such damage");
}

// An account that no copy holds whole, as a start leaves it: with its id
// and password where a copy holds both lines intact (`logIn`), else closed,
// with neither; every right, camera and event flag off; its fingerprint and
// auto-lock at their factory values.  Never the edition's factory row.
inline UserRecord notWhole(const UserRecord &saved, const UserRecord &factory, bool logIn)
{
    UserRecord u = factory;
    memset(u.id, 0, sizeof u.id);
    memset(u.pw, 0, sizeof u.pw);
    if (logIn) {
        memcpy(u.id, saved.id, sizeof u.id);
        memcpy(u.pw, saved.pw, sizeof u.pw);
    }
    u.setup = u.search = u.backup = u.ptz = u.network = u.datetime = 0;
    for (unsigned char *row : {u.camlocal, u.camnet, u.evtsensor, u.evtmotion, u.evttxtin})
        memset(row, 0, PROP_MAX_CH);
    return u;
}

// Whether an account is one that no copy holds whole, closed or with its
// own id and password.
inline bool notWholeEither(const UserRecord &u, const UserRecord &saved, const UserRecord &factory)
{
    const UserRecord closed = notWhole(saved, factory, false);
    const UserRecord logIn = notWhole(saved, factory, true);
    return memcmp(&u, &closed, sizeof u) == 0 || memcmp(&u, &logIn, sizeof u) == 0;
}

// The copies of a start in the places flash, config.tmp, working file
// (null: none).
using Copies = QVector<QByteArray>;

// The damages the rows apply: each gives a text that says what it did not
// find, so that a row whose damage missed fails on its own text.

// Bytes [from, to) removed.
inline QByteArray removed(const QByteArray &text, int from, int to)
{
    return from < 0 || to < from ? QByteArray("no such run") : QByteArray(text).remove(from, to - from);
}

// The text with `from` replaced by `to`, or a text that says it is not
// there.
inline QByteArray replaced(const QByteArray &text, const QByteArray &from, const QByteArray &to)
{
    return text.contains(from) ? QByteArray(text).replace(from, to) : "no " + from;
}

// The line of `key` with its bytes removed, its end kept.
inline QByteArray lineEmptied(const QByteArray &text, const QByteArray &key)
{
    const int at = text.indexOf('\n' + key + '=');
    return at < 0 ? QByteArray("no line " + key) : removed(text, at + 1, text.indexOf('\n', at + 1));
}

// A NUL for the first byte of `key`'s value.
inline QByteArray nulIn(const QByteArray &text, const QByteArray &key)
{
    const int at = text.indexOf('\n' + key + '=');
    if (at < 0)
        return "no line " + key;
    QByteArray out = text;
    out[at + 2 + key.size()] = '\0';
    return out;
}

// `text` with the mark the writers write for its lines: another unit's
// file as its own writers would have marked it.
inline QByteArray remarked(const QByteArray &text)
{
    const QByteArray body = text.left(text.lastIndexOf("\n[zzEND]\n") + 1);
    return body + "[zzEND]\n" + SettingsFile::markBody(SettingsFile::checksOf(body), SettingsFile::checkOf(body));
}

// `text` with the mark written before the groups' checks existed (count
// and sum alone), for its lines: an older save in the old form.
inline QByteArray remarkedOld(const QByteArray &text)
{
    return withoutGroupChecks(remarked(text));
}

// The model as the start-up makes it on `copies`, each in its place.
inline TConfig *startOn(ConfigFixture &fx, const Copies &copies)
{
    for (int i = 0; i < 3; ++i) {
        const QString path = fx.path(kPlaces[i]);
        QFile::remove(path);
        if (!copies.at(i).isNull())
            writeText(path, copies.at(i));
    }
    return boot(fx);
}

inline QByteArray workRecord(int idx)
{
    return QByteArray(static_cast<const char *>(g_config->getgroup(idx, 1)), TProperty::groupSize(idx));
}

struct SavedSettings
{
    // The settings, whole, as marked before the mark carried the checks of
    // the groups and accounts: the rulings for such copies.  The same as the
    // writers write them now: m_wholeChecked, m_fullChecked.
    QByteArray m_whole;
    QByteArray m_wholeChecked;
    QByteArray m_fullChecked;
    // The settings with a name and a password in every account
    // (administrator 4321, account 1 "2468", account j "p1<jj>", named
    // "name<j>"), whole; every account as saved there and as a first start
    // leaves it.
    QByteArray m_full;
    UserRecord m_fullSaved[PROP_MAX_USER];
    UserRecord m_fullFactory[PROP_MAX_USER];
    QByteArray m_factoryPw;     // a first start's administrator password and unit name
    QByteArray m_factoryName;
    // Accounts 3 to 5 as a first start leaves them and as saved.
    UserRecord m_factoryUsers[6];
    UserRecord m_savedUsers[6];
    // Each group's record as a first start leaves it and as m_full holds it.
    QByteArray m_groupFactory[IDX_PROP_COUNT];
    QByteArray m_groupSaved[IDX_PROP_COUNT];

    // After a start: each group of `asSaved` as saved, each of `atFactory`
    // at its factory values (each differs between the two).
    void checkGroups(const QList<int> &asSaved, const QList<int> &atFactory) const
    {
        for (int idx : asSaved) {
            QVERIFY(m_groupSaved[idx] != m_groupFactory[idx]);
            QVERIFY2(workRecord(idx) == m_groupSaved[idx], TProperty::groupName(idx));
        }
        for (int idx : atFactory) {
            QVERIFY(m_groupSaved[idx] != m_groupFactory[idx]);
            QVERIFY2(workRecord(idx) == m_groupFactory[idx], TProperty::groupName(idx));
        }
    }

    // A whole file of a unit with the administrator's password 4321, the unit
    // named "Lobby", camera 2 titled "Gate", accounts 3 ("carl"), 4 ("dave")
    // and 5 ("eve"), a PTZ preset of camera 2 and search options of its own.
    void makeSettings()
    {
        ConfigFixture fx;
        boot(fx);
        for (int idx = 0; idx < IDX_PROP_COUNT; ++idx)
            m_groupFactory[idx] = workRecord(idx);
        PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
        m_factoryPw = users->users[0].pw;
        m_factoryName = workGroup<PropNetAddr>(IDX_PROP_NETADDR)->dvr_name;
        memcpy(m_factoryUsers, users->users, sizeof m_factoryUsers);
        QVERIFY(m_factoryPw != kAdminPw && m_factoryName != kName);
        qstrncpy(users->users[0].pw, kAdminPw, sizeof(UserRecord::pw));
        const char *const names[] = {"carl", "dave", "eve"};
        for (int j = 3; j <= 5; ++j) {
            UserRecord &u = users->users[j];
            qstrncpy(u.id, names[j - 3], sizeof u.id);
            qstrncpy(u.pw, QByteArray("pw").append(char('0' + j)).constData(), sizeof u.pw);
            u.search = 1;
            u.camnet[j] = 0;
        }
        memcpy(m_savedUsers, users->users, sizeof m_savedUsers);
        for (int j = 3; j <= 5; ++j)
            QVERIFY(memcmp(&m_savedUsers[j], &m_factoryUsers[j], sizeof(UserRecord)) != 0);
        qstrncpy(workGroup<PropNetAddr>(IDX_PROP_NETADDR)->dvr_name, kName, sizeof(PropNetAddr::dvr_name));
        qstrncpy(workGroup<PropCamera>(IDX_PROP_CAMERA)->data[1].name, "Gate", sizeof(PropCameraItem::name));
        PropPresetEntry &preset = workGroup<PropPreset>(IDX_PROP_PRESET)->data[1].presets[0];
        preset.on = 1;
        qstrncpy(preset.name, "Door", sizeof preset.name);
        workGroup<PropSearchOpt>(IDX_PROP_SEARCHOPT)->Interval = 2;
        g_config->save(IDX_PROP_PRESET);
        g_config->save(IDX_PROP_SEARCHOPT);
        g_config->save(IDX_PROP_ALL);
        m_wholeChecked = readAllText(fx.path(ConfigFixture::kWork));
        QVERIFY(endsWithMark(m_wholeChecked) && marksGroups(m_wholeChecked));
        m_whole = withoutGroupChecks(m_wholeChecked);
        QVERIFY(endsWithMark(m_whole));
        QVERIFY(m_whole.contains("\npw00=4321\n") && m_whole.contains("\nautolock05=10\n"));
        QVERIFY(m_whole.contains("\n[PRESET]\n") && m_whole.contains("\n[SEARCHOPT]\n"));

        memcpy(m_fullFactory, m_factoryUsers, sizeof m_factoryUsers);
        memcpy(m_fullFactory + 6, users->users + 6, sizeof(UserRecord) * (PROP_MAX_USER - 6));
        for (int j = 1; j < PROP_MAX_USER; ++j) {
            UserRecord &u = users->users[j];
            qstrncpy(u.id, QByteArray("name").append(QByteArray::number(j)).constData(), sizeof u.id);
            qstrncpy(u.pw, (j == 1 ? QByteArray("2468") : "p1" + QByteArray::number(j).rightJustified(2, '0')).constData(),
                     sizeof u.pw);
        }
        // Account 15 alone with the setup right: the last line before the mark.
        QCOMPARE(int(m_fullFactory[15].setup), 0);
        users->users[15].setup = 1;
        memcpy(m_fullSaved, users->users, sizeof m_fullSaved);
        // The groups beside the headers of MOTION, GROUP and POS not as a first
        // start leaves them.
        PropInfoBar *infobar = workGroup<PropInfoBar>(IDX_PROP_INFOBAR);
        infobar->autoHide = !infobar->autoHide;
        PropOsd *osd = workGroup<PropOsd>(IDX_PROP_OSD);
        osd->osdOn = !osd->osdOn;
        PropControl *control = workGroup<PropControl>(IDX_PROP_CONTROL);
        control->keybuzzer = !control->keybuzzer;
        PropSpot *spot = workGroup<PropSpot>(IDX_PROP_SPOT);
        spot->skip_vloss = !spot->skip_vloss;
        qstrncpy(workGroup<PropNetDdns>(IDX_PROP_NETDDNS)->domain, "lobby.example", sizeof(PropNetDdns::domain));
        ++workGroup<PropMotion>(IDX_PROP_MOTION)->data[3].sens;
        PropEvent *event = workGroup<PropEvent>(IDX_PROP_EVENT);
        event->evts[2][3] = !event->evts[2][3];
        workGroup<PropGroup>(IDX_PROP_GROUP)->data[1][2].contFps = 7;
        // The time zones the device reports, whose group the unit writes before
        // USER.
        saveTimeZones();
        g_config->save(IDX_PROP_ALL);
        m_fullChecked = readAllText(fx.path(ConfigFixture::kWork));
        QVERIFY(endsWithMark(m_fullChecked) && marksGroups(m_fullChecked));
        m_full = withoutGroupChecks(m_fullChecked);
        QVERIFY(endsWithMark(m_full));
        QVERIFY(m_full.contains("\npw00=4321\npw01=2468\npw02=p102\n") && m_full.contains("\nid03=name3\n"));
        QVERIFY(m_full.contains("\nsetup12=0\nsetup13=0\nsetup14=0\nsetup15=1\n\n[zzEND]\ncount="));
        QVERIFY(m_full.contains("\non=1\n\n[MOTION]\nmask0000="));
        QVERIFY(m_full.contains("\nlang=English\nosdOn=0\n\n[POS]\noverlaypos"));
        QVERIFY(m_full.contains("\n[COLOR]\ndata00") && m_full.contains("\n[NETADDR]\ndhcp")
                && m_full.contains("\n[NETCONTROL]\n") && m_full.contains("\ntype=\n\n[NETEMAIL]\nauthOn=0\ndur=0\nfrom="));
        for (int idx = 0; idx < IDX_PROP_COUNT; ++idx)
            m_groupSaved[idx] = workRecord(idx);
        QCOMPARE(m_full.indexOf("\n[", m_full.indexOf("\n[TIMEZONE]\n") + 1), m_full.indexOf("\n[USER]\n"));
    }
};

#endif
