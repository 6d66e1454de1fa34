#ifndef INIFORM_H
#define INIFORM_H

// A settings file's text as the INI writer writes it, changed group by group
// without the INI layer.  The INI layer turns every value of the file into a
// variant before it writes a single key back, then turns each into text
// again; a save of the store's groups is a matter of lines, so it is done
// here on the text, producing byte for byte what the INI layer would write.
//
// The INI writer's form, as it stands in a file it wrote (LF line ends, no
// text codec):
// - "[GROUP]", then one "key=value" line per key, groups separated by one
//   empty line, every line ended;
// - groups in order of their names, the keys of a group in order of the
//   keys (character codes, as the key stands before it is written);
// - a key is written with '/' as '\' and every byte but letters, digits,
//   '_', '-' and '.' as "%XX";
// - a text is written with C escapes for control characters, '"' and '\',
//   "\xNN" for characters from 0x7f up (and for a hex digit that follows
//   such an escape), in quotes when it holds ';', ',' or '=' or starts or
//   ends with a space; a text starting with '@' gets a second '@'.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

namespace Ini {

// The written form of a key (one level: '/' is written as '\').
void appendKey(QByteArray &out, const QChar *key, int len);
// The written form of a text.
void appendText(QByteArray &out, const QChar *text, int len);
// The written form of a value; false, with nothing appended, for a type whose
// written form is not made here.
bool appendValue(QByteArray &out, const QVariant &value);
// A number in decimal, as the writers write one, appended.
void appendDecimal(QByteArray &out, qulonglong u, bool negative = false);
// Compares two written keys by the keys they stand for, in the order the
// writers write a group's keys.
int compareKeys(const char *a, int aLen, const char *b, int bLen);

// The lines a group's saver writes, in the order it sets them.
class GroupLines
{
public:
    void clear();
    // Adds "key=value"; false for a key with a '/', an empty key or a value
    // appendValue() does not take (the line is not added).
    bool add(const QString &key, const QVariant &value);
    // Every line, in order, each ended.
    const QByteArray &text() const { return m_text; }

private:
    friend class FileForm;
    struct Line {
        int start;
        int keyLen;     // the written key, from start
        int end;        // past the line's '\n'
    };
    QByteArray m_text;
    QVector<Line> m_lines;
};

class FileForm
{
public:
    // Takes a file's text; false when the text is not exactly what the INI
    // writer writes for what the INI reader reads from it (comments, blanks,
    // CRs, a key or value in another spelling, groups or keys out of order
    // or given twice, a value the reader takes as a list or a typed
    // value ...).  An empty text is an empty file.
    bool parse(const QByteArray &text);

    // The file's text.
    QByteArray text() const;

    // Whether group `name` holds `key` written as `value`.
    bool holds(const char *name, const char *key, const char *value) const;

    // The groups in the file's order: each name, and its key lines (each
    // ended), which the text holds after its header.
    int groupCount() const { return m_sections.size(); }
    const QByteArray &groupName(int i) const { return m_sections.at(i).name; }
    const QByteArray &groupBody(int i) const { return m_sections.at(i).body; }

    // Sets each of `lines` in group `name` as the INI layer does (a key set
    // twice keeps its last value), after removing the group's keys `lines`
    // does not set when `replace`.  True when the file's text changes; then
    // `was` and `now`, when given, get the group's key lines before and
    // after (empty for a group the file does not hold).  `name` is plain:
    // letters, digits, '_', '-' and '.'.
    bool setGroup(const char *name, const GroupLines &lines, bool replace, QByteArray *was = nullptr,
                  QByteArray *now = nullptr);

private:
    struct Section {
        QByteArray name;
        QByteArray body;    // its key lines
    };
    // Whether `lines` are the lines of `body` (each key once) in some
    // order.
    static bool samePermuted(const QByteArray &body, const GroupLines &lines);
    int indexOf(const char *name) const;
    QVector<Section> m_sections;
};

} // namespace Ini

#endif
