#include "FuzzTarget.h"

#include "engine/core/util/ServiceAddress.h"

#include <QtCore/QUrl>

using namespace Velira;

namespace VeliraFuzz {

namespace ServiceAddressFileTarget {
namespace {

constexpr const char* kTarget = "service_address_file";

// The input is the installed address file: its "api" and "site" entries are read as the program
// reads them. A value is one line's part after its only colon; the web service's host, once taken
// as a plain host, makes addresses that go to that host over https and nowhere else.
bool Run(const std::uint8_t* data, std::size_t size)
{
    const QString path = FreshWorkFolder() + QLatin1String(kAddressFileName);
    if (!WriteBytes(path, data, size))
        return false;
    bool any = false;
    for (const char* key : {"api", "site"}) {
        const QString value = ReadAddressFileValue(path, QLatin1String(key));
        if (value.contains(QLatin1Char(':')) || value.contains(QLatin1Char('\n')) || value != value.trimmed())
            OracleFailed(kTarget, "a value holds a colon, a line break or the blanks around it");
        any = any || !value.isEmpty();
        if (!IsPlainServiceHost(value))
            continue;
        const QUrl log(QStringLiteral("https://") + value + QStringLiteral("/errorlog"));
        const QUrl service(QStringLiteral("https://") + value);
        if (!log.isValid() || log.scheme() != QLatin1String("https") || log.path() != QLatin1String("/errorlog") ||
            !log.userInfo().isEmpty() || log.hasQuery() || log.hasFragment() || log.host() != service.host() ||
            log.port(443) != service.port(443))
            OracleFailed(kTarget, "a host taken for the web service makes an address that goes elsewhere");
    }
    return any;
}

// The file as an installation writes it (a value holds no colon: no scheme, no port), and hosts
// with a path and a user, which the web service refuses.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    seeds.push_back("api : service.example.org\nsite : www.example.org/garments\n");
    seeds.push_back("api : user@service.example.org\nsite : www.example.org\n");
    seeds.push_back("site : www.example.org\napi : service.example.org/errorlog\n");
}

} // namespace
} // namespace ServiceAddressFileTarget

const Target kServiceAddressFile = {ServiceAddressFileTarget::kTarget, ServiceAddressFileTarget::Run,
                                    ServiceAddressFileTarget::WriteSeeds};

} // namespace VeliraFuzz
