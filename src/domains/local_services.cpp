#include "domains/local_services.h"

#include "platform/services.h"

namespace vekt {
namespace {

using services::Manager;
using services::Service;
using services::StartType;

Result<Service> OpenLocal(TextView name) {
  const Result<Manager> manager = Manager::Connect({}, Manager::Access::Browse);
  return manager ? manager->Open(name) : Fail(manager.error());
}

}  // namespace

void SetServiceStartupType(const Session&, const std::optional<Text>& service, bool automatic) {
  if (!service) return;
  if (const Result<Service> opened = OpenLocal(*service)) {
    static_cast<void>(opened->SetStartType(automatic ? StartType::Automatic : StartType::Manual));
  }
}

std::optional<Text> GetServiceStartupType(const Session&, const std::optional<Text>& service) {
  if (!service) return u"disabled";
  const Result<Service> opened = OpenLocal(*service);
  const Result<StartType> type = opened ? opened->GetStartType() : Fail(opened.error());
  if (!type) return std::nullopt;
  if (*type == StartType::Automatic) return u"automatic";
  return *type == StartType::Manual ? u"manual" : u"disabled";
}

}  // namespace vekt
