#include "grouppolicy/gpo_engine.h"

#include "grouppolicy/gpo_failures.h"
#include "grouppolicy/gpo_impersonation.h"

namespace vekt {

Text EnginePathOf(const Session& session, TextView dn) {
  return Concat(u"LDAP://", session.details().chosenDC, u'/', dn);
}

Result<GroupPolicyObject> CreateEngine(const Session& session, NumberFormat notCreated) {
  const Result<DirectoryEntry> domain = session.OpenDomain();
  Result<GroupPolicyObject> engine = domain ? GroupPolicyObject::Create(*domain) : Fail(domain.error());
  if (!engine) return FailReported(session, engine.error(), notCreated);
  return engine;
}

Result<OpenedGpo> OpenGpo(const Session& session, TextView gpoDn, const EngineLines& lines) {
  Result<Impersonation> impersonation = Reported(session, ImpersonateInDomainLogged(session));
  if (!impersonation) return Fail(impersonation.error());
  Result<GroupPolicyObject> engine = CreateEngine(session, lines.notCreated);
  if (!engine) return Fail(engine.error());

  Log(kCourse, lines.opening);
  const Status opened = engine->Open(EnginePathOf(session, gpoDn));
  if (!opened.ok()) return FailReported(session, opened, lines.notOpened);
  return OpenedGpo{*std::move(impersonation), *std::move(engine)};
}

Result<RegistryKey> OpenSection(const Session& session, const OpenedGpo& gpo, PolicySection section) {
  Result<RegistryKey> root = gpo.engine.Registry(section);
  if (!root) return FailReported(session, root.error(), "Error in getting handle to reg key is: %0x");
  return root;
}

}  // namespace vekt
