#ifndef TSETUPADDRTEXT_H
#define TSETUPADDRTEXT_H

#include <QString>

// Texts between the network and PTZ pages and their records or the
// device's answers.
//
// A text the device hands over in a fixed field of `size` bytes, read as
// UTF-8: no byte past the field is read, a field without a terminating zero
// is cut to size - 1 bytes, and a character split by the cut (or by the
// device) is left out whole instead of showing as a broken one.
QString deviceText(const char *field, int size);

template <int N>
inline QString deviceText(const char (&field)[N])
{
    return deviceText(field, N);
}

// Stores `text` as UTF-8 into a record field of `size` bytes: at most
// size - 1 bytes, cut on a character boundary, the rest of the field zero
// (so that equal texts make equal records).
void storeText(char *field, int size, const QString &text);

template <int N>
inline void storeText(char (&field)[N], const QString &text)
{
    storeText(field, N, text);
}

#endif
