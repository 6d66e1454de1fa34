#include "tsetupaddrtext.h"

#include <QByteArray>

#include <cstring>

#include "texthelpers.h"

QString deviceText(const char *field, int size)
{
    if (!field || size <= 0)
        return QString();
    int n = int(qstrnlen(field, size_t(size)));
    if (n >= size)
        n = utf8PrefixLength(field, size, size - 1);
    // A multi-byte character whose tail is missing at the end is left out.
    int lead = n - 1;
    while (lead >= 0 && n - lead <= 4 && (uchar(field[lead]) & 0xC0) == 0x80)
        --lead;
    if (lead >= 0 && lead < n) {
        const uchar c = uchar(field[lead]);
        const int need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (need > n - lead)
            n = lead;
    }
    return QString::fromUtf8(field, n);
}

void storeText(char *field, int size, const QString &text)
{
    if (!field || size <= 0)
        return;
    memset(field, 0, size_t(size));
    toUtf8Buf(field, text, size);
}
