// What both sides of the services facility promise.
#include "platform/services.h"

#include "unit/scratch_folder.h"

#ifndef _WIN32
#include "unit/simulated/machines_test.h"
#endif

namespace vekt::services {
namespace {

#ifdef _WIN32
using ServicesTest = testing::Test;
#else
using ServicesTest = MachinesTest;
#endif

TEST_F(ServicesTest, CreatesListsConfiguresAndDeletesAService) {
  const Definition definition{.name = u"VektTest", .displayName = u"Vekt ✓", .commandLine = u"C:\\none.exe"};
  Manager manager = Manager::Connect(u"").value();
  ASSERT_EQ(CodeOf(manager.Create(definition)), kOk);
  // A second service of the same name is refused, and the count below shows that it left no
  // duplicate.
  EXPECT_EQ(CodeOf(manager.Create(definition)), kExists);

  const auto isOurs = [&](const ListedService& listed) {
    return listed.name == definition.name && listed.displayName == definition.displayName;
  };
  EXPECT_EQ(std::ranges::count_if(manager.List().value(), isOurs), 1);
  {
    // Even a connection made for browsing opens a service, in any case, with enough rights to
    // configure and delete it.
    const Service service = Manager::Connect(u"", Manager::Access::Browse).value().Open(u"vekttest").value();
    EXPECT_EQ(service.Query().value().state, RunState::Stopped);
    EXPECT_EQ(CodeOf(service.Stop()), kNotActive);
    // The definition names no start type, so this is the default.
    EXPECT_EQ(service.GetStartType().value(), StartType::Manual);
    EXPECT_TRUE(service.SetStartType(StartType::Disabled).ok());
    EXPECT_EQ(service.GetStartType().value(), StartType::Disabled);
    // Windows only marks a service for deletion while handles to it are open. The block closes
    // this one before the lookup below expects the service to be gone.
    EXPECT_TRUE(service.Delete().ok());
  }
  EXPECT_EQ(CodeOf(manager.Open(definition.name)), kDoesNotExist);
  EXPECT_TRUE(manager.Close().ok());
}

}  // namespace
}  // namespace vekt::services
