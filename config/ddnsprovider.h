#ifndef DDNSPROVIDER_H
#define DDNSPROVIDER_H

#include <QByteArray>
#include <QList>

// The dynamic-DNS providers the unit knows, by their one label: the text the
// factory-default provider list offers, NETDDNS `type` stores, the DDNS
// page decides its fields by and the device interface turns into the
// library's protocol record.  The providers that run a service of their own
// for the unit are labelled by that service's domain (at most 15
// characters, the room `type` has); edition 2's own provider is one of
// them, so its label is the domain its `server` holds too.
namespace DdnsProvider {

extern const char Z8[];          // the maker's service
extern const char DynDns[];      // host name, account and password typed
extern const char NoIp[];
extern const char Ddns[];        // the server by its address, the port typed
extern const char Tolva[];
extern const char DynamicDns[];  // a server the user types
extern const char Karst[];       // the server providers with a fixed domain:
extern const char Orvelt[];      //   host from all six MAC octets
extern const char Solvex[];
extern const char Gesso[];       //   host from the last three MAC octets;
extern const char Mirlan[];      //   Gesso is edition 2's own provider
extern const char Fentra[];
extern const char Boskel[];
extern const char Zorma[];       //   host from the six octets in upper case
extern const char Pelv[];

// The fixed hosts and domains of the services whose label is no domain.
extern const char Z8Domain[];
extern const char KarstDomain[];
extern const char PelvDomain[];
extern const char TolvaHost[];

// Every label above, in that order.
QList<QByteArray> labels();

// The domain a server provider registers under: its fixed domain, or null
// for "Dynamic DNS" (the user types it) and for a label that is no server
// provider.
const char *fixedServer(const QByteArray &label);
// One of the nine server providers, "Dynamic DNS" to Zorma.
bool isServerProvider(const QByteArray &label);
// A domain whose host names take the last three MAC octets only.
bool isShortHostDomain(const QByteArray &domain);
// The providers the DDNS page keeps filled in and testable even when the
// provider list lacks them (all but Zorma show their results then too).
bool isOwnService(const QByteArray &label);

} // namespace DdnsProvider

#endif
