// A 32-bit number as the remote client's packets carry it: four bytes, most
// significant first.
#ifndef TESTS_NETWORD_H
#define TESTS_NETWORD_H

#include <QByteArray>

inline QByteArray word(int v)
{
    const unsigned u = unsigned(v);
    QByteArray b;
    b.append(char(u >> 24)).append(char(u >> 16)).append(char(u >> 8)).append(char(u));
    return b;
}

#endif
