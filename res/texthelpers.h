#ifndef TEXTHELPERS_H
#define TEXTHELPERS_H

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QPaintDevice;

// Small text tools shared by every screen: fitting a label into its box,
// number and resolution labels, and moving text between QString and the
// fixed char fields of settings records and device-library structures.
//
// Every copy into a fixed field of `size` bytes stores at most size-1 bytes
// and zeroes the rest of the field, and never splits a character.  The functions that
// return a pointer use a buffer of the calling thread, valid until that
// thread's next call of the same function.

// Draws text in box with the painter's font, narrowed (font stretch) when it
// would not fit; the painter's font is restored afterwards.  The width that
// must fit is the advance, or the width of the letters' ink where that
// reaches further.
void drawFittedText(QPainter *painter, const QRect &box, int flags, const QString &text);

// Draws text in box with the painter's font as it is.  A font with a
// stretch factor is drawn narrowed (or widened) by that factor in every
// script: the font engine stretches only the glyphs of the font's own face,
// not those that other faces lend it (Thai, Hebrew, Vietnamese marks), so
// the whole text is scaled instead.
//
// Both helpers keep the letters inside the box: a one-line text whose ink
// the alignment would put partly outside (a mark above a capital, a Thai
// vowel before its consonant, a tone mark stacked over another) is moved
// in by whole pixels, on each axis where the ink fits the box.
void drawBoxText(QPainter *painter, const QRect &box, int flags, const QString &text);

// The ink of a one-line text's letters in font, as a line laid out from its
// left end (in either direction) with its top at 0: the glyphs' boxes, whole
// pixels around their outlines, also of the faces that lend the font letters
// it lacks.  Null for a text without ink or of several lines.
QRectF textInk(const QString &text, const QFont &font, const QPaintDevice *device = nullptr);

// The height a line of text takes in font: the font's height, or the height
// its capitals with marks above and its letters below the line reach where
// that is more (a face may give its lines less room than its marks take).
int textLineHeight(const QFont &font);

// A text as the helpers above drew it, for a recorder.
struct DrawnText {
    const QPaintDevice *device = nullptr; // what the painter painted on
    QRect box;        // the box it was given, in device coordinates
    QRectF bounds;    // where its letters went, in device coordinates
    int flags = 0;
    QString text;
    QFont font;       // the font as asked for, with its stretch
    qreal narrowing = 1.0; // horizontal scale the text was drawn with
    bool fitted = false;   // drawn by drawFittedText
};

// Every text the helpers draw is handed to recorder (the layout test's);
// an empty function stops it.  GUI thread only.
void setTextRecorder(std::function<void(const DrawnText &)> recorder);

// value with up to `decimals` digits after the point, cut (not rounded);
// no point when those digits are all zero ("2", "0.25", "-1.5").
QString formatDecimal(double value, int decimals);

// "1080P", "720P", "960H", "D1", "2CIF", "CIF" or "<w>x<h>".
QString resolutionLabel(int width, int height);

// Length of the longest prefix of the len bytes of UTF-8 at bytes that is at
// most maxBytes long and ends on a character boundary.  Bytes that are no
// UTF-8 there (Latin-1 text, a stray continuation byte) are cut at maxBytes.
// Reads no byte before bytes and none after bytes[maxBytes].
int utf8PrefixLength(const char *bytes, int len, int maxBytes);

// UTF-8 <-> QString.  toUtf8Buf returns 0.
int toUtf8Buf(char *dest, const QString &text, int size);
const char *toUtf8Str(const QString &text);
QString fromUtf8Str(const char *bytes);

// The same through the codec of the locale.  The *Buf functions return 0.
QString fromLocalStr(const char *bytes);
int toLocalBuf(char *dest, const QString &text, int size);
const char *toLocalStr(const QString &text);
int localToLocalBuf(char *dest, const char *bytes, int size);
int localToUtf8Buf(char *dest, const char *bytes, int size);

#endif
