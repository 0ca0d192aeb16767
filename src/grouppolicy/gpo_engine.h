// Getting at a GPO through the engine. Every failure here has been logged and reported.
#pragma once

#include "core/impersonation.h"
#include "platform/group_policy.h"

namespace vekt {

/// The engine binds by itself, and never on the SSL port.
Text EnginePathOf(const Session& session, TextView dn);

Result<GroupPolicyObject> CreateEngine(const Session& session, NumberFormat notCreated);

struct EngineLines {
  NumberFormat notCreated;
  NumberFormat notOpened;
  PlainFormat opening;
};

/// While it lives, the thread is the session's account.
struct OpenedGpo {
  Impersonation impersonation;
  GroupPolicyObject engine;
};

Result<OpenedGpo> OpenGpo(const Session& session, TextView gpoDn, const EngineLines& lines);

constexpr PolicySection SectionOf(bool isMachine) { return isMachine ? PolicySection::Machine : PolicySection::User; }
Result<RegistryKey> OpenSection(const Session& session, const OpenedGpo& gpo, PolicySection section);

}  // namespace vekt
