/*
 * Keeps the label and domain texts of the dynamic-DNS providers and sorts a given text into groups
 * by comparing it with them. isServerProvider() builds on fixedServer(); isShortHostDomain() takes
 * a domain where the other tests take a label, which is the same text for the providers labelled
 * by their domain.
 */
#include "ddnsprovider.h"

namespace DdnsProvider {

const char Z8[] = "Z8 DDNS";
const char DynDns[] = "DynDNS";
const char NoIp[] = "NO-IP";
const char Ddns[] = "DDNS";
const char Tolva[] = "TOLVA";
const char DynamicDns[] = "Dynamic DNS";
const char Karst[] = "KARST DDNS";
const char Orvelt[] = "orvelt.net";
const char Solvex[] = "solvex-ddns.com";
const char Gesso[] = "dyn.dum-dvr.net";
const char Mirlan[] = "mirlan-dvr.net";
const char Fentra[] = "fentra-ddns.net";
const char Boskel[] = "boskel.tv";
const char Zorma[] = "zorma-dvr.com";
const char Pelv[] = "PELV";

const char Z8Domain[] = "ddns.z8dvr.net";
const char KarstDomain[] = "karst-ddns.net";
const char PelvDomain[] = "ddns.pelv-cctv.net";
const char TolvaHost[] = "ddns.tolva.net";

namespace {

// QByteArray's == compares characters, not addresses, so a text from elsewhere matches too.
bool oneOf(const QByteArray &s, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (s == n)
            return true;
    return false;
}

} // namespace

QList<QByteArray> labels()
{
    return {Z8, DynDns, NoIp, Ddns, Tolva, DynamicDns, Karst, Orvelt,
            Solvex, Gesso, Mirlan, Fentra, Boskel, Zorma, Pelv};
}

const char *fixedServer(const QByteArray &label)
{
    if (label == Karst)
        return KarstDomain;
    // The others are labelled by their domain.
    for (const char *own : {Orvelt, Solvex, Gesso, Mirlan, Fentra, Boskel, Zorma})
        if (label == own)
            return own;
    return nullptr;
}

bool isServerProvider(const QByteArray &label)
{
    // fixedServer() gives null for this label, as its user types the server, so it is tested by
    // itself.
    return label == DynamicDns || fixedServer(label) != nullptr;
}

bool isShortHostDomain(const QByteArray &domain)
{
    return oneOf(domain, {Z8Domain, Gesso, Mirlan, Fentra, Boskel});
}

bool isOwnService(const QByteArray &label)
{
    return oneOf(label, {Gesso, Mirlan, Fentra, Boskel, Zorma});
}

} // namespace DdnsProvider
