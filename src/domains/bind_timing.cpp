#include <chrono>
#include <limits>

#include "core/refusal.h"
#include "domains/domain_config.h"

namespace vekt {
namespace {

/// The time of a controller that is down, so that it sorts last.
constexpr double kNever = std::numeric_limits<double>::max();

constexpr ByRefusal<PlainFormat> kRefusalLines{.wrongPassword = "UserName/PassWord is Wrong, breaks",
                                               .unreadable = "User has No Read Permission, breaks",
                                               .other = "Some Authentication Problem, breaks"};

/// In milliseconds. A refusal is a failure.
Result<double> TimeBind(const ServerDetails& details, const Text& controller) {
  const Text path = Concat(u"LDAP://", controller, details.ssl ? u":636/" : u"/", details.defaultNamingContext);
  const BindFlags flags = details.ssl ? kSecureAuthentication | kUseEncryption : kSecureAuthentication;
  Directory fresh;  // A pooled connection would spare the handshake that is to be timed.

  const auto start = std::chrono::steady_clock::now();
  const Result<DirectoryEntry> domain = fresh.Probe(path, details.credentials, flags);
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;

  Log(kCourse, "domainControllerName %ws", controller);
  Log(kCourse, "ldapDCPath %ws", path);
  Log(kCourse, "Time taken for ADsOpenObject: %f", taken.count());
  if (domain) {
    Log(kCourse, "Successfully Binded %ws", path);
    return taken.count();
  }
  if (domain.error() != hresult::kServerDown) return Fail(domain.error());
  Log(kCourse, "DC not operational, check for next");
  return kNever;
}

}  // namespace

ArrayList DomainConfig::DCSelectionIntelligence(const Properties& domain) {
  const LogScope logged(kCourse, "------------------ DCSelectionIntelligence starts -------------------",
                        "------------------ DCSelectionIntelligence ends -------------------");
  details() = ServerDetails::Read(domain);
  const auto names = domain.Find<ArrayList>(u"DOMAIN_CONTROLLER_LIST").value_or(ArrayList()).ToVector<JavaObject>();
  Log(kCourse, "Number of domain controllers ->%d", names.size());

  ArrayList rows;
  for (const JavaObject& name : names) {
    const Result<double> time = TimeBind(details(), name.As<Text>());
    if (!time) {
      Log(kCourse, kRefusalLines.For(time.error()));
      ReportForDomain(time.error(), kRefusalKeys.For(time.error()));
      break;
    }
    const Properties row;
    row.Put(u"domainControllerName", name);
    row.Put(u"time", JavaObject::Double(*time));
    rows.Add(row);
  }
  return rows;
}

}  // namespace vekt
